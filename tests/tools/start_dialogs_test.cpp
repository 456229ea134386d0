// The sales tax, snap and auto-complete start windows: what they show on
// opening, the keys they take, and the values they set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/frmMain.h"
#include "shared/page_data.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "storage/sales_tax.h"
#include "support/program_fixture.h"
#include "tools/frmACStart.h"
#include "tools/frmSnap.h"
#include "tools/frmTax.h"

namespace {

using testing_support::ProgramFixture;

// The label puts the rate text, exactly as stored, in front of this tail, trailing spaces included
// ("7.50 " + tail).
const QString kLabelTail = QStringLiteral("%. You can change it by entering a new value in the text area below.");

class StartDialogsTest : public ProgramFixture {
protected:
    // Saves write to the program's Proposals folder. Every snap test starts from a step of 180
    // twips, which is 0.125 inch at 1440 twips per inch.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        MakeFolder("Proposals");
        gProposalsFolder = ProgramFolder() + "Proposals/";
        gSnapStep = 180;
    }
    // Types into a text box of a shown window as the user does.
    static void Type(vb::TextBox& box, const QString& keys)
    {
        // Keys are sent one at a time, so each box's key filter runs, and its beeps can be
        // counted, as it would for a user.
        for (QChar c : keys)
            QTest::keyClick(box.Widget(), c.toLatin1());
    }
    static void PressEnter(vb::TextBox& box) { QTest::keyClick(box.Widget(), Qt::Key_Return); }
    // Open shows the form's single instance and makes its window the active one before any keys
    // are sent.
    template <class F>
    F& Open()
    {
        F& f = vb::Instance<F>();
        f.Show();
        QApplication::setActiveWindow(f.WindowWidget());
        return f;
    }
};

// ---- Sales tax ---------------------------------------------------------------

TEST_F(StartDialogsTest, TaxWindowShowsTheStoredRateSelected)
{
    // The stored text "12.00" appears in the label and in the box, selected in full (5
    // characters), so typing replaces it.
    gTaxRateText = "12.00";
    frmTax& tax = Open<frmTax>();
    EXPECT_TRUE(gTaxFormLoaded);
    EXPECT_EQ(tax.Caption(), "Sales Tax Rate");
    EXPECT_EQ(tax.lblTaxRate.Caption(), "The Current Tax Rate is 12.00" + kLabelTail);
    EXPECT_EQ(tax.txtTaxRate.Text(), "12.00");
    EXPECT_EQ(tax.txtTaxRate.SelStart(), 0);
    EXPECT_EQ(tax.txtTaxRate.SelLength(), 5);
    tax.cmdCancel_Click();
    EXPECT_FALSE(gTaxFormLoaded);
}

TEST_F(StartDialogsTest, TaxWindowOpensEmptyOnAZeroRate)
{
    // Three spellings of a zero rate each open with an empty box, while the label still quotes the
    // stored text unchanged.
    for (const char* text : {".00  ", "     ", "0.00 "}) {
        gTaxRateText = QString::fromLatin1(text);
        frmTax& tax = Open<frmTax>();
        EXPECT_EQ(tax.lblTaxRate.Caption(), "The Current Tax Rate is " + gTaxRateText + kLabelTail);
        EXPECT_EQ(tax.txtTaxRate.Text(), "") << text;
        tax.Unload();
    }
}

TEST_F(StartDialogsTest, TypingARateAndEnterSavesIt)
{
    gTaxRateText = ".00  ";
    frmTax& tax = Open<frmTax>();
    const int beeps = vb::BeepCount();
    // The letter, the comma and the percent sign are each refused with a beep, leaving "7.5".
    Type(tax.txtTaxRate, "7a,.5%");
    EXPECT_EQ(tax.txtTaxRate.Text(), "7.5");
    EXPECT_EQ(vb::BeepCount(), beeps + 3);  // a, comma and % refused
    dialogs.Answer(vb::vbOK);
    PressEnter(tax.txtTaxRate);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "New Sales Tax Rate is 7.50 %.");
    // A saved rate is kept as two decimals padded to five characters ("7.50 "), and the same five
    // characters go to SalesTax.txt. The main window's button shows the number without the padding
    // ("7.5").
    EXPECT_EQ(gTaxRateText, "7.50 ");
    EXPECT_EQ(gTaxRate, 7.5);
    EXPECT_EQ(ReadFile("Proposals/SalesTax.txt"), QByteArray("7.50 "));
    EXPECT_EQ(vb::Instance<frmMain>().cmdTaxRate.Caption(), "Tax Rate: 7.5 %");
    EXPECT_FALSE(gTaxFormLoaded);

    // The next opening shows the new rate.
    frmTax& again = Open<frmTax>();
    EXPECT_EQ(again.lblTaxRate.Caption(), "The Current Tax Rate is 7.50 " + kLabelTail);
    // A nonzero stored rate reopens as stored, trailing space and all; only a zero rate opens
    // empty.
    EXPECT_EQ(again.txtTaxRate.Text(), "7.50 ");
}

