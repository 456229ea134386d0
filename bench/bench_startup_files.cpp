// Measures the two slow steps of start-up that the splash screen waits for:
// reading the preferences file and building the font list. Prints the first
// run (cold caches) and the median and worst of further runs, in milliseconds.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "document/preference_reading.h"
#include "core/seams.h"
#include "shared/core_state.h"
#include "output/printer_fonts.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "storage/preferences.h"

#include "bench_start.h"
#include "bench_support.h"

using bench::Measure;
using bench::Report;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Any box would wait for a user who is not there: each is answered at
    // once, and none is expected.
    const int& unexpected = bench::StartProgram(bench::kNoDialogs);

    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    QDir().mkpath(folder + "Proposals");
    const QString shipped = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../dist/UserPreferences.txt";
    if (!QFile::copy(shipped, folder + "UserPreferences.txt")) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(shipped));
        return 1;
    }
    vb::SetAppPathForTesting(dir.path());
    gProgramFolder = folder;

    const int runs = 50;
    Report("GetUserPreferences", Measure(runs, [] { GetUserPreferences(); }));
    if (!gPrefsLoaded || unexpected != 0 || !vb::DialogResponder::Asked().empty()) {
        std::fprintf(stderr, "the preferences did not read cleanly\n");
        return 1;
    }
    std::printf("  (%d lines)\n", gPrefLast + 1);

    Report("LoadTheFonts (printer fonts)", Measure(runs, [] { LoadTheFonts(); }));
    std::printf("  (%d fonts from \"%s\")\n", gFontLast + 1, qPrintable(vb::ThePrinter().DeviceName()));

    vb::SetNoPrintersForTesting(true);
    Report("LoadTheFonts (screen fonts)", Measure(runs, [] { LoadTheFonts(); }));
    std::printf("  (%d fonts)\n", gFontLast + 1);
    return 0;
}
