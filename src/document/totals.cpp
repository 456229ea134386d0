/*
 * Works out the proposal's totals and shows them on page 6 and its client copy. UpdateTotals adds
 * the per-page sums kept in gPageSubTotals and gPageTaxable. RecalculateTotals sums every
 * "Amou"-tagged text area of pages 0 to 4 again, skipping non-numeric text and leaving areas with
 * a visible no-tax image out of the taxable sum. Both add tax at gTaxRate percent, pass every sum
 * through Checked, show the running sub-total and reset the Recalculate button's colour.
 * FindHighestPage and ShowDepositTotal serve the page count and the deposit box.
 */
#include "document/totals.h"

#include <cmath>

#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "shared/page_data.h"
#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/preferences.h"
#include "storage/sales_tax.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Money(double value) { return vb::Format(value, kTotalsPattern); }

// A sum that left the range of numbers is an overflow, as it would be in the
// sums' own type.
double Checked(double value)
{
    // An infinite or NaN result raises the overflow error; UpdateTotals shows it in its message,
    // while RecalculateTotals lets it reach its caller.
    if (!std::isfinite(value))
        vb::Raise(vb::errOverflow);
    return value;
}

void CopyTotalsToClientCopy()
{
    frmP6& page6 = vb::Instance<frmP6>();
    frmP6_1& copy = vb::Instance<frmP6_1>();
    // Areas 0 to kPage6LastArea are copied, so the client copy matches page 6 box for box.
    for (int i = 0; i <= kPage6LastArea; ++i)
        copy.txt(i).SetText(page6.txt(i).Text());
}

void ShowTotalsCurrent()
{
    MainWindow().cmdReCalc.SetBackColor(kButtonFaceColor);
}

// Clears gNoAutoRecalc however the recalculation ends, so an error can't
// leave page 6's change handling switched off.
struct NoAutoRecalcScope {
    NoAutoRecalcScope() { gNoAutoRecalc = true; }
    ~NoAutoRecalcScope() { gNoAutoRecalc = false; }
};

}  // namespace

void ShowRunningSubTotal(double subTotal)
{
    MainWindow().lblTotal.SetCaption(QStringLiteral("Running Sub-Total = ") + gCurrencySymbol
                                                 + QStringLiteral(" ") + Money(subTotal));
}

void UpdateTotals()
{
    // With totals hidden only the deposit boxes (area 4 of page 6 and of its copy) are refreshed,
    // and no sum is computed.
    if (gHideTotals) {
        vb::Instance<frmP6>().txt(4).SetText(Money(gDeposit));
        vb::Instance<frmP6_1>().txt(4).SetText(Money(gDeposit));
        return;
    }
    vb::TryCatch(
        [] {
            gSubTotal = 0;
            for (int p = 0; p <= 4; ++p)
                gSubTotal = Checked(gSubTotal + gPageSubTotals[p]);
            gTaxableSubTotal = 0;
            for (int p = 0; p <= 4; ++p)
                gTaxableSubTotal = Checked(gTaxableSubTotal + gPageTaxable[p]);
            // The rate is a percentage: 7.5 on a taxable 200 gives 200 × 0.075 = 15.
            gSalesTax = Checked(gTaxableSubTotal * (gTaxRate * 0.01));
            gTotal = Checked(gSubTotal + gSalesTax);
            gRunningTotal = gTotal;

            frmP6& page6 = vb::Instance<frmP6>();
            page6.txt(0).SetText(Money(gSubTotal));
            page6.txt(1).SetText(Money(gTaxableSubTotal));
            page6.txt(2).SetText(Money(gSalesTax));
            page6.txt(3).SetText(Money(gTotal));
            // A total of 215 less a deposit of 50 gives a balance of 165; the deposit box itself
            // is not written here.
            gBalance = Checked(gTotal - gDeposit);
            page6.txt(5).SetText(Money(gBalance));
            CopyTotalsToClientCopy();
            ShowRunningSubTotal(gSubTotal);
            ShowTotalsCurrent();
            // Only a run that got through every sum clears gLineComputing; an error leaves it as
            // it was.
            gLineComputing = false;
        },
        [] {
            vb::MsgBox(QStringLiteral("Error encountered while recalculating totals.") + kCrLf
                           + QStringLiteral("Error Number: ") + QString::number(vb::Err().Number) + kCrLf
                           + QStringLiteral("Error Description: ") + vb::Err().Description,
                       vb::vbOKOnly);
        });
}

