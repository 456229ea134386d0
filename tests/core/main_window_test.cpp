// The main window: what its load leaves on screen and in the program state,
// the menu bar, the Recalculate button's message and the close question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <map>

#include "support/main_window_fixture.h"
#include "shared/file_helpers.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/shell_links.h"
#include "platform/vbdates.h"
#include "support/ended_process_lock.h"
#include "tools/frmTax.h"
#include "pages/page_windows.h"

namespace {

using testing_support::MainWindowFixture;

// A main window fixture with nothing added; every test below opens the window itself, so it can
// first write proposals or set the screen size, computer name or preferences that the load reads.
class MainWindowTest : public MainWindowFixture {};

TEST_F(MainWindowTest, TheLoadOpensAMaximisedWindowWithPageOneReadyForTyping)
{
    // Opened with no proposal written, so the load finds no event dates and shows the single
    // message checked at the end of this test.
    OpenMainWindow();
    frmMain& main = Main();
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.WindowState(), vb::vbMaximized);
    EXPECT_EQ(main.Caption(), QStringLiteral("Ambrovel"));
    EXPECT_FALSE(gMainLoading);
    EXPECT_FALSE(gSuppressPageEvents);
    EXPECT_EQ(gPageCenterX, 6120);
    EXPECT_EQ(gFileDialogPattern, QStringLiteral("*.qef"));
    EXPECT_EQ(gProposalType, QStringLiteral("Event"));
    EXPECT_EQ(gRecentSearches.size(), 1);
    EXPECT_TRUE(gUnderlineCategories);
    EXPECT_TRUE(gOverwriteFormatText);
    EXPECT_EQ(gFUTFile, QStringLiteral("Default Terms.fut"));

    // Page 1 is the active child and its first text area has the keyboard focus, so typing goes
    // there at once.
    EXPECT_EQ(main.ActiveForm(), &Page1());
    EXPECT_TRUE(Page1().Visible());
    EXPECT_TRUE(Page1().txt(0).HasFocus());
    // The streamed name tells which page window failed to load.
    for (PageWindow* page : AllPageWindows())
        EXPECT_TRUE(page->IsLoaded()) << page->Name().toStdString();

    EXPECT_TRUE(main.cmdReCalc.Visible());
    EXPECT_TRUE(main.cmdTaxRate.Visible());
    EXPECT_TRUE(main.cmdClearMem.Visible());
    EXPECT_TRUE(main.cmdPreview.Visible());
    // The tax button is compared with whatever TaxRateCaption() builds, not with a fixed text.
    EXPECT_EQ(main.cmdTaxRate.Caption(), TaxRateCaption());
    EXPECT_EQ(main.lblDir.Caption(), QStringLiteral("Current Folder = ") + gProposalsFolder);
    EXPECT_EQ(main.lblEvent.Caption(), QStringLiteral("Proposal for (Client's Name)"));
    EXPECT_EQ(main.lblTotal.Caption(), QStringLiteral("Running Sub-Total = $ 0.00"));
    EXPECT_EQ(main.lblHighestPage.Caption(), QStringLiteral("Utilizing 6 of 6 Available Pages"));
    EXPECT_FALSE(main.picStorage.Visible());

    // Every image of the window shows the hand.
    for (vb::Control* c : main.Controls()) {
        // dynamic_cast picks out the image controls among all of the window's controls; each one
        // must carry the custom pointer, and the message names any that doesn't.
        if (dynamic_cast<vb::Image*>(c)) {
            EXPECT_EQ(c->MousePointer(), vb::vbCustom) << c->Name().toStdString();
        }
    }

    // Label positions are recorded once the first proposal is in place.
    // Page 3's heading, centred in the page's width; page 6's 28th contract
    // line, 27 line pitches below the first.
    EXPECT_DOUBLE_EQ(gLabelProps(2, 0).Left, 2970);
    EXPECT_DOUBLE_EQ(gLabelProps(5, 40).Top, 10170);

