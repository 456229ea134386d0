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

namespace {

struct Figures {
    double first = 0, median = 0, worst = 0;
};

Figures Measure(int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    Figures f;
    f.first = times.front();
    std::vector<double> rest(times.begin() + 1, times.end());
    std::sort(rest.begin(), rest.end());
    f.median = rest[rest.size() / 2];
    f.worst = rest.back();
    return f;
}

void Report(const char* what, const Figures& f)
{
    std::printf("%-34s first %8.3f ms   median %8.3f ms   worst %8.3f ms\n", what, f.first, f.median, f.worst);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallSeams();
    // Any box would wait for a user who is not there: answer each at once.
    vb::DialogResponder::Install();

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
    if (!gPrefsLoaded || !vb::DialogResponder::Asked().empty()) {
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
