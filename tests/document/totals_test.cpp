// The running and the full totals, seen where the user sees them: page 6's
// six boxes, the client's copy, the status bar and the Recalculate button.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "support/main_window_fixture.h"
#include "document/totals.h"

namespace {

using testing_support::OpenedMainWindowFixture;

// Used only as a colour different from kButtonFaceColor, so the tests can see whether a call
// resets the Recalculate button.
constexpr long kRed = 0x0000FF;

class TotalsTest : public OpenedMainWindowFixture {
protected:
    // Boxes 0 to 5 are sub-total, taxable, tax, total, deposit and balance.
    static std::array<QString, 6> Page6Boxes()
    {
        std::array<QString, 6> t;
        for (int i = 0; i < 6; ++i)
            t[static_cast<size_t>(i)] = Page6().txt(i).Text();
        return t;
    }
    static std::array<QString, 6> CopyBoxes()
    {
        std::array<QString, 6> t;
        for (int i = 0; i < 6; ++i)
            t[static_cast<size_t>(i)] = Page6Copy().txt(i).Text();
        return t;
    }
    // Writes the same text to both pages, so any box still holding it afterwards was not written.
    static void FillPage6(const QString& text)
    {
        for (int i = 0; i < 6; ++i) {
            Page6().txt(i).SetText(text);
            Page6Copy().txt(i).SetText(text);
        }
    }
};

struct RunningCase {
    const char* name;
    double rate;
    // Per-page sums for the five item pages; a missing element is zero.
    std::array<double, 5> sub;
    std::array<double, 5> taxable;
    double deposit;
    std::array<const char*, 4> boxes;  // sub-total, taxable, tax, total
    const char* balance;
};

TEST_F(TotalsTest, RunningTotalsFromThePageSums)
{
    // First case: tax is 7.5% of the taxable 100, giving 7.50, and the total is 120 + 7.50 =
    // 127.50, less the deposit of 50, leaving 77.50. Fourth case: 8.25% of 90.90 is 7.49925, shown
    // as 7.50.
    const RunningCase cases[] = {
        {"tax on the taxable part only", 7.5, {100, 20}, {100, 0}, 50, {"120.00", "100.00", "7.50", "127.50"}, "77.50"},
        {"thousands are grouped", 0, {1234.5}, {1234.5}, 0, {"1,234.50", "1,234.50", "0.00", "1,234.50"}, "1,234.50"},
        {"a deposit above the total", 0, {0, 0, 0, 0, 25}, {0, 0, 0, 0, 25}, 50, {"25.00", "25.00", "0.00", "25.00"},
         "-25.00"},
        {"all five pages, exempt parts, cents rounded", 8.25, {10.10, 20.20, 30.30, 40.40, 50.50},
         {10.10, 0, 30.30, 0, 50.50}, 100, {"151.50", "90.90", "7.50", "159.00"}, "59.00"},
        {"an empty proposal", 6, {}, {}, 0, {"0.00", "0.00", "0.00", "0.00"}, "0.00"},
    };
    for (const RunningCase& c : cases) {
        SCOPED_TRACE(c.name);
        gTaxRate = c.rate;
        gPageSubTotals = c.sub;
        gPageTaxable = c.taxable;
        gDeposit = c.deposit;
        FillPage6(QStringLiteral("keep"));
        // The red button and the set flag let the test see that UpdateTotals resets both.
        Main().cmdReCalc.SetBackColor(kRed);
        gLineComputing = true;

        UpdateTotals();

        const std::array<QString, 6> boxes = Page6Boxes();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(boxes[static_cast<size_t>(i)], QString::fromLatin1(c.boxes[static_cast<size_t>(i)])) << "box " << i;
        EXPECT_EQ(boxes[4], QStringLiteral("keep")) << "the deposit box is not written";
        EXPECT_EQ(boxes[5], QString::fromLatin1(c.balance));
        EXPECT_EQ(CopyBoxes(), boxes);
        EXPECT_EQ(Main().lblTotal.Caption(), QStringLiteral("Running Sub-Total = $ ") + QString::fromLatin1(c.boxes[0]));
        EXPECT_EQ(Main().cmdReCalc.BackColor(), kButtonFaceColor);
        EXPECT_FALSE(gLineComputing);
        // The running total equals gTotal, and the balance is that total less the deposit.
        EXPECT_DOUBLE_EQ(gRunningTotal, gTotal);
        EXPECT_NEAR(gBalance, gTotal - c.deposit, 1e-9);
    }
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(TotalsTest, HiddenTotalsWriteOnlyTheDepositBoxes)
{
    // With totals hidden, only the deposit is written, formatted to two places, and the button,
    // caption, flag and running total stay as set.
    gHideTotals = true;
    gPageSubTotals = {100};
    gPageTaxable = {100};
    gDeposit = 250;
    FillPage6(QStringLiteral("keep"));
    Main().cmdReCalc.SetBackColor(kRed);
    Main().lblTotal.SetCaption(QStringLiteral("as before"));
    gLineComputing = true;
    gRunningTotal = 12;

    UpdateTotals();

    EXPECT_EQ(Page6().txt(4).Text(), QStringLiteral("250.00"));
    EXPECT_EQ(Page6Copy().txt(4).Text(), QStringLiteral("250.00"));
    for (int i : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(Page6().txt(i).Text(), QStringLiteral("keep"));
        EXPECT_EQ(Page6Copy().txt(i).Text(), QStringLiteral("keep"));
    }
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kRed);
    EXPECT_EQ(Main().lblTotal.Caption(), QStringLiteral("as before"));
    EXPECT_TRUE(gLineComputing);
    EXPECT_EQ(gRunningTotal, 12);
}

TEST_F(TotalsTest, AnOverflowIsReportedAndTheButtonStaysRed)
{
    // The sum 2e308 is beyond the largest double, so UpdateTotals reports it as error 6 and leaves
    // the button, caption and flag untouched.
    gPageSubTotals = {1e308, 1e308};
    Main().cmdReCalc.SetBackColor(kRed);
    Main().lblTotal.SetCaption(QStringLiteral("as before"));
    gLineComputing = true;
    // Queues the reply to the one expected message box.
    dialogs.Answer(vb::vbOK);

    UpdateTotals();

    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, QStringLiteral("Error encountered while recalculating totals.\r\n"
                                                         "Error Number: 6\r\nError Description: Overflow"));
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Ambrovel"));
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kRed);
    EXPECT_EQ(Main().lblTotal.Caption(), QStringLiteral("as before"));
    EXPECT_TRUE(gLineComputing);
}