    // With no proposal in the folder, the load asks exactly once: it reports that no events were
    // found.
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, QStringLiteral("No Events Found"));
}

TEST_F(MainWindowTest, TheLoadListsTheProposalsByDate)
{
    // The two dates are written in different forms and in reverse order; each list line is the
    // date as Mon/dd/yyyy, a tab, then the file name, and 1/2/2021 is read month first, so Adams's
    // 2 January comes ahead of Smith's 12 March.
    WriteProposal(QStringLiteral("Smith.qef"), "March 12, 2021");
    WriteProposal(QStringLiteral("Adams.qef"), "1/2/2021");
    OpenMainWindow(false);
    EXPECT_EQ(gEventDateLines,
              (QStringList{QStringLiteral("Jan/02/2021\tAdams.qef"), QStringLiteral("Mar/12/2021\tSmith.qef")}));
    // With proposals present the load asks nothing, unlike the empty folder's No Events Found.
    EXPECT_TRUE(dialogs.Asked().empty());
}

// A save killed half-way leaves its hidden temporary files; the next start
// removes the program's own ones that nobody has made or written for an
// hour, in the program folder, the proposals folder and its backup folder,
// and nothing else (another computer may be saving into a shared folder
// right now): the temporary file of a write, a kept old file and the copy
// staged for one, the full-disk check beside a lock file, a save journal's
// temporary file, a shortcut's temporary file in the desktop and
// applications folders, and the lock files that ended processes of this
// computer left beside the program's files.
TEST_F(MainWindowTest, TheLoadRemovesStaleTemporaryFilesOfTheProgramOnly)
{
    // Made now, judged two hours later.
    const QDateTime inTwoHours = QDateTime::currentDateTime().addSecs(2 * 3600);
    // Shortcut temporaries are looked for in these two folders, so they are pointed inside the
    // test's own folder rather than at the user's.
    ASSERT_TRUE(QDir().mkpath(PathOf("Desktop")) && QDir().mkpath(PathOf("Applications")));
    vb::SetShortcutFoldersForTesting(PathOf("Desktop"), PathOf("Applications"));
    // Each stale name is hidden by a leading dot and carries one of the program's own file names
    // plus a six-character suffix, or a staged copy's .part suffix; the names with two leading
    // dots are the temporaries of lock or save-journal files.
    const QStringList stale{QStringLiteral(".UserPreferences.txt.a1b2c3"), QStringLiteral("Proposals/.Jane Smith.qef.k3x9a0"),
                            QStringLiteral("Proposals/.Jane Smith.qpf.000000"), QStringLiteral("Proposals/Backup/.Lee.qef.zzzzzz"),
                            QStringLiteral("Proposals/.House Style.fmt.q1w2e3"),
                            QStringLiteral("Proposals/.Jane Smith.qpf.k3x9a0.partAb12Cd"),
                            QStringLiteral("Proposals/..Jane Smith.qef.lock.a1b2c3"),
                            QStringLiteral("..PerAdd.apx.lock.zz9zz9"),
                            QStringLiteral("Proposals/..Jane Smith.qef.save.b2c3d4"),
                            QStringLiteral("Desktop/.Ambrovel.desktop.k3x9a0"),
                            QStringLiteral("Applications/.AMBV Kestrove.desktop.q1w2e3")};
    // Each kept name differs from the stale pattern by one detail: a foreign name, an upper-case
    // suffix, no leading dot, a five-character suffix, an extension the program doesn't use, a
    // .part suffix one character short, a lock temporary of a foreign file, or a shortcut under
    // another name.
    const QStringList kept{
        QStringLiteral("Proposals/.bashrc.backup"),         // not one of the program's files
        QStringLiteral("Proposals/.Jane Smith.qef.K3X9A0"), // not its naming
        QStringLiteral("Proposals/Jane Smith.qef.k3x9a0"),  // not hidden
        QStringLiteral("Proposals/.Jane Smith.qef.k3x9a"),
        QStringLiteral("Proposals/.notes.odt.abcdef"),
        QStringLiteral("PerAdd.apx.x"),
        QStringLiteral("Proposals/.Jane Smith.qpf.k3x9a0.partAb12C"),
        QStringLiteral("Proposals/..notes.odt.lock.abcdef"),
        QStringLiteral("Desktop/.Other.desktop.k3x9a0"),
        QStringLiteral("Desktop/Ambrovel.desktop"),
    };
    for (const QString& name : stale + kept)
        WriteFile(name, "left over");
    // This name fits the pattern, but its modification time is set to the moment the load will
    // judge, so it counts as just written and must stay.
    WriteFile(QStringLiteral("Proposals/.Kim.qef.fresh1"), "being written by another computer");
    QFile fresh(PathOf(QStringLiteral("Proposals/.Kim.qef.fresh1")));
    ASSERT_TRUE(fresh.open(QIODevice::ReadWrite));
    ASSERT_TRUE(fresh.setFileTime(inTwoHours, QFileDevice::FileModificationTime));
    fresh.close();
    // Lock files: of a writer killed here, of a file not the program's, and
    // of a writer at work in this very process.
    ASSERT_NE(testing_support::LeaveLockOfEndedProcess(PathOf("Proposals/.Jane Smith.qef.lock")), 0);
    // An ended process also left a lock beside notes.odt, which is not a program file, so that
    // lock must stay; only the lock beside the program's Jane Smith.qef is expected to go.
    ASSERT_NE(testing_support::LeaveLockOfEndedProcess(PathOf("Proposals/.notes.odt.lock")), 0);
    // This process holds this lock during the load; the end of the test checks that it is still
    // held and that its lock file is still there.
    vb::FileLock working(PathOf("Proposals/Lee.qef"));
    ASSERT_TRUE(working.TryLock(0));
    // The program's clock now reads two hours ahead: the files written above are two hours old,
    // past the one-hour limit, while the fresh file's time equals now.
    vb::SetNowForTesting(inTwoHours);
    OpenMainWindow();
    for (const QString& name : stale + QStringList{QStringLiteral("Proposals/.Jane Smith.qef.lock")})
        EXPECT_FALSE(QFile::exists(PathOf(name))) << name.toStdString();
    for (const QString& name : kept + QStringList{QStringLiteral("Proposals/.Kim.qef.fresh1"), QStringLiteral("Proposals/.notes.odt.lock")})
        EXPECT_TRUE(QFile::exists(PathOf(name))) << name.toStdString();
    EXPECT_TRUE(working.IsLocked());
    EXPECT_TRUE(QFile::exists(PathOf("Proposals/.Lee.qef.lock")));
}

