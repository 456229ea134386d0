// What the sales tax and deposit messages (document/tax_rate,
// document/companion_files) ask of the windows above: the main window's tax
// rate and Recalculate buttons, the sales tax window, and page 6's deposit
// box. Start-up (InstallSeams) fills these in; while one is missing that step
// is skipped.
#pragma once

#include <QString>
#include <functional>

#include "shared/seam.h"

struct TaxAndDepositWindows {
    // Sets the caption of the main window's tax rate button.
    StartUpSeam<void(const QString& caption)> setTaxRateCaption{"gTaxAndDepositWindows.setTaxRateCaption"};
    // Paints the main window's Recalculate button (a colour number).
    StartUpSeam<void(long colour)> setRecalculateColor{"gTaxAndDepositWindows.setRecalculateColor"};
    // Whether the sales tax window is loaded (gTaxFormLoaded).
    StartUpSeam<bool()> taxWindowLoaded{"gTaxAndDepositWindows.taxWindowLoaded"};
    // Shows the sales tax window, modal or modeless.
    StartUpSeam<void(bool modal)> showTaxWindow{"gTaxAndDepositWindows.showTaxWindow"};
    // Puts the deposits' total into page 6's deposit box.
    StartUpSeam<void(double total)> showDepositTotal{"gTaxAndDepositWindows.showDepositTotal"};
};
extern TaxAndDepositWindows gTaxAndDepositWindows;