// An amount box's text as the user left it, and whether its tax-exempt mark shows.
struct Amount {
    int page;  // 1 to 5
    // The box's index on its page.
    int area;
    const char* text;
    bool exempt;
};

// Page 1 is the frmP1 window, and pages 2 to 5 come from ItemPageWindow.
PageWindow& PageNumber(int number)
{
    if (number == 1)
        return vb::Instance<frmP1>();
    return ItemPageWindow(number);
}

struct FullCase {
    const char* name;
    double rate;
    std::vector<Amount> amounts;
    double deposit;
    std::array<const char*, 6> boxes;  // nullptr: the box keeps its text
    double subTotal;
    double taxable;
};

TEST_F(TotalsTest, FullRecalculationReadsTheAmountBoxes)
{
    // First case: 100 + 20 + 1,000.50 gives 1,120.50, and the exempt 1,000.50 leaves 120 taxable,
    // at 7.5% giving 9.00. Second case: area 0 holds a row text, and only " 12.25 " counts; 10%
    // tax is 1.225, shown as 1.23, and 13.475 less 2.25 is shown as 11.23. The last case writes
    // nothing, unlike the third, because its deposit is not zero.
    const FullCase cases[] = {
        {"amounts on three pages, one exempt",
         7.5,
         {{1, 20, "100.00", false}, {2, 33, "20", false}, {5, 65, "1,000.50", true}},
         0,
         {"1,120.50", "120.00", "9.00", "1,129.50", "0.00", "1,129.50"},
         1120.5,
         120},
        {"letters, blanks and row texts add nothing",
         10,
         {{1, 21, "abc", false}, {2, 40, "   ", false}, {3, 0, "150", false}, {4, 50, " 12.25 ", false}},
         2.25,
         {"12.25", "12.25", "1.23", "13.48", "2.25", "11.23"},
         12.25,
         12.25},
        {"no amounts and no deposit", 7.5, {}, 0, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, 0, 0},
        {"no amounts but a deposit", 7.5, {}, 100, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, 0, 0},
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every area box up to HighestArea inclusive is emptied, and its exempt mark hidden,
        // before each case.
        for (int number = 1; number <= 5; ++number) {
            PageWindow& page = PageNumber(number);
            for (int i = 0; i <= page.HighestArea(); ++i) {
                page.txt(i).SetText(QString());
                page.imgNoTax(i).SetVisible(false);
            }
        }
        for (const Amount& a : c.amounts) {
            PageNumber(a.page).txt(a.area).SetText(QString::fromLatin1(a.text));
            PageNumber(a.page).imgNoTax(a.area).SetVisible(a.exempt);
        }
        gTaxRate = c.rate;
        gDeposit = c.deposit;
        // A value the computation would not produce, used to show that the balance was left alone.
        gBalance = 42;
        FillPage6(QStringLiteral("keep"));
        Main().cmdReCalc.SetBackColor(kRed);
        gLineComputing = true;

        RecalculateTotals();

        for (int i = 0; i < 6; ++i) {
            const char* expected = c.boxes[static_cast<size_t>(i)];
            EXPECT_EQ(Page6().txt(i).Text(), expected ? QString::fromLatin1(expected) : QStringLiteral("keep"))
                << "box " << i;
        }
        EXPECT_EQ(CopyBoxes(), Page6Boxes());
        EXPECT_NEAR(gSubTotal, c.subTotal, 1e-9);
        EXPECT_NEAR(gTaxableSubTotal, c.taxable, 1e-9);
        // The full recalculation keeps its own control total, gCheckTotal, equal to gTotal.
        EXPECT_DOUBLE_EQ(gCheckTotal, gTotal);
        if (!c.boxes[5]) {
            EXPECT_EQ(gBalance, 42) << "the balance is left alone";
        }
        EXPECT_FALSE(gNoAutoRecalc);
        EXPECT_FALSE(gLineComputing);
        EXPECT_EQ(Main().cmdReCalc.BackColor(), kButtonFaceColor);
        EXPECT_EQ(Main().lblTotal.Caption(),
                  QStringLiteral("Running Sub-Total = $ ") + vb::Format(c.subTotal, QStringLiteral("##,##0.00")));
    }
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(TotalsTest, FullRecalculationDoesNothingWhileTotalsAreHidden)
{
    // While totals are hidden, RecalculateTotals changes no box, button, control total or
    // sub-total.
    gHideTotals = true;
    Page1().txt(20).SetText(QStringLiteral("100"));
    FillPage6(QStringLiteral("keep"));
    Main().cmdReCalc.SetBackColor(kRed);
    gCheckTotal = 3;

    RecalculateTotals();

    EXPECT_EQ(Page6Boxes()[0], QStringLiteral("keep"));
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kRed);
    EXPECT_EQ(gCheckTotal, 3);
    EXPECT_EQ(gSubTotal, 0);
}