TEST_F(StartDialogsTest, RatesTooWideForFiveCharactersAreCut)
{
    frmTax& tax = Open<frmTax>();
    tax.txtTaxRate.SetText("123.45");
    dialogs.Answer(vb::vbOK);
    tax.cmdOK_Click();
    // "123.45" is six characters, so only the first five are kept, and the numeric rate follows
    // the cut text.
    EXPECT_EQ(gTaxRateText, "123.4");
    EXPECT_DOUBLE_EQ(gTaxRate, 123.4);
    EXPECT_EQ(ReadFile("Proposals/SalesTax.txt"), QByteArray("123.4"));
}

TEST_F(StartDialogsTest, EntriesThatAreNoRateAreRefusedAndNothingIsSaved)
{
    WriteFile("Proposals/SalesTax.txt", "6.00 ");
    gTaxRateText = "6.00 ";
    gTaxRate = 6;
    frmTax& tax = Open<frmTax>();
    // These entries are set directly, bypassing the key filter. Each gets the same message, and
    // the window stays open with rate text, number and file unchanged.
    for (const char* entry : {"", "   ", ".", "1.2.3", "..", "7%"}) {
        SCOPED_TRACE(entry);
        tax.txtTaxRate.SetText(QString::fromLatin1(entry));
        dialogs.Answer(vb::vbOK);
        tax.cmdOK_Click();
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].prompt, "Please enter the new tax rate as a number, for example 7.25.");
        EXPECT_TRUE(gTaxFormLoaded);
        EXPECT_EQ(gTaxRateText, "6.00 ");
        EXPECT_EQ(gTaxRate, 6);
        EXPECT_EQ(ReadFile("Proposals/SalesTax.txt"), QByteArray("6.00 "));
        vb::DialogResponder::Clear();
    }
}

TEST_F(StartDialogsTest, CancelLeavesRateFileAndButtonAlone)
{
    WriteFile("Proposals/SalesTax.txt", "6.00 ");
    gTaxRateText = "6.00 ";
    gTaxRate = 6;
    frmTax& tax = Open<frmTax>();
    Type(tax.txtTaxRate, "9");
    tax.cmdCancel.DoClick();
    EXPECT_FALSE(gTaxFormLoaded);
    EXPECT_EQ(gTaxRateText, "6.00 ");
    EXPECT_EQ(ReadFile("Proposals/SalesTax.txt"), QByteArray("6.00 "));
    // Cancel leaves the main button's caption as "Sales Tax Rate" rather than setting a "Tax
    // Rate:" caption.
    EXPECT_EQ(vb::Instance<frmMain>().cmdTaxRate.Caption(), "Sales Tax Rate");
}

// ---- Snap ------------------------------------------------------------------------

TEST_F(StartDialogsTest, SnapWindowShowsTheStepInInches)
{
    frmSnap& snap = Open<frmSnap>();
    EXPECT_EQ(snap.Caption(), "Snap Value");
    EXPECT_EQ(snap.txtSnap.Text(), "0.125");
    EXPECT_EQ(snap.txtSnap.SelLength(), 5);
    // There are five preset buttons, indices 0 to 4.
    EXPECT_EQ(snap.cmdSnap.UBound(), 4);
}

TEST_F(StartDialogsTest, PresetsSetTheirStepAndClose)
{
    // The presets run from 1/32 to 1/4 inch, at 1440 twips per inch. The step is reset to 1 each
    // time so every click's effect shows.
    const double twips[] = {45, 90, 180, 270, 360};
    const char* captions[] = {".03125", "0.0625", "0.125", "0.1875", "0.25"};
    for (int i = 0; i < 5; ++i) {
        gSnapStep = 1;
        frmSnap& snap = Open<frmSnap>();
        EXPECT_EQ(snap.cmdSnap(i).Caption(), captions[i]);
        // Moving the mouse over a preset sets its tooltip to that preset's value in twips.
        snap.cmdSnap(i).Events.MouseMove(i, 0, 0, 10, 10);
        EXPECT_EQ(snap.cmdSnap(i).Widget()->toolTip(), QString::number(twips[i]) + " Twips");
        snap.cmdSnap(i).DoClick();
        EXPECT_EQ(gSnapStep, twips[i]) << i;
        EXPECT_TRUE(snap.Unloaded());
    }
}

