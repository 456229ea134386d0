/*
 * Holds the printer and font facts in one vb::ProgramState struct and exposes each field as a
 * global reference. The reset returns them to an empty font list with no printer known and zero
 * offsets.
 */
#include "shared/printer_state.h"
#include "platform/program_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct PrinterState {
    QStringList fontNames{};
    // -1 with an empty list, so a loop from 0 to gFontLast runs no times until a build fills the
    // names.
    int fontLast = -1;
    bool preferredFontFound = false;
    bool fontsLoaded = false;
    bool printerAvailable = false;
    bool noPrinter = false;
    double printerOffsetX = 0;
    double printerOffsetY = 0;
    bool operator==(const PrinterState&) const = default;
};
PrinterState& ThePrinterState() { return vb::ProgramState<PrinterState>(); }

}  // namespace

QStringList& gFontNames = ThePrinterState().fontNames;
int& gFontLast = ThePrinterState().fontLast;
bool& gPreferredFontFound = ThePrinterState().preferredFontFound;
bool& gFontsLoaded = ThePrinterState().fontsLoaded;
bool& gPrinterAvailable = ThePrinterState().printerAvailable;
bool& gNoPrinter = ThePrinterState().noPrinter;
double& gPrinterOffsetX = ThePrinterState().printerOffsetX;
double& gPrinterOffsetY = ThePrinterState().printerOffsetY;
