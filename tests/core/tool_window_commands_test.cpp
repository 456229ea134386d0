// The commands of the Options, Tools and File menus whose windows are built,
// reached as a user reaches them (the menu items and the toolbar's tax-rate
// button clicked with the mouse); menu items and toolbar images without a
// command behind them; the terms the first proposal completes from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "support/main_window_fixture.h"
#include "pages/item_page.h"
#include "storage/terms_file.h"
#include "platform/system.h"
#include "tools/frmACStart.h"
#include "tools/frmCalc.h"
#include "tools/frmFUT.h"
#include "tools/frmFile.h"
#include "tools/frmSnap.h"
#include "tools/frmTax.h"
#include "support/wait.h"

using testing_support::WaitUntil;

namespace {

using testing_support::MainWindowFixture;

class ToolWindowCommandsTest : public MainWindowFixture {
protected:
    static void Click(vb::Control& c) { QTest::mouseClick(c.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }
};

TEST_F(ToolWindowCommandsTest, TheTaxRateWindowOpensFromTheMenuAndTheToolbarButton)
{
    OpenMainWindow();
    EXPECT_TRUE(Main().mnuOptSalesTax.Enabled());
    EXPECT_TRUE(Main().cmdTaxRate.Enabled());

    Click(Main().cmdTaxRate);
    frmTax& tax = vb::Instance<frmTax>();
    EXPECT_TRUE(gTaxFormLoaded);
    EXPECT_TRUE(tax.Visible());
    EXPECT_EQ(tax.txtTaxRate.Text(), "7.50 ");
    // A new rate is stored and the button shows it.
    tax.txtTaxRate.SetFocus();
    tax.txtTaxRate.SetSelStart(0);
    tax.txtTaxRate.SetSelLength(5);
    for (char c : std::string("8.25"))
        QTest::keyClick(tax.txtTaxRate.Widget(), c);
    dialogs.Answer(vb::vbOK);
    Click(tax.cmdOK);
    EXPECT_FALSE(gTaxFormLoaded);
    EXPECT_EQ(ReadFile("Proposals/SalesTax.txt"), "8.25 ");
    EXPECT_EQ(Main().cmdTaxRate.Caption(), "Tax Rate: 8.25 %");

    Main().mnuOptSalesTax.DoClick();
    EXPECT_TRUE(vb::Instance<frmTax>().Visible());
    EXPECT_EQ(vb::Instance<frmTax>().txtTaxRate.Text(), "8.25 ");
}

TEST_F(ToolWindowCommandsTest, SnapAndAutoCompleteStartWindowsOpenFromTheirItems)
{
    OpenMainWindow();
    Main().mnuToolsSnap.DoClick();
    ASSERT_TRUE(vb::Instance<frmSnap>().Visible());
    EXPECT_EQ(vb::Instance<frmSnap>().txtSnap.Text(), "0.125");
    Click(vb::Instance<frmSnap>().cmdSnap(4));
    EXPECT_EQ(gSnapStep, 360);

    Main().mnuOptACStart.DoClick();
    EXPECT_TRUE(vb::Instance<frmACStart>().Visible());
}

TEST_F(ToolWindowCommandsTest, TheTwoOptionTogglesFlipTheirCheckMarksAndOptions)
{
    OpenMainWindow();
    Main().mnuOptUnderline.DoClick();
    EXPECT_FALSE(Main().mnuOptUnderline.Checked());
    EXPECT_FALSE(gUnderlineCategories);
    Main().mnuOptUnderline.DoClick();
    EXPECT_TRUE(Main().mnuOptUnderline.Checked());
    EXPECT_TRUE(gUnderlineCategories);

    Main().mnuOptEnableOverwriteFmtTextBoxes.DoClick();
    EXPECT_FALSE(Main().mnuOptEnableOverwriteFmtTextBoxes.Checked());
    EXPECT_FALSE(gOverwriteFormatText);
}

TEST_F(ToolWindowCommandsTest, OpenTextFileListsTheTextFilesOfTheProposalsFolder)
{
    WriteFile("Proposals/Jane Smith.txt", "report");
    OpenMainWindow();
    Main().mnuFileOpenTextFile.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    ASSERT_TRUE(browser.Visible());
    EXPECT_EQ(browser.Caption(), "Opening Text File");
    ASSERT_EQ(browser.FileList1.ListCount(), 2);  // SalesTax.txt too
    EXPECT_EQ(browser.FileList1.List(0), "Jane Smith.txt");
    EXPECT_EQ(browser.FileList1.List(1), "SalesTax.txt");
}

TEST_F(ToolWindowCommandsTest, ItemsAndToolbarImagesWithoutACommandAreDisabled)
{
    OpenMainWindow();
    frmMain& main = Main();
    EXPECT_FALSE(main.mnuOptCopyToPersonalAddressBook.Enabled());
    EXPECT_FALSE(main.mnuOptCopyToBusinessAddressBook.Enabled());
    // Typing the client's name enables an address book item only when it has
    // a command behind it.
    main.mnuOptCopyToPersonalAddressBook.Click = nullptr;
    Page1().txt(2).SetFocus();
    QTest::keyClicks(Page1().txt(2).Widget(), "Jane");
    EXPECT_FALSE(main.mnuOptCopyToPersonalAddressBook.Enabled());
    EXPECT_TRUE(main.mnuOptCopyToBusinessAddressBook.Enabled());

    // Every toolbar image has its command; one whose command is missing is
    // greyed and draws no frame, and a click on it runs nothing.
    for (vb::Image* image : {&main.imgNew, &main.imgOpen, &main.imgSave, &main.imgSaveAs, &main.imgPrint, &main.imgSpellCheck,
                             &main.imgSearch, &main.imgFootNotes})
        EXPECT_TRUE(image->Enabled()) << image->Name().toStdString();
    main.mnuEditSpellCheck.Click = nullptr;
    main.mnuFileOpenFootnotes.Click = nullptr;
    main.EnableToolbarImages();
    EXPECT_FALSE(main.imgSpellCheck.Widget()->isEnabled());
    EXPECT_FALSE(main.imgFootNotes.Widget()->isEnabled());
    EXPECT_TRUE(main.imgSearch.Widget()->isEnabled());
    QTest::mouseMove(main.imgSpellCheck.Widget(), QPoint(5, 5));
    EXPECT_FALSE(main.lneTop(0).Visible());
    Click(main.imgFootNotes);
    EXPECT_FALSE(main.lneTop(1).Visible());
    QTest::mouseMove(main.imgSave.Widget(), QPoint(5, 5));
    EXPECT_TRUE(main.lneTop(0).Visible());
}

TEST_F(ToolWindowCommandsTest, TheFirstProposalCompletesWordsAsOneAfterNew)
{
    // A narrow screen, where no terms window opens at start-up.
    vb::Screen::SetSizeForTesting(1000, 768);
    gFUTOpen = false;  // an earlier case's terms window may have left it set
    WriteFile("Proposals/Default Terms.fut", "Centrepiece[35]\r\nWedding Arch");
    gPrefAutoStartPos = 1;
    OpenMainWindow();
    ItemPage& page = ItemPageNumber(2);
    UpdatePageButtons(1);
    page.txt(4).SetFocus();
    QTest::keyClicks(page.txt(4).Widget(), "Ce");
    EXPECT_EQ(page.txt(4).Text(), "Centrepiece");
    EXPECT_EQ(page.txt(4).SelText(), "ntrepiece");
}

TEST_F(ToolWindowCommandsTest, OnANarrowScreenTheAutoCompletePreferenceStands)
{
    for (bool preference : {false, true}) {
        SCOPED_TRACE(preference ? "Auto Complete Word:True" : "Auto Complete Word:False");
        StartOver();
        vb::Screen::SetSizeForTesting(1000, 768);
        gFUTOpen = false;
        WriteFile("Proposals/Default Terms.fut", "Centrepiece[35]");
        gPrefAutoComplete = preference;
        gPrefAutoStartPos = 1;
        OpenMainWindow();
        vb::DialogResponder::Clear();
        // The terms are read for the first proposal without loading the window.
        EXPECT_FALSE(vb::InstanceExists<frmFUT>());
        EXPECT_FALSE(gFUTOpen);
        EXPECT_EQ(gAutoComplete, preference);
        ItemPage& page = ItemPageNumber(2);
        UpdatePageButtons(1);
        page.txt(4).SetFocus();
        QTest::keyClicks(page.txt(4).Widget(), "Ce");
        EXPECT_EQ(page.txt(4).Text(), preference ? "Centrepiece" : "Ce");
        // Opening the window later switches auto-complete on, as always.
        Main().mnuOptFUT.DoClick();
        EXPECT_TRUE(gAutoComplete);
        EXPECT_EQ(vb::Instance<frmFUT>().Caption(), "Default Terms");
    }
}

TEST_F(ToolWindowCommandsTest, AHelpPageThatCannotOpenIsNamedAndTheShowCommandsBringTheWindowsBack)
{
    gPrefShowCalc = true;
    OpenMainWindow();
    vb::DialogResponder::Clear();
    frmFUT& terms = vb::Instance<frmFUT>();
    frmCalc& calc = vb::Instance<frmCalc>();
    ASSERT_TRUE(terms.Visible());
    ASSERT_TRUE(calc.Visible());
    WriteFile("Help/tutorial.htm", "<html></html>");
    vb::SetShellRecorderForTesting([](const QString&) {});
    vb::SetShellFailureForTesting(true);  // no browser on this computer
    dialogs.Answer(vb::vbOK);
    Main().mnuHelpTutorial.DoClick();
    vb::SetShellFailureForTesting(false);
    vb::SetShellRecorderForTesting(nullptr);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Could not open " + ProgramFolder()
                                             + "Help/tutorial.htm\r\nNo program on this computer is set up to open it.");
    EXPECT_EQ(terms.WindowState(), vb::vbNormal);
    EXPECT_EQ(calc.WindowState(), vb::vbNormal);
    EXPECT_FALSE(terms.WindowWidget()->isMinimized());
    EXPECT_FALSE(calc.WindowWidget()->isMinimized());

