// The main window's toolbar buttons that the settings files write, reachable
// from code that does not deal with windows.
#pragma once

#include <QString>

// Sets the caption of the tax rate button cmdTaxRate.
void SetTaxRateButtonCaption(const QString& caption);
// Paints the Recalculate button cmdReCalc (a colour number).
void SetRecalculateButtonColor(long colour);