TEST_F(MainWindowTest, PageAreaIsTheClientLessTheBars)
{
    OpenMainWindow();
    frmMain& main = Main();
    // For a client area 9000 twips tall, the page area is 9000 − 375 − 315 − 315 = 7995 twips: the
    // top bar fills 0 to 375, the info bar starts at 375, and the bottom bar sits at 9000 − 315.
    const double clientHeight = vb::PixelsToTwipsY(main.ClientWidget()->height());
    const double clientWidth = vb::PixelsToTwipsX(main.ClientWidget()->width());
    EXPECT_DOUBLE_EQ(main.ScaleHeight(), clientHeight - 375 - 315 - 315);
    EXPECT_DOUBLE_EQ(main.ScaleWidth(), clientWidth - 255);
    EXPECT_EQ(main.picTop.Top(), 0);
    EXPECT_EQ(main.picInfo.Top(), 375);
    EXPECT_EQ(main.picBottom.Top(), clientHeight - 315);
    EXPECT_EQ(main.picScroll.Left(), clientWidth - 255);
    EXPECT_EQ(main.picScroll.Width(), 255);
    // LargeChange pages by one page area, and Max is what is left of 15870: with a page area of
    // 7995, LargeChange is 7995 and Max is 15870 − 7995 = 7875.
    EXPECT_EQ(main.VScroll1.LargeChange(), vb::CInt(main.ScaleHeight()));
    EXPECT_EQ(main.VScroll1.Max(), vb::CInt(15870 - main.ScaleHeight()));
}

