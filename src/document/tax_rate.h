// The sales tax rate as the user meets it: read at start-up (asking about a
// rate of 0) and saved from the sales tax window, with what is said about it.
// The rate file itself is storage/sales_tax.h's.
#pragma once

// Reads the rate (ReadTaxRateFile, creating an empty file when there is
// none), asks about a rate of 0 and sets the main window's tax rate button.
// Errors are reported as "GetTaxRate"; a rate file that cannot be found shows
// the sales tax window instead.
void GetTaxRate();

// Writes gTaxRateText as the rate file, confirms the new rate, sets the tax
// rate button and asks for a recalculation when totals exist. A file that no
// longer holds the rate read (another computer's save, another proposals
// folder's file) is asked about first ("File Changed on Another Computer",
// ReplaceFileAsRead in document/save_consent.h); No writes nothing. Errors
// are reported as "SaveTaxRate"; true when the file was written.
bool SaveTaxRate();
