/*
 * Reads the sales tax rate at start-up and saves a new one, with the messages around each.
 * GetTaxRate loads gTaxRateText and gTaxRate from the rate file. When the rate is 0 and the user
 * agrees to change it, or the file cannot be found, it turns to the sales tax window. SaveTaxRate
 * writes gTaxRateText only with ReplaceFileAsRead's consent and then refreshes the tax rate
 * caption. Each window step goes through gTaxAndDepositWindows and is skipped while its seam is
 * empty.
 */
#include "document/tax_rate.h"

#include <cmath>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "shared/error_report.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "storage/sales_tax.h"
#include "document/save_consent.h"
#include "document/tax_deposit_links.h"

void GetTaxRate()
{
    vb::TryCatch(
        [] {
            // A rate file that cannot be found leaves the rate blank.
            gTaxRateText = QStringLiteral("     ");
            gTaxRateText = ReadTaxRateFile();
            if (LeadingNumber(gTaxRateText) == 0) {
                const int answer =
                    vb::MsgBox(QStringLiteral("The current sales tax rate is 0%. Do you want to change it now?"),
                               vb::vbYesNo, QStringLiteral("Sales Tax Rate is 0.0%"));
                if (answer == vb::vbYes) {
                    // Yes keeps gTaxRate at 0 and opens the modal sales tax window; the return
                    // skips the rate conversion and caption below.
                    gTaxRateText = QStringLiteral("0.00 ");
                    gTaxRate = 0;
                    if (gTaxAndDepositWindows.showTaxWindow)
                        gTaxAndDepositWindows.showTaxWindow(true);
                    return;
                }
            }
            // Reached on No or on a non-zero rate: the text is converted and the caption set.
            gTaxRate = TaxRateOfText(gTaxRateText);
            if (gTaxAndDepositWindows.setTaxRateCaption)
                gTaxAndDepositWindows.setTaxRateCaption(TaxRateCaption());
        },
        [] {
            // A missing file opens the sales tax window modeless, and only when it is not loaded
            // already; any other error is reported.
            if (vb::Err().Number == vb::errFileNotFound) {
                const bool loaded = gTaxAndDepositWindows.taxWindowLoaded && gTaxAndDepositWindows.taxWindowLoaded();
                if (!loaded && gTaxAndDepositWindows.showTaxWindow)
                    gTaxAndDepositWindows.showTaxWindow(false);
                return;
            }
            ShowProgramError(QStringLiteral("GetTaxRate"));
        });
}

bool SaveTaxRate()
{
    bool written = false;
    RunReported(QStringLiteral("SaveTaxRate"), [&] {
        // The window showed the rate read from the file: a rate another
        // computer saved since, or the file of a proposals folder set up
        // since, is asked about before it is replaced.
        written = ReplaceFileAsRead(TaxRateFileAsRead(), gProposalsFolder, SalesTaxFile,
                                    [] { WriteTaxRateFile(gTaxRateText); });
        if (!written) return;
        vb::MsgBox(QStringLiteral("New Sales Tax Rate is ")
                   + vb::Format(vb::Trim(gTaxRateText), QStringLiteral("##.00")) + QStringLiteral(" %."));
        if (gTaxAndDepositWindows.setTaxRateCaption)
            gTaxAndDepositWindows.setTaxRateCaption(TaxRateCaption());
        // Rounding to cents means a balance under half a cent counts as no totals: 0.004 gives
        // llround(0.4) = 0 and no request to recalculate.
        if (std::llround(gBalance * 100) != 0) {
            if (gTaxAndDepositWindows.setRecalculateColor)
                gTaxAndDepositWindows.setRecalculateColor(vb::vbRed);
            vb::MsgBox(QStringLiteral("Please click Recalculate to update the totals."));
        }
    });
    return written;
}