TEST_F(MainWindowTest, MenuBarTree)
{
    OpenMainWindow();
    frmMain& main = Main();
    // MenuItems returns the whole tree as one flat list, top menus included; a null ParentMenu
    // marks a top menu.
    std::vector<vb::Menu*> items = main.MenuItems();
    int top = 0;
    QStringList topCaptions;
    for (vb::Menu* m : items)
        if (!m->ParentMenu()) {
            ++top;
            topCaptions << m->Caption();
        }
    EXPECT_EQ(top, 11);
    // Beneath the 11 top menus hang 132 items, separators included.
    EXPECT_EQ(items.size() - 11, 132u);
    EXPECT_EQ(topCaptions, (QStringList{"&File", "File &Format", "&Edit", "&Edit Control", "&View", "Manage", "Options",
                                        "&Tools", "Support", "Feedback", "&Help"}));

    std::map<QString, vb::Menu*> byName;
    for (vb::Menu* m : items)
        byName[m->Name()] = m;
    // Equal sizes prove that no two items share a name, so each byName.at below finds exactly the
    // item it names.
    ASSERT_EQ(byName.size(), items.size()) << "names are unique";

    const struct {
        const char* name;
        const char* parent;
        const char* caption;
        QString shortcut;
    } samples[] = {
        {"mnuFileNew", "mnuFile", "&New Proposal File", QStringLiteral("Ctrl+N")},
        {"mnuFileOpenFootnotes", "mnuFileOpen", "Open Foo&tnotes", QStringLiteral("Ctrl+T")},
        {"mnuFileSaveEvent", "mnuFile", "&Save Proposal Fi&le", QStringLiteral("Ctrl+S")},
        {"mnuFilePrintAll", "mnuFilePrint", "&Print All Pages", QStringLiteral("Ctrl+P")},
        {"mnuEditTextDelete", "mnuEditTextBox", "Delete Contents", QStringLiteral("Shift+Del")},
        {"mnuEditTextColumns", "mnuEditTextBox", "Add Columns", QStringLiteral("F8")},
        {"mnuToolsRecalculate", "mnuTools", "&Recalculate Totals", QStringLiteral("F11")},
        {"mnuManageDeposits", "mnuManage", "Open &Deposit Manager", QStringLiteral("Ctrl+M")},
        {"mnuToolsCreateShorcut", "mnuTools", "Create Shorcut on the Desktop", QString()},
        {"mnuAdminConvert", "mnuToolsAdmin", "Convert Page 6 Text from 200 to 100 bytes", QString()},
        {"mnuHelpVersion", "mnuHelp", "Get Software Version", QString()},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.name);
        // at throws for a sampled name that is missing, which fails the test with an exception
        // rather than a null dereference.
        vb::Menu* m = byName.at(QString::fromLatin1(s.name));
        ASSERT_NE(m->ParentMenu(), nullptr);
        EXPECT_EQ(m->ParentMenu()->Name(), QString::fromLatin1(s.parent));
        EXPECT_EQ(m->Caption(), QString::fromLatin1(s.caption));
        // An empty QString means the item has no shortcut.
        EXPECT_EQ(m->Shortcut(), s.shortcut);
    }
    int separators = 0;
    for (vb::Menu* m : items)
        separators += m->IsSeparator() ? 1 : 0;
    EXPECT_EQ(separators, 11);

    // Items no code ever shows.
    for (const char* hidden : {"mnuFileConvertRTF", "mnuFileSaveRText", "mnuEditTextCenter", "mnuEditTextBreak8",
                               "mnuEditTextProperties", "mnuOptPrinterOffset", "mnuToolsAdmin", "mnuAdminConvert",
                               "mnuSupportUpgrade", "mnuHelpShortCuts"})
        EXPECT_FALSE(byName.at(QString::fromLatin1(hidden))->Visible()) << hidden;
    // Disabled by the load, whatever their commands.
    for (const char* disabled : {"mnuAdminConvert", "mnuAdminPrintAll", "mnuAdminRecalc", "mnuEditTextDeselect",
                                 "mnuEditTextMoveDown", "mnuEditTextMoveUp", "mnuEditTextPaste", "mnuEditTextUndo",
                                 "mnuFileRestoreFromBackup", "mnuOptCopyToBusinessAddressBook",
                                 "mnuOptCopyToPersonalAddressBook", "mnuFileResume", "mnuFileDelete"})
        EXPECT_FALSE(byName.at(QString::fromLatin1(disabled))->Enabled()) << disabled;
    EXPECT_TRUE(main.mnuOptEnableOverwriteFmtTextBoxes.Checked());
    EXPECT_TRUE(main.mnuOptUnderline.Checked());
    EXPECT_FALSE(main.mnuOptHideTotals.Checked());

    // A command item without its command can't be chosen; menus that only open stay enabled.
    for (vb::Menu* m : items) {
        // Openers (items with children), separators and top menus must be enabled; the one
        // exception lets mnuEditTextCenter, one of the hidden items above, be disabled.
        if (!m->Items().empty() || m->IsSeparator() || !m->ParentMenu()) {
            EXPECT_TRUE(m->Enabled() || m == &main.mnuEditTextCenter) << m->Name().toStdString();
        } else if (!m->Click) {
            // A leaf item with no Click handler would do nothing if chosen, so it must be
            // disabled.
            EXPECT_FALSE(m->Enabled()) << m->Name().toStdString();
        }
    }
}

