#include "document/search_highlight.h"
#include "platform/program_state.h"

#include "pages/page_windows.h"
#include "shared/error_report.h"
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "document/page_switch.h"
#include "pages/page_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/lists.h"
#include "platform/system.h"
#include "platform/vbformat.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct SearchHighlightState {
    QString searchPhrase{};
    bool searchAllPages = true;
    int recentSearchCount = 0;
    bool searchResultsOpen = false;
    bool operator==(const SearchHighlightState&) const = default;
};
SearchHighlightState& TheSearchHighlightState() { return vb::ProgramState<SearchHighlightState>(); }

}  // namespace

QString& gSearchPhrase = TheSearchHighlightState().searchPhrase;
bool& gSearchAllPages = TheSearchHighlightState().searchAllPages;
int& gRecentSearchCount = TheSearchHighlightState().recentSearchCount;
bool& gSearchResultsOpen = TheSearchHighlightState().searchResultsOpen;


namespace {

const char* const kPageWindowNames[] = {"frmP1", "frmP2", "frmP3", "frmP4", "frmP5", "frmP6"};

// The page (0 to 5) of a page window's name in any letter case; -1 for none.
int PageOfWindowName(const QString& name)
{
    for (int page = 0; page < 6; ++page)
        if (name.compare(QLatin1String(kPageWindowNames[page]), Qt::CaseInsensitive) == 0)
            return page;
    return -1;
}

// Steps 5 to 8 of the highlight: each is passed over when it fails and the
// next one runs, so an area that cannot take the focus still gets its
// selection.
void SelectPhrase(PageWindow& page, int area)
{
    vb::Try([&] { vb::DoEvents(); });
    vb::Try([&] { page.txt(area).SetFocus(); });
    vb::Try([&] {
        vb::TextBox& box = page.txt(area);
        const qsizetype at = box.Text().indexOf(gSearchPhrase, 0, Qt::CaseInsensitive);
        // The phrase may have been edited away since the search: then the
        // caret stays and nothing is selected.
        if (gSearchPhrase.isEmpty() || at < 0)
            return;
        box.SetSelStart(static_cast<int>(at));
        box.SetSelLength(static_cast<int>(gSearchPhrase.size()));
    });
    vb::Try([&] {
        const double areaTop = page.txt(area).Top();
        const double visibleBottom = MainWindow().ScaleHeight() - page.Top();
        if (areaTop + 255 > visibleBottom)
            ScrollByKey(page, vb::vbKeyPageDown);
        else if (areaTop < -page.Top())
            ScrollByKey(page, vb::vbKeyPageUp);
    });
}

}  // namespace

void HighlightSearchPhrase(const QString& key)
{
    if (key.isEmpty())
        return;
    int page = -1;
    int area = 0;
    const bool read = vb::TryCatch(
        [&] {
            const qsizetype colon = key.indexOf(u':');
            if (colon < 0)
                vb::Raise(vb::errTypeMismatch);
            area = vb::CInt(key.mid(colon + 1));
            page = PageOfWindowName(key.left(colon));
            if (page >= 0)
                UpdatePageButtons(page);
        },
        [] {
            vb::MsgBox(QStringLiteral("Error encountered while highlighting search phrase.\r\nError Number: ") +
                       QString::number(vb::Err().Number) + QStringLiteral("\r\nError Description: ") +
                       vb::Err().Description);
        });
    if (!read || page < 0)
        return;
    SelectPhrase(PageWindowOf(page), area);
}

void UpDateRecentSearches(vb::ComboBox& cmbSearch)
{
    vb::TryCatch(
        [&] {
            while (gRecentSearches.size() < gRecentSearchCount + 1)
                gRecentSearches << QString();
            for (int i = 0; i < gRecentSearchCount; ++i)
                cmbSearch.AddItem(gRecentSearches[i]);
        },
        [] { ShowProgramError(QStringLiteral("UpDateRecentSearches")); });
}

bool RememberSearchPhrase(const QString& phrase)
{
    for (int i = 0; i < gRecentSearchCount && i < gRecentSearches.size(); ++i)
        if (gRecentSearches[i].compare(phrase, Qt::CaseInsensitive) == 0)
            return false;
    while (gRecentSearches.size() < gRecentSearchCount + 1)
        gRecentSearches << QString();
    gRecentSearches[gRecentSearchCount] = phrase;
    ++gRecentSearchCount;
    return true;
}