// The box reading sets gCheckTotal to 80, and the page sums set gRunningTotal to 50; neither call
// overwrites the other's total.
TEST_F(TotalsTest, TheTwoComputationsKeepTheirOwnControlTotals)
{
    gTaxRate = 0;
    gPageSubTotals = {50};
    gPageTaxable = {50};
    Page1().txt(20).SetText(QStringLiteral("80"));
    RecalculateTotals();
    UpdateTotals();
    EXPECT_EQ(gCheckTotal, 80);
    EXPECT_EQ(gRunningTotal, 50);
}

TEST_F(TotalsTest, HighestPageInUse)
{
    // Page indexes run 0 to 5. The expected count is the highest index holding text plus 2, so it
    // can fall (6 to 4) or rise (3 to 6); with no text the count is kept.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> texts;  // page index, area
        int before;
        int expected;
    } cases[] = {
        {"text only on page 3", {{2, 10}}, 6, 4},
        {"text only on page 1", {{0, 29}}, 6, 2},
        {"text on pages 5 and 2", {{1, 0}, {4, 65}}, 3, 6},
        {"no text keeps the count", {}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Texts of spaces alone count as empty, while padded text such as "  Roses  " counts.
        for (int p = 0; p <= 5; ++p)
            for (QString& t : PageTexts(p))
                t = QString(120, u' ');
        for (const auto& [page, area] : c.texts)
            PageTexts(page)[static_cast<size_t>(area)] = QStringLiteral("  Roses  ");
        gPageCount = c.before;
        FindHighestPage();
        EXPECT_EQ(gPageCount, c.expected);
    }
}

}  // namespace
