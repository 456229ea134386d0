// Walks the main window's whole menu tree: every command a user can reach
// has its handler and is enabled (or waits for the state that enables it),
// and each command that opens a window opens that window.
#include <gtest/gtest.h>

#include <set>

#include "support/main_window_fixture.h"
#include "platform/shell_links.h"
#include "platform/system.h"

namespace {

using testing_support::MainWindowFixture;

// Shell commands and modal windows are caught so that no command starts an outside program or
// blocks the test; the main window is open before every test.
class MenuWalkTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Shell commands go to a recorder that does nothing.
        vb::SetShellRecorderForTesting([](const QString&) {});
        // Each modal window is recorded by name and unloaded at once, so the command that showed
        // it returns.
        vb::SetModalHook([this](vb::Form& window) {
            modalShown << window.Name();
            window.Unload();
        });
        OpenMainWindow();
    }
    void TearDown() override
    {
        // The hooks are removed before the base teardown so they don't reach the next test.
        vb::SetModalHook(nullptr);
        vb::SetShellRecorderForTesting(nullptr);
        MainWindowFixture::TearDown();
    }
    // A linear search of the loaded forms by name.
    static bool Loaded(const QString& name)
    {
        for (vb::Form* form : vb::Forms())
            if (form->Name() == name)
                return true;
        return false;
    }
    // Returns the item of that name, or nullptr when the tree has none.
    static vb::Menu* Item(const QString& name)
    {
        for (vb::Menu* m : Main().MenuItems())
            if (m->Name() == name)
                return m;
        return nullptr;
    }
    QStringList modalShown;
};

TEST_F(MenuWalkTest, EveryReachableCommandHasItsHandler)
{
    // Items that have no command by design: hidden ones nothing shows, and
    // the three Administrator items that do nothing even when enabled.
    const std::set<QString> noCommand = {"mnuFileConvertRTF", "mnuFileSaveRText",  "mnuEditTextCenter",
                                         "mnuEditTextProperties", "mnuOptPrinterOffset", "mnuHelpShortCuts",
                                         "mnuAdminConvert",   "mnuAdminRecalc",    "mnuAdminPrintAll"};
    // Enabled only in the state they act on (a selection, a backup copy, a
    // shown preview, a saved proposal, page 1 typed into).
    const std::set<QString> waitForState = {
        "mnuEditTextDeselect", "mnuEditTextMoveDown", "mnuEditTextMoveUp", "mnuEditTextPaste",
        "mnuEditTextUndo",     "mnuEditTextCopy",     "mnuEditTextCut",    "mnuEditTextDelete",
        "mnuEditTextAddFUT",   "mnuEditTextEditFUT",  "mnuEditTextDeleteFUT",
        "mnuFileRestoreFromBackup", "mnuFileResume",  "mnuFileDelete",
        "mnuOptCopyToBusinessAddressBook", "mnuOptCopyToPersonalAddressBook",
        "mnuEditTextBold", "mnuEditTextNormal", "mnuEditTextSelLCase", "mnuEditTextSelPCase",
        "mnuEditTextSelUCase", "mnuEditTextTaxExempt", "mnuEditTextTaxable", "mnuEditTextColumns",
        "mnuEditLabelProps", "mnuEditLabelSelectAll", "mnuEditLabelDeselectAll"};
    int commands = 0;
    for (vb::Menu* m : Main().MenuItems()) {
        // Only leaf items under a menu are commands; top menus, openers and separators are
        // skipped.
        if (!m->ParentMenu() || !m->Items().empty() || m->IsSeparator())
            continue;
        SCOPED_TRACE(m->Name().toStdString());
        if (noCommand.count(m->Name())) {
            // An item without a command must not be both shown and enabled.
            EXPECT_FALSE(m->Visible() && m->Enabled());
            continue;
        }
        ++commands;
        EXPECT_TRUE(static_cast<bool>(m->Click)) << "no handler";
        // Items outside waitForState must be enabled right after the load.
        if (!waitForState.count(m->Name())) {
            EXPECT_TRUE(m->Enabled()) << "disabled";
        }
    }
    // The count guards both lists: adding an item to the tree or dropping one changes it.
    EXPECT_EQ(commands, 106);
}

TEST_F(MenuWalkTest, WindowCommandsOpenTheirWindows)
{
    const struct {
        const char* item;
        const char* window;
    } cases[] = {
        {"mnuFileOpenEvent", "frmFile"},       {"mnuFileFormatOpen", "frmFile"},  {"mnuFileOpenTextFile", "frmFile"},
        {"mnuFileOpenFootnotes", "frmNotes"}, {"mnuFileOpenAddressBook", "frmAddress"},
        {"mnuManageDeposits", "frmDeposits"},  {"mnuManageEditor", "frmEditor"},  {"mnuEditTitles", "frmTitle"},
        {"mnuEditCompInfo", "frmAddress"},     {"mnuEditFind", "frmSearch"},      {"mnuEditAllTextFonts", "frmTextProps"},
        {"mnuOptFUT", "frmFUT"},               {"mnuOptCalc", "frmCalc"},         {"mnuOptUserPref", "frmPref"},
        {"mnuOptACStart", "frmACStart"},       {"mnuOptSalesTax", "frmTax"},      {"mnuToolsSnap", "frmSnap"},
        {"mnuToolsPrinterOffsets", "frmPOffsets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        vb::Menu* item = Item(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr);
        // Cleared so that a window shown modally by an earlier case can't satisfy this one.
        modalShown.clear();
        item->DoClick();
        const QString window = QString::fromLatin1(c.window);
        // A modeless window stays loaded; a modal one was unloaded by the hook and is found in
        // modalShown instead; on failure, the message lists the loaded forms.
        EXPECT_TRUE(Loaded(window) || modalShown.contains(window))
            << "loaded: " << [] {
                   QStringList names;
                   for (vb::Form* f : vb::Forms())
                       names << f->Name();
                   return names.join(u' ').toStdString();
               }();
        // Several items open the same window, so it is unloaded after each case rather than left
        // loaded for the next.
        for (vb::Form* form : vb::Forms())
            if (form->Name() == window)
                form->Unload();
    }
}

}  // namespace
