// A short proposal typed from start to end as a new user types it, with real
// key events only: the client fields, a dozen priced rows on pages 1 and 2
// (one completed from the terms, one with a quantity and a unit amount, one
// tax-exempt), and a deposit on page 6; then the exact page texts, amounts
// and totals.
#include <gtest/gtest.h>

#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "pages/packing.h"
#include "platform/ansi.h"
#include "platform/vbstrings.h"
#include "shared/preference_targets.h"
#include "support/typing_fixture.h"
#include "document/terms_reading.h"

using testing_support::TypingFixture;

namespace {

class TypingProposalTest : public TypingFixture {
protected:
    void BeforeOpening() override
    {
        WriteFile("Proposals/Default Terms.fut", "Wedding Arch\r\nWhite Roses[45.00]");
    }
    // Types into the focused area and leaves it with Enter.
    void Field(const QString& text)
    {
        Type(text);
        Key(Qt::Key_Return);
    }
    // A row's text and its amount, each left with Enter.
    void Row(const QString& text, const QString& amount)
    {
        Field(text);
        Field(amount);
    }
};

TEST_F(TypingProposalTest, AProposalTypedFromTheKeyboardGivesItsTextsAmountsAndTotals)
{
    gFUTFile = "Default Terms.fut";
    ReadFrequentlyUsedTerms();
    frmP1& p1 = Page1();
    ItemPage& p2 = ItemPageNumber(2);
    ASSERT_EQ(Focused(), &p1.txt(0));

    // Client fields, from the event date down to the venue's address.
    Type("6/14/2025");
    QTest::mouseDClick(p1.txt(0).Widget(), Qt::LeftButton);
    Key(Qt::Key_Return);
    Field("5:30 pm");
    Field("Jordan Avery");
    Field("12 Maple Street");
    Field("Springfield, IL 62704");
    Field("2175550100");
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    Field("Rosewood Manor");
    Field("400 Garden Lane");
    ASSERT_EQ(Focused(), &p1.txt(10));

    // Page 1's rows.
    Row("Bridal bouquet", "185");
    Row("Bridesmaid bouquets", "240");
    Row("Boutonnieres", "96.5");
    // A row with a quantity and a unit amount.
    Key(Qt::Key_F8);
    Type("12");
    Key(Qt::Key_Tab);
    Field("Table centrepieces");
    Field("8.5");
    EXPECT_EQ(p1.txt(23).Text(), "102.00");
    Key(Qt::Key_Return);
    // A tax-exempt amount (its mark set as the tax-exempt command sets it).
    p1.imgNoTax(24).SetVisible(true);
    Row("Delivery and setup", "75");
    // A row completed from the terms; Enter takes the term's price along.
    Type("Whit");
    EXPECT_EQ(p1.txt(15).Text(), "White Roses");
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), &p1.txt(25));
    Key(Qt::Key_Return);
    // On through the empty rows to page 2.
    for (int i = 0; i < 8; ++i)
        Key(Qt::Key_Return);
    ASSERT_EQ(Focused(), &p2.txt(0));
    ASSERT_EQ(Main().ActiveForm(), &p2);

    Row("Ceremony arch flowers", "350");
    Row("Aisle petals", "60");
    Row("Reception centrepieces", "1,200");
    Row("Cake flowers", "45.25");
    Row("Corsages", "38");
    Row("Rental vases", "15");

    // Page 1.
    const char* page1[] = {"June 14, 2025", "5:30 pm", "Jordan Avery", "12 Maple Street",
                           "Springfield, IL 62704", "2175550100", "", "", "Rosewood Manor", "400 Garden Lane",
                           "Bridal bouquet", "Bridesmaid bouquets", "Boutonnieres", nullptr,
                           "Delivery and setup", "White Roses", "", "", "", "",
                           "185.00", "240.00", "96.50", "102.00", "75.00", "45.00", "", "", "", ""};
    for (int i = 0; i <= 29; ++i) {
        if (!page1[i])
            continue;
        EXPECT_EQ(p1.txt(i).Text(), page1[i]) << i;
        EXPECT_EQ(vb::Trim(gPage1Texts[i]), page1[i]) << i;  // untouched areas hold blanks
    }
    // The quantity row is stored packed with its quantity and unit amount.
    EXPECT_EQ(p1.txt(13).Text(), "Table centrepieces");
    EXPECT_EQ(p1.txtQty(13).Text(), "12");
    EXPECT_EQ(p1.txtAmt(13).Text(), "8.50");
    PackQtyAmtRows();
    EXPECT_EQ(vb::ToAnsi(gPage1Texts[13]), QByteArray("\xA5" "12\xA5" "Table centrepieces\xA7" "8.50"));

    // Page 2.
    const char* rows2[] = {"Ceremony arch flowers", "Aisle petals", "Reception centrepieces",
                           "Cake flowers", "Corsages", "Rental vases"};
    const char* amounts2[] = {"350.00", "60.00", "1,200.00", "45.25", "38.00", "15.00"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(gPage2Texts[k], rows2[k]) << k;
        EXPECT_EQ(gPage2Texts[k + 33], amounts2[k]) << k;
        EXPECT_TRUE(p2.lbl(k + 1).Visible()) << k;
    }
    for (int i = 6; i <= 32; ++i)
        EXPECT_EQ(vb::Trim(gPage2Texts[i]), "") << i;

    // Amounts and page sums.
    const double amounts1[] = {185, 240, 96.5, 102, 75, 45};
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(gItemAmounts[0][20 + k], amounts1[k]) << k;
    EXPECT_DOUBLE_EQ(gItemTaxable[0][24], 0);
    EXPECT_DOUBLE_EQ(gPageSubTotals[0], 743.5);
    EXPECT_DOUBLE_EQ(gPageTaxable[0], 668.5);
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 1708.25);
    EXPECT_DOUBLE_EQ(gPageTaxable[1], 1708.25);

    // Grand totals at 7.5 % on page 6, its copy and the status bar (the
    // backup copies' full recalculation has written the deposit as 0.00).
    const char* totals[] = {"2,451.75", "2,376.75", "178.26", "2,630.01", "0.00", "2,630.01"};
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(Page6().txt(i).Text(), totals[i]) << i;
        EXPECT_EQ(Page6Copy().txt(i).Text(), totals[i]) << i;
    }
    EXPECT_EQ(Main().lblTotal.Caption(), "Running Sub-Total = $ 2,451.75");
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kButtonFaceColor);

    // The deposit on page 6.
    Main().imgPage_Click(5);
    Page6().txt(4).SetFocus();
    Key(Qt::Key_Home);
    Key(Qt::Key_End, Qt::ShiftModifier);
    Field("500");
    EXPECT_EQ(Page6().txt(4).Text(), "500.00");
    EXPECT_EQ(Page6().txt(5).Text(), "2,130.01");
    EXPECT_EQ(Page6Copy().txt(5).Text(), "2,130.01");
    EXPECT_EQ(gPage6Texts[4], "500.00");

    // The full recalculation finds what the running totals show.
    RecalculateTotals();
    EXPECT_EQ(vb::Format(gCheckTotal, "0.00"), vb::Format(gRunningTotal, "0.00"));
    EXPECT_EQ(Page6().txt(3).Text(), "2,630.01");

    // The proposal was named by its client and backed up as it was typed.
    EXPECT_EQ(gProposalFileName, "Jordan Avery.qef");
    EXPECT_FALSE(ReadFile("Proposals/Backup/Jordan Avery.qef").isEmpty());
}

}  // namespace