void RecalculateTotals()
{
    if (gHideTotals)
        return;
    // Page 6's change handling stays off while the boxes below are written and comes back on at
    // every exit, a raised overflow included.
    NoAutoRecalcScope silence;

    double subTotal = 0;
    double taxable = 0;
    for (int p = 0; p <= 4; ++p) {
        PageWindow& page = PageWindowOf(p);
        // Indexes up to UBound may have no control, hence Exists; only areas whose Tag starts with
        // "Amou" hold amounts.
        for (int i = 0; i <= page.txt.UBound(); ++i) {
            if (!page.txt.Exists(i) || !page.txt(i).Tag().startsWith(QStringLiteral("Amou")))
                continue;
            const QString text = vb::Trim(page.txt(i).Text());
            if (!vb::IsNumeric(text))
                continue;
            const double amount = vb::CDbl(text);
            subTotal = Checked(subTotal + amount);
            // An area with no no-tax image at its index counts as taxable.
            const bool exempt = page.imgNoTax.Exists(i) && page.imgNoTax(i).Visible();
            if (!exempt)
                taxable = Checked(taxable + amount);
        }
    }
    gSubTotal = subTotal;
    gTaxableSubTotal = taxable;
    gSalesTax = Checked((gTaxRate * 0.01) * gTaxableSubTotal);
    gTotal = Checked(gSubTotal + gSalesTax);
    gCheckTotal = gTotal;

    frmP6& page6 = vb::Instance<frmP6>();
    // A zero sub-total with no deposit shows 0.00 in every box, and gBalance keeps its old value.
    if (gSubTotal != 0) {
        page6.txt(0).SetText(Money(gSubTotal));
        page6.txt(1).SetText(Money(gTaxableSubTotal));
        page6.txt(2).SetText(Money(gSalesTax));
        page6.txt(3).SetText(Money(gTotal));
        gBalance = Checked(gTotal - gDeposit);
        page6.txt(4).SetText(Money(gDeposit));
        page6.txt(5).SetText(Money(gBalance));
    } else if (gDeposit == 0) {
        for (int i = 0; i <= kPage6LastArea; ++i)
            page6.txt(i).SetText(QStringLiteral("0.00"));
    }
    // A deposit without any amount leaves the boxes as they are.
    CopyTotalsToClientCopy();

    gLineComputing = false;
    ShowTotalsCurrent();
    ShowRunningSubTotal(gSubTotal);
}

void FindHighestPage()
{
    // Scans from page 4 down, so the highest page with non-blank text in its areas up to the tag's
    // highest index decides: text on page 2 gives gPageCount 4. With no text anywhere, gPageCount
    // keeps its value.
    for (int p = 4; p >= 0; --p) {
        const int last = WindowTagHighestIndex(PageWindowOf(p).Tag());
        const std::span<QString> texts = PageTexts(p);
        for (int i = 0; i <= last && i < static_cast<int>(texts.size()); ++i) {
            if (!vb::Trim(texts[static_cast<size_t>(i)]).isEmpty()) {
                gPageCount = p + 2;
                return;
            }
        }
    }
}

void ShowDepositTotal(double total)
{
    constexpr int kDepositArea = 4;
    const size_t e = static_cast<size_t>(kDepositArea);
    // The saved deposit as an amount: blank is none.
    const QString saved = vb::Trim(gPage6SavedTexts[e]);
    // Compares as formatted money, so a total of 50 matches a saved "50.00"; saved non-numeric
    // text never matches.
    const bool sameAmount = (saved.isEmpty() || vb::IsNumeric(saved))
                            && Money(saved.isEmpty() ? 0 : vb::CDbl(saved)) == Money(total);
    // The box takes the plain number, not the money pattern.
    vb::Instance<frmP6>().txt(kDepositArea).SetText(vb::CStrNum(total));
    // Only an unchanged amount copies the current deposit text into the saved texts; a new amount
    // leaves the two differing.
    if (sameAmount)
        gPage6SavedTexts[e] = gPage6Texts[e];
}