TEST_F(MainWindowTest, TheToolbarButtonsCanBePressed)
{
    OpenMainWindow();
    frmMain& main = Main();
    // press clicks the real Qt widget, so the wiring from the button's click to its handler is
    // exercised, not just the handler; a hidden or disabled button, or one without a widget, fails
    // first.
    const auto press = [](vb::CommandButton& button) {
        ASSERT_TRUE(button.Visible() && button.Enabled()) << button.Name().toStdString();
        ASSERT_NE(button.Widget(), nullptr);
        QTest::mouseClick(button.Widget(), Qt::LeftButton);
    };

    // Recalculate tells the totals.
    dialogs.Answer(vb::vbOK);
    press(main.cmdReCalc);
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_TRUE(dialogs.Asked()[1].prompt.startsWith("All amounts have been recalculated.\r\nSubTotal = .00"));

    // Print Preview shows the page as printed; pressed again it resumes editing.
    press(main.cmdPreview);
    EXPECT_EQ(main.cmdPreview.Caption(), "Resume Editing");
    EXPECT_TRUE(main.mnuFileResume.Enabled());
    press(main.cmdPreview);
    EXPECT_EQ(main.cmdPreview.Caption(), "Print Preview");
    EXPECT_FALSE(main.mnuFileResume.Enabled());

    // The sales tax rate opens the sales tax window.
    press(main.cmdTaxRate);
    EXPECT_TRUE(vb::Instance<frmTax>().IsLoaded());
    EXPECT_TRUE(vb::Instance<frmTax>().Visible());
}

