// What reading and writing the settings files asks of the windows: the
// main window's tax rate and Recalculate buttons, the sales tax window, and
// page 6's deposit box. The files know no window; start-up (InstallSeams)
// fills these in, and while one is missing that step is skipped.
#pragma once

#include <QString>
#include <functional>

struct StorageServices {
    // Sets the caption of the main window's tax rate button.
    std::function<void(const QString& caption)> setTaxRateCaption;
    // Paints the main window's Recalculate button (a colour number).
    std::function<void(long colour)> setRecalculateColor;
    // Shows the sales tax window, modal or modeless.
    std::function<void(bool modal)> showTaxWindow;
    // Puts the deposits' total into page 6's deposit box.
    std::function<void(double total)> showDepositTotal;
};
extern StorageServices gStorageServices;
