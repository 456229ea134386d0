#include "core/tool_commands.h"
#include "platform/program_state.h"

#include "document/terms_edits.h"
#include "core/frmMain.h"
#include "shared/core_state.h"
#include "shared/wide_screen.h"
#include "shared/document_state.h"
#include "document/search_highlight.h"
#include "document/term_lists.h"
#include "document/terms_reading.h"
#include "document/toolbar_frames.h"
#include "pages/page_links.h"
#include "pages/page_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/preferences.h"
#include "shared/preference_targets.h"
#include "storage/terms_file.h"
#include "tools/frmCalc.h"
#include "tools/frmFUT.h"
#include "tools/search.h"
#include "tools/term_dialogs.h"

namespace {

// The selected text of the text area being edited ("" when there is none).
QString CurrentSelection()
{
    if (!gCurrentForm || !gCurrentForm->txt.Exists(gCurrentArea))
        return QString();
    return gCurrentForm->txt(gCurrentArea).SelText();
}

}  // namespace

namespace {

// A floating window asked for again comes back also from the task bar: a
// screen without one would otherwise keep it out of reach.
void ShowRestored(vb::Form& window)
{
    if (window.IsLoaded() && window.WindowState() == vb::vbMinimized)
        window.SetWindowState(vb::vbNormal);
    window.Show();
}

}  // namespace

void ShowFrequentTermsWindow() { ShowRestored(vb::Instance<frmFUT>()); }

void ShowCalculator() { ShowRestored(vb::Instance<frmCalc>()); }

void FindPhrase()
{
    frmMain& main = vb::Instance<frmMain>();
    PageWindow* page = main.ActiveForm();
    if (page && page->Name() == QStringLiteral("frmP6_1")) {
        vb::MsgBox(QStringLiteral("Search is not possible on this Page."));
        return;
    }
    if (gSearchResultsOpen) {
        if (vb::MsgBox(QStringLiteral("This will clear the current search results. Continue."), vb::vbYesNo,
                       QStringLiteral("Starting New Search")) != vb::vbYes)
            return;
        vb::Instance<frmSR>().Unload();
    }
    frmSearch& search = vb::Instance<frmSearch>();
    UpDateRecentSearches(search.cmbSearch);
    ShowPressedFrame(main.imgSearch);
    const bool recent = gRecentSearchCount != 0;
    if (recent)
        search.cmbSearch.SetText(search.cmbSearch.List(search.cmbSearch.ListCount() - 1));
    search.Show();
    vb::Try([&] { search.cmbSearch.SetFocus(); });  // only the focus
    if (recent)
        search.cmbSearch.SelectAllText();
}

void AddToFrequentTerms() { AddSelectionToFUT(); }

void EditThisFrequentTerm()
{
    // Errors are passed over: the command only opens the term editor on the
    // selection, and the editor's save tells of its own failures; a selection
    // that cannot be read opens nothing.
    vb::Try([] {
        const QString selected = CurrentSelection();
        if (selected.isEmpty())
            return;
        // The term edited is the listed one equal to the selection, if any.
        OpenTermEditor(selected);
        vb::Instance<frmEditFUT>().EditedTerm = vb::Trim(selected);
    });
}

void RemoveFromFrequentTerms()
{
    const QString selected = CurrentSelection();
    if (selected.isEmpty())
        return;
    vb::TryCatch(
        [&] {
            // The first term of exactly this text goes; removing the last
            // term leaves an empty terms file.
            SaveFrequentlyUsedTerms({TermsEdit::Remove, vb::Trim(selected), {}});
        },
        [] {
            vb::MsgBox(QStringLiteral("Error encountered trying to remove term from list.\r\nError Number: ") +
                       QString::number(vb::Err().Number) + QStringLiteral("\r\nError Description: ") +
                       vb::Err().Description);
        });
}

void OpenFloatingHelpers()
{
    if (!IsWideScreen())
        return;
    if (!gPrefShowFUT) {
        gAutoComplete = false;
    } else {
        frmFUT& terms = vb::Instance<frmFUT>();
        if (gPrefMinimizeFUT)
            terms.SetWindowState(vb::vbMinimized);
        terms.Show();
    }
    if (gPrefShowCalc)
        ShowCalculator();
}

void ShowCalculatorAfterNew()
{
    if (!gCalcOpen && gPrefShowCalc)
        ShowCalculator();
}

namespace {
// The main window's last window state, put back by the reset.
struct MainWindowStateSeen {
    int state = vb::vbNormal;
    bool operator==(const MainWindowStateSeen&) const = default;
};
}  // namespace

void FollowMainWindowState(int windowState)
{
    // Only a main window coming back from the task bar brings the helpers
    // back: its own maximising at start-up leaves a helper the preferences
    // minimised alone.
    int& lastState = vb::ProgramState<MainWindowStateSeen>().state;
    const bool restored = lastState == vb::vbMinimized && windowState == vb::vbMaximized;
    lastState = windowState;
    if (!IsWideScreen() || (windowState != vb::vbMinimized && !restored))
        return;
    for (vb::Form* helper : {vb::InstanceExists<frmFUT>() ? static_cast<vb::Form*>(&vb::Instance<frmFUT>()) : nullptr,
                             vb::InstanceExists<frmCalc>() ? static_cast<vb::Form*>(&vb::Instance<frmCalc>()) : nullptr}) {
        if (!helper)
            continue;
        if (windowState == vb::vbMinimized)
            helper->SetWindowState(vb::vbMinimized);
        else if (windowState == vb::vbMaximized)
            helper->SetWindowState(vb::vbNormal);
    }
}

void AttachToolCommands(frmMain& main)
{
    main.mnuOptFUT.Click = ShowFrequentTermsWindow;
    main.mnuOptCalc.Click = ShowCalculator;
    main.mnuEditFind.Click = FindPhrase;
    main.mnuEditTextAddFUT.Click = AddToFrequentTerms;
    main.mnuEditTextEditFUT.Click = EditThisFrequentTerm;
    main.mnuEditTextDeleteFUT.Click = RemoveFromFrequentTerms;
    // Developer aid: where the calculator stands (asking loads it).
    main.lblTextNum.Events.DblClick = [&main](int) {
        frmCalc& calc = vb::Instance<frmCalc>();
        calc.Load();
        main.lblTextNum.SetCaption(QStringLiteral("X= ") + vb::CStrSingle(static_cast<float>(calc.Left())) +
                                   QStringLiteral(" Y= ") + vb::CStrSingle(static_cast<float>(calc.Top())));
    };
    AttachTermsWindow();
    gPageServices.termsWindowOpen = [] { return gTermsWindow.isOpen && gTermsWindow.isOpen(); };
    gPageServices.listFUTFiles = ListFUTFiles;
    gPageServices.nextFUTFile = NextFUTFile;
}