TEST_F(MainWindowTest, RecalculateShowsTheTotalsMessage)
{
    OpenMainWindow();
    dialogs.Answer(vb::vbOK);
    // The handler is called directly; with nothing typed, every total reads .00, with no zero
    // before the point.
    Main().cmdReCalc_Click();
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].prompt, QStringLiteral("All amounts have been recalculated.\r\nSubTotal = .00\r\n"
                                                         "Taxable SubTotal = .00\r\nSales Tax = .00\r\nTotal = .00\r\n"
                                                         "Deposit = .00\r\nBalance = .00"));
    EXPECT_EQ(dialogs.Asked()[1].title, QStringLiteral("Ambrovel"));
    EXPECT_EQ(dialogs.Asked()[1].buttons, vb::vbOKOnly);

    // 1,500 goes onto page 1; 250.25 goes onto the item page numbered 2, marked as not taxable by
    // showing its no-tax image.
    Page1().txt(20).SetText(QStringLiteral("1,500"));
    ItemPageNumber(2).txt(40).SetText(QStringLiteral("250.25"));
    ItemPageNumber(2).imgNoTax(40).SetVisible(true);
    dialogs.Answer(vb::vbOK);
    Main().cmdReCalc_Click();
    // SubTotal is 1,500 + 250.25 = 1,750.25; only the 1,500 is taxable, and 112.50 is 7.5% of it;
    // Total is 1,750.25 + 112.50 = 1,862.75, and with no deposit the Balance equals the Total.
    EXPECT_EQ(dialogs.Asked()[2].prompt, QStringLiteral("All amounts have been recalculated.\r\nSubTotal = 1,750.25\r\n"
                                                         "Taxable SubTotal = 1,500.00\r\nSales Tax = 112.50\r\n"
                                                         "Total = 1,862.75\r\nDeposit = .00\r\nBalance = 1,862.75"));
    // The recalculated total is also written into page 6's total area.
    EXPECT_EQ(Page6().txt(3).Text(), QStringLiteral("1,862.75"));
}

TEST_F(MainWindowTest, WideScreenWithoutTheTermsWindowSwitchesAutoCompleteOff)
{
    const struct {
        int width;
        bool showTerms;
        bool autoComplete;
    } cases[] = {{1023, false, true}, {1024, false, false}, {1024, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // Each case starts over before setting what the load reads, so it gets a fresh main
        // window.
        StartOver();
        vb::Screen::SetSizeForTesting(c.width, 768);
        gPrefShowFUT = c.showTerms;
        gPrefAutoComplete = true;
        OpenMainWindow();
        EXPECT_EQ(gAutoComplete, c.autoComplete);
        EXPECT_EQ(gAutoCompleteStart, 3);
    }
}

TEST_F(MainWindowTest, QuantityColumnsExceptOnTheItemPagesOfOneComputer)
{
    const struct {
        const char* computer;
        bool itemPages;
    } cases[] = {{"RTLV", false}, {"rtlv", true}, {"OFFICE-PC", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.computer);
        StartOver();
        gComputerName = QString::fromLatin1(c.computer);
        OpenMainWindow();
        EXPECT_TRUE(gPage1ColumnsLoaded);
        for (bool loaded : {gPage2ColumnsLoaded, gPage3ColumnsLoaded, gPage4ColumnsLoaded, gPage5ColumnsLoaded})
            EXPECT_EQ(loaded, c.itemPages);
    }
}

TEST_F(MainWindowTest, ClosingWithoutChangesAsksNothingAndEnds)
{
    OpenMainWindow();
    // A close that ends the program surfaces as the ProgramEnded exception, not as a return value.
    EXPECT_THROW(Main().Unload(vb::vbFormControlMenu), vb::ProgramEnded);
    EXPECT_TRUE(gProgramEnding);
    EXPECT_EQ(dialogs.Asked().size(), 1u) << "only the load's No Events Found";
    // Every other window was unloaded, the last loaded first (the test's End
    // interrupts the main window's own unload).
    for (vb::Form* f : vb::Forms())
        EXPECT_EQ(f, &Main()) << f->Name().toStdString();
}

TEST_F(MainWindowTest, ClosingAfterAChangeAsksToSaveAndYesSavesAndStaysOpen)
{
    OpenMainWindow();
    Page1().txt(2).SetText(QStringLiteral("Smith"));  // the client's name, as typed

    dialogs.Answer(vb::vbCancel);
    // Cancel answers the save question: Unload returns false, the window stays loaded and nothing
    // is written.
    EXPECT_FALSE(Main().Unload(vb::vbFormControlMenu));
    const vb::AskedDialog asked = dialogs.Asked().back();
    EXPECT_EQ(asked.prompt, QStringLiteral("The file has been changed. Do you want to save it?"));
    EXPECT_EQ(asked.title, QStringLiteral("Text has been Changed"));
    // The button set lives in the low three bits, so the mask ignores any icon or default-button
    // flags combined with it.
    EXPECT_EQ(asked.buttons & 7, vb::vbYesNoCancel);
    EXPECT_TRUE(Main().IsLoaded());
    EXPECT_FALSE(FileExists(gProposalsFolder, QStringLiteral("Smith.qef"))) << "Cancel saves nothing";

    // Answers are used in the order they were queued.
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);  // the question, then "File was saved as Smith.qef"
    // Even after saving, this close returns false and leaves the program running; only the next
    // close ends it.
    EXPECT_FALSE(Main().Unload(vb::vbFormControlMenu));
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("File was saved as Smith.qef"));
    EXPECT_TRUE(FileExists(gProposalsFolder, QStringLiteral("Smith.qef")));
    EXPECT_TRUE(Main().IsLoaded());
    EXPECT_FALSE(gProgramEnding);

    // A second close finds nothing changed and ends the program without asking.
    const size_t asked_before = dialogs.Asked().size();
    // The save cleared the changed state, so the program ends without a question.
    EXPECT_THROW(Main().Unload(vb::vbFormControlMenu), vb::ProgramEnded);
    EXPECT_EQ(dialogs.Asked().size(), asked_before);
}

