/*
 * Finds a phrase, without regard to case, in the text areas of all six page windows or of the
 * active one only. The search dialog fills three lists of the main window in step, row by row: a
 * label for the reader, a key "window name:area index" for HighlightSearchPhrase, and a snippet. A
 * single hit is highlighted at once, while several open frmSR. frmSR copies those lists into its
 * own and keeps the key list hidden. A click there selects the same row in the other visible list
 * and highlights that row's key.
 */
#include "tools/search.h"

#include "pages/page_windows.h"
#include "shared/core_state.h"
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "document/page_guides.h"
#include "document/page_switch.h"
#include "document/search_highlight.h"
#include "document/toolbar_frames.h"
#include "pages/page_window.h"
#include "platform/dialogs.h"
#include "platform/vbstrings.h"
#include "tools/dialog_helpers.h"

namespace {

// Every snippet is cut or padded to exactly this many characters.
constexpr int kSnippetWidth = 40;

// "Page 1" to "Page 6" for a page window's name in any letter case (the
// client's copy of page 6 is "Page 6" too).
QString PageNameOf(const QString& windowName)
{
    for (int n = 1; n <= 6; ++n)
        if (windowName.compare(QStringLiteral("frmP") + QString::number(n), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Page ") + QString::number(n);
    if (windowName.compare(QStringLiteral("frmP6_1"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Page 6");
    return QString();
}

// List 0 holds the labels, list 1 the keys and list 2 the snippets.
vb::ListBox& ResultList(int k) { return MainWindow().lstResults(k); }

}  // namespace

QString SearchSnippet(const QString& text, int pos, const QString& phrase)
{
    QString snippet;
    // pos is 1-based, and a match at the very start gives just the phrase, padded.
    if (pos == 1) {
        snippet = phrase;
    } else {
        // This leaves out the character just before the match, so a blank there is skipped and the
        // snippet starts at the word before. For example, "the big cat" with phrase "cat" at pos 9
        // gives head "the big", whose last blank is at 3, so the snippet is "big cat". With no
        // blank, as for "cat" in "concatenate", the text is taken from its start.
        const QString head = text.left(pos - 2);
        const qsizetype blank = head.lastIndexOf(u' ');
        snippet = blank >= 0 ? text.mid(blank + 1, kSnippetWidth) : text.left(kSnippetWidth);
    }
    return snippet.left(kSnippetWidth).leftJustified(kSnippetWidth, u' ');
}

// ---- The search dialog ----------------------------------------------------------------

frmSearch::frmSearch() : vb::Form(QStringLiteral("frmSearch"))
{
    SetCaption(QStringLiteral("Searching for..."));
    SetBorderStyle(3);
    SetInnerSize(*this, 4680, 1005);

    optSearch(0).SetCaption(QStringLiteral("Search this Page Only"));
    optSearch(0).Move(2400, 180, 2175, 255);
    optSearch.Design().Events.Click = [this](int i) { optSearch_Click(i); };
    optSearch.Load(1);
    optSearch(1).SetCaption(QStringLiteral("Search All Pages"));
    optSearch(1).Move(120, 180, 2175, 255);
    optSearch(1).SetVisible(true);
    lblSearch.SetCaption(QStringLiteral("Search for..."));
    lblSearch.Move(180, 600, 915, 255);
    cmbSearch.Move(1140, 540, 2115, 315);
    cmdOK.SetCaption(QStringLiteral("OK"));
    cmdOK.Move(3300, 540, 555, 315);
    cmdCancel.SetCaption(QStringLiteral("Cancel"));
    cmdCancel.Move(3900, 540, 675, 315);

    cmbSearch.Events.Change = [this](int) { cmbSearch_Change(); };
    cmbSearch.Events.Click = [this](int) { cmbSearch_Change(); };
    cmbSearch.Events.KeyPress = [this](int, int& keyAscii) { cmbSearch_KeyPress(keyAscii); };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
    cmdCancel.Events.Click = [this](int) { cmdCancel_Click(); };
}

void frmSearch::Form_Load()
{
    ShowDesignedControls(*this);
    CenterForm(*this);
    gSearchAllPages = true;
    // Each opening starts on Search All Pages.
    optSearch(1).SetValue(true);
}

void frmSearch::Form_Unload(int&)
{
    gHoverSuppressed = false;
    HideToolbarButtonFrames();
}

void frmSearch::optSearch_Click(int Index)
{
    // Element 1 is Search All Pages and element 0 is this page only.
    gSearchAllPages = Index == 1;
    vb::Try([&] { cmbSearch.SetFocus(); });  // only the focus
}

void frmSearch::cmbSearch_Change() { gSearchPhrase = cmbSearch.Text(); }

void frmSearch::cmbSearch_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    cmdOK_Click();
}

void frmSearch::cmdCancel_Click()
{
    gSearchPhrase.clear();
    gSearchAllPages = false;
    Unload();
}

void frmSearch::ExamineArea(vb::Form& page, vb::TextBox& area, int index, const QString& pageName)
{
    const QString text = area.Text();
    const qsizetype at = text.indexOf(gSearchPhrase, 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    found_ = true;
    // Areas count from 1 in the label and from 0 in the key.
    ResultList(0).AddItem(pageName + QStringLiteral(" - ") + QStringLiteral("Text Area ") + QString::number(index + 1));
    ResultList(1).AddItem(page.Name() + QStringLiteral(":") + QString::number(index));
    // Adding 1 turns the 0-based index into SearchSnippet's 1-based position.
    ResultList(2).AddItem(SearchSnippet(text, static_cast<int>(at) + 1, gSearchPhrase));
    // hits_ counts matching areas, not occurrences, so an area holding the phrase twice is one
    // hit.
    ++hits_;
}

void frmSearch::cmdOK_Click()
{
    // The phrase is the one the box shows; an empty box searches nothing.
    gSearchPhrase = cmbSearch.Text();
    if (gSearchPhrase.isEmpty()) {
        vb::Try([&] { cmbSearch.SetFocus(); });  // only the focus
        return;
    }
    for (int k = 0; k <= 2; ++k)
        ResultList(k).Clear();
    hits_ = 0;
    found_ = false;
    if (gSearchAllPages) {
        for (int page = 0; page <= 5; ++page) {
            PageWindow& w = PageWindowOf(page);
            const QString name = QStringLiteral("Page ") + QString::number(page + 1);
            // A page's scan stops at its highest area or at the first index with no area,
            // whichever comes first.
            for (int i = 0; i <= w.HighestArea() && w.txt.Exists(i); ++i)
                ExamineArea(w, w.txt(i), i, name);
        }
    } else if (PageWindow* w = MainWindow().ActiveForm()) {
        // The this-page search adds no snippets, so list 2 stays empty. With no active window
        // nothing is searched, and the not-found message follows.
        const QString name = PageNameOf(w->Name());
        for (int i = 0; i <= gAreaMax && w->txt.Exists(i); ++i) {
            if (w->txt(i).Text().indexOf(gSearchPhrase, 0, Qt::CaseInsensitive) < 0)
                continue;
            found_ = true;
            ResultList(0).AddItem(name + QStringLiteral(" - ") + QStringLiteral("Text Area ") + QString::number(i + 1));
            ResultList(1).AddItem(w->Name() + QStringLiteral(":") + QString::number(i));
            ++hits_;
        }
    }
    const QString phrase = gSearchPhrase;
    if (!found_) {
        Unload();
        vb::MsgBox(QStringLiteral("Your search for \"") + phrase + QStringLiteral("\" was not found."));
        return;
    }
    // Only a phrase that was found can be added to the drop-down list, and only when
    // RememberSearchPhrase returns true.
    if (RememberSearchPhrase(cmbSearch.Text()))
        cmbSearch.AddItem(cmbSearch.Text());
    const int hits = hits_;
    Unload();
    // Several hits open the results window with the phrase as its caption; exactly one hit is
    // highlighted straight from its key.
    if (hits > 1) {
        frmSR& results = vb::Instance<frmSR>();
        results.lblSearch.SetCaption(phrase);
        results.Show();
    } else {
        HighlightSearchPhrase(ResultList(1).List(0));
    }
}

// ---- The results window ----------------------------------------------------------------

frmSR::frmSR() : vb::Form(QStringLiteral("frmSR"))
{
    SetCaption(QStringLiteral("Search Results"));
    SetBorderStyle(1);
    SetInnerSize(*this, 5490, 3510);

    lblTop(0).SetCaption(QStringLiteral("Click Search Results Below"));
    lblTop(0).SetFontBold(true);
    lblTop(0).Move(180, 60, 3495, 255);
    lblTop.Load(1);
    lblTop(1).SetCaption(QStringLiteral("Searched for..."));
    lblTop(1).SetFontBold(false);
    lblTop(1).Move(120, 420, 3495, 255);
    lblTop(1).SetVisible(true);
    lblSearch.SetCaption(QStringLiteral("Search Phrase"));
    lblSearch.SetForeColor(0xFF0000);
    lblSearch.Move(120, 660, 5175, 255);
    // Lists 0 and 2 stand side by side, and list 1 holds the keys and stays hidden.
    lstResults(0).Move(180, 960, 2475, 2400);
    lstResults.Design().Events.Click = [this](int i) { lstResults_Click(i); };
    lstResults.Load(1);
    lstResults(1).SetVisible(false);
    lstResults.Load(2);
    lstResults(2).Move(2820, 960, 2475, 2400);
    lstResults(2).SetVisible(true);
}

void frmSR::Form_Load()
{
    ShowDesignedControls(*this);
    QStringList labels, keys, snippets;
    for (int r = 0; r < ResultList(0).ListCount(); ++r) {
        labels << ResultList(0).List(r);
        keys << ResultList(1).List(r);
        // The this-page search makes no snippets: an empty row stands beside its label.
        snippets << (r < ResultList(2).ListCount() ? ResultList(2).List(r) : QString());
    }
    lstResults(0).AddItems(labels);
    lstResults(1).AddItems(keys);
    lstResults(2).AddItems(snippets);
    gSearchResultsOpen = true;
    SetTopMost(true);
    // The window is moved 100 pixels right and down, converted to twips.
    Move(100 * gTwipsPerPixelX, 100 * gTwipsPerPixelY, Width(), Height());
    Show();
}

void frmSR::Form_Unload(int&) { gSearchResultsOpen = false; }

void frmSR::lstResults_Click(int Index)
{
    // following_ makes a click raised while another row is being followed return at once, and the
    // hidden key list is never followed.
    if (following_ || Index == 1)
        return;
    const int row = lstResults(Index).ListIndex();
    if (row < 0)
        return;
    following_ = true;
    // Selecting the same row in the other visible list keeps label and snippet paired; the key at
    // that row is then highlighted.
    lstResults(Index == 0 ? 2 : 0).SetListIndex(row);
    following_ = false;
    HighlightSearchPhrase(lstResults(1).List(row));
}