TEST_F(StartDialogsTest, TypedStepsAreTakenInInches)
{
    frmSnap& snap = Open<frmSnap>();
    snap.txtSnap.SetText("");
    Type(snap.txtSnap, "0.5");
    PressEnter(snap.txtSnap);
    // 0.5 inch × 1440 gives 720 twips, and Enter stores it and closes the window.
    EXPECT_EQ(gSnapStep, 720);
    EXPECT_TRUE(snap.Unloaded());
}

TEST_F(StartDialogsTest, StepsThatAreNoNumberOrTooSmallAreRefused)
{
    const struct {
        const char* entry;
        const char* message;
    } cases[] = {
        {"abc", "Not a Number"},
        {"", "Not a Number"},
        {"0", "The snap value must be at least 0.01 inch."},
        {"-0.25", "The snap value must be at least 0.01 inch."},
        {"0.001", "The snap value must be at least 0.01 inch."},
    };
    frmSnap& snap = Open<frmSnap>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        snap.txtSnap.SetText(QString::fromLatin1(c.entry));
        dialogs.Answer(vb::vbOK);
        PressEnter(snap.txtSnap);
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].prompt, c.message);
        EXPECT_EQ(gSnapStep, 180);
        EXPECT_TRUE(snap.IsLoaded());
        vb::DialogResponder::Clear();
    }
    snap.txtSnap.SetText("0.01");
    snap.cmdOK_Click();
    // 0.01 is the smallest value accepted: 0.01 × 1440 = 14.4 twips.
    EXPECT_FLOAT_EQ(gSnapStep, 14.4f);
}

TEST_F(StartDialogsTest, SnapCancelKeepsTheStep)
{
    frmSnap& snap = Open<frmSnap>();
    snap.txtSnap.SetText("0.25");
    // Cancel drops the typed 0.25 and closes the window.
    snap.cmdCancel.DoClick();
    EXPECT_EQ(gSnapStep, 180);
    EXPECT_TRUE(snap.Unloaded());
}

// ---- Auto-complete start ------------------------------------------------------------

TEST_F(StartDialogsTest, AutoCompleteWindowShowsTheCurrentStart)
{
    const struct {
        int start;
        int chosen;  // the option chosen on opening
        const char* entry;
    } cases[] = {{0, 0, ""}, {1, 1, ""}, {2, 2, ""}, {3, 3, ""}, {5, 0, "5"}, {-1, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        gAutoCompleteStart = c.start;
        frmACStart& ac = Open<frmACStart>();
        EXPECT_EQ(ac.Caption(), "Auto Complete Start Position");
        ASSERT_EQ(ac.optACStart.UBound(), 3);
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(ac.optACStart(i).Value(), i == c.chosen) << i;
        EXPECT_EQ(ac.txtACStart.Text(), c.entry);
        ac.Unload();
    }
}

TEST_F(StartDialogsTest, TheChosenOptionOrTheTypedValueIsStored)
{
    gAutoCompleteStart = 0;
    frmACStart& ac = Open<frmACStart>();
    // Option 2 is the "3rd Character", so option i stands for character i + 1.
    EXPECT_EQ(ac.optACStart(2).Caption(), "3rd Character");
    ac.optACStart(2).SetValue(true);
    ac.cmdOK.DoClick();
    EXPECT_EQ(gAutoCompleteStart, 2);
    EXPECT_TRUE(ac.Unloaded());

    frmACStart& typed = Open<frmACStart>();
    EXPECT_TRUE(typed.optACStart(2).Value());
    const int beeps = vb::BeepCount();
    // Only digits get through, and unlike the tax box the refused keys make no beep.
    Type(typed.txtACStart, "x5-");
    EXPECT_EQ(typed.txtACStart.Text(), "5");
    EXPECT_EQ(vb::BeepCount(), beeps);  // refused silently
    PressEnter(typed.txtACStart);
    EXPECT_EQ(gAutoCompleteStart, 5);  // the typed value wins over the option
    EXPECT_TRUE(typed.Unloaded());

    frmACStart& big = Open<frmACStart>();
    // The start of 5 lies beyond the four options, so the box shows it again on opening.
    EXPECT_EQ(big.txtACStart.Text(), "5");
    big.txtACStart.SetText("999999");
    big.cmdOK_Click();
    // A typed value above kMaxAutoCompleteStart is stored as that maximum.
    EXPECT_EQ(gAutoCompleteStart, kMaxAutoCompleteStart);
}

}  // namespace