    // Minimised by the program or from the title bar: the Show commands
    // bring them back.
    terms.SetWindowState(vb::vbMinimized);
    calc.WindowWidget()->showMinimized();
    ASSERT_TRUE(WaitUntil([&] { return calc.WindowWidget()->isMinimized(); }));
    Main().mnuOptFUT.DoClick();
    Main().mnuOptCalc.DoClick();
    EXPECT_EQ(terms.WindowState(), vb::vbNormal);
    EXPECT_TRUE(WaitUntil([&] { return !terms.WindowWidget()->isMinimized(); }));
    EXPECT_TRUE(WaitUntil([&] { return !calc.WindowWidget()->isMinimized(); }));
    EXPECT_TRUE(calc.WindowWidget()->isVisible());
}

TEST_F(ToolWindowCommandsTest, StatusBarLabelsNeverOverlapAndThePrintedFileGoesWithNew)
{
    OpenMainWindow();
    frmMain& main = Main();
    main.lblHighestPage.SetCaption("Utilizing 4 of 6 Available Pages");
    main.lblPrinted.SetCaption("Printed to Olivia Bennett Wedding.pdf");
    main.lblTextNum.SetCaption("Page 2, Text Area 33 of a long status text");
    vb::Label* const labels[] = {&main.lblTotal, &main.lblTextNum, &main.lblCurPos, &main.lblTextPos,
                                 &main.lblHighestPage, &main.lblPrinted};
    for (size_t i = 0; i + 1 < std::size(labels); ++i) {
        QWidget* left = labels[i]->Widget();
        QWidget* right = labels[i + 1]->Widget();
        // Each label is as wide as its text, and ends before the next begins.
        EXPECT_GE(left->width(), left->fontMetrics().horizontalAdvance(labels[i]->Caption()))
            << labels[i]->Name().toStdString();
        EXPECT_LT(left->geometry().right(), right->geometry().left()) << labels[i]->Name().toStdString();
    }
    // A short text again: the labels return to their places.
    main.lblTextNum.SetCaption("Text Area =");
    EXPECT_EQ(main.lblCurPos.Left(), 5580);

    dialogs.Answer(vb::vbNo);  // not saving the changed proposal, if asked
    main.mnuFileNew.DoClick();
    EXPECT_EQ(main.lblPrinted.Caption(), "");
    vb::DialogResponder::Clear();
}

}  // namespace