TEST_F(MainWindowTest, NoEndsTheProgramWithoutSaving)
{
    OpenMainWindow();
    Page1().txt(2).SetText(QStringLiteral("Jones"));
    dialogs.Answer(vb::vbNo);
    EXPECT_THROW(Main().Unload(vb::vbFormControlMenu), vb::ProgramEnded);
    // Two dialogs in all: the load's message and the one save question; answering No asks nothing
    // more during shut-down.
    EXPECT_EQ(dialogs.Asked().size(), 2u) << "the shut-down asks nothing again";
    EXPECT_TRUE(gProgramEnding);
    EXPECT_FALSE(FileExists(gProposalsFolder, QStringLiteral("Jones.qef")));
}

TEST_F(MainWindowTest, ALayoutChangeAloneAlsoAsks)
{
    OpenMainWindow();
    // Only a text area's layout flag is set, with no text typed.
    gTextProps(1, 3).Changed = true;
    dialogs.Answer(vb::vbCancel);
    EXPECT_FALSE(Main().Unload(vb::vbFormControlMenu));
    EXPECT_EQ(dialogs.Asked().back().title, QStringLiteral("Text has been Changed"));
}

TEST_F(MainWindowTest, RestoringTheWindowCentresIt)
{
    vb::Screen::SetSizeForTesting(0, 0);
    OpenMainWindow();
    frmMain& main = Main();
    main.SetWindowState(vb::vbNormal);
    // processEvents lets the window system apply the state change, and after the resize any
    // recentring, before positions are read.
    QApplication::processEvents();
    main.WindowWidget()->resize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(main.WindowState(), vb::vbNormal);
    // Each axis may be off by up to 15 twips from the centre, allowing for rounding between twips
    // and pixels.
    EXPECT_NEAR(main.Left(), vb::Screen::Width() / 2 - main.Width() / 2, 15);
    EXPECT_NEAR(main.Top(), vb::Screen::Height() / 2 - main.Height() / 2, 15);
}

}  // namespace
