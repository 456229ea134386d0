#include "output/printer_fonts.h"
#include "platform/program_state.h"
#include "output/output_links.h"

#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/preferences.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The build of the font list under way. It yields to the event loop after
// every font, and a window opened meanwhile (the main window, from a click on
// the splash screen) may ask for the fonts again: that call carries on with
// this build instead of starting another, so every font is read once and the
// interrupted call returns quietly when it resumes.
struct FontBuild {
    bool active = false;
    bool fromScreen = false;
    bool prepared = false;  // gFontNames is sized for this build
    int next = 0;           // the next index to read
    int generation = 0;
    bool operator==(const FontBuild&) const = default;
};
// What this file keeps between calls, put back as a whole by the reset.
struct PrinterFontsState {
    FontBuild build{};
    int generations = 0;
    bool operator==(const PrinterFontsState&) const = default;
};
PrinterFontsState& ThePrinterFontsState() { return vb::ProgramState<PrinterFontsState>(); }

FontBuild& g_build = ThePrinterFontsState().build;
int& g_generations = ThePrinterFontsState().generations;

void PrepareList()
{
    int count;
    if (g_build.fromScreen) {
        gPrinterAvailable = false;
        count = vb::Screen::FontCount();
    } else {
        gPrinterAvailable = true;
        count = vb::ThePrinter().FontCount();  // 482 without a printer
    }
    gFontLast = count - 1;
    gFontNames = QStringList(std::max(count, 0));
    g_build.next = 0;
    g_build.prepared = true;
}

// Reads the remaining fonts. False when another call finished (or gave up)
// the build while this one yielded.
bool ReadFonts(int generation)
{
    while (g_build.next <= gFontLast) {
        vb::DoEvents();
        if (!g_build.active || g_build.generation != generation)
            return false;
        const int i = g_build.next++;
        gFontNames[i] = g_build.fromScreen ? vb::Screen::Fonts(i) : vb::ThePrinter().Fonts(i);
        if (gFontNames[i] == gDefaultFontName)
            gPreferredFontFound = true;
    }
    return true;
}

void FinishBuild()
{
    g_build.active = false;
    if (g_build.fromScreen) {
        gNoPrinter = true;
    } else if (!gFontsLoaded && gOutputServices.fontsLoaded) {
        gOutputServices.fontsLoaded();
    }
    gFontsLoaded = true;
}

void RunBuild()
{
    const int generation = g_build.generation;
    vb::TryCatch(
        [&] {
            if (!g_build.prepared)
                PrepareList();
            if (ReadFonts(generation))
                FinishBuild();
        },
        [&] {
            if (vb::Err().Number == vb::errPrinterError && !g_build.fromScreen) {
                g_build.fromScreen = true;
                g_build.prepared = false;
                vb::MsgBox(QStringLiteral("Default Printer could not be found. Loading screen fonts") + kCrLf
                           + QStringLiteral("instead. This could take 1 to 2 minutes... please wait."));
                if (g_build.active && g_build.generation == generation)
                    RunBuild();
                return;
            }
            g_build.active = false;
            gFontsLoaded = false;
            ShowProgramError(QStringLiteral("LoadTheFonts"));
        });
}

}  // namespace

void LoadTheFonts()
{
    if (g_build.active) {
        RunBuild();
        return;
    }
    g_build = FontBuild{};
    g_build.active = true;
    g_build.generation = ++g_generations;
    RunBuild();
}
