// Measures the main window: start-up and page switching.
//
//   bench_main_window [runs]          start-up: from starting the program's
//                                     process to the main window ready for
//                                     typing, the splash dismissed by a
//                                     scripted click as soon as it shows;
//                                     then page switches in a loaded window
//   bench_main_window --render DIR    starts once as the program does and
//                                     writes the screen with page 1, page 3
//                                     and page 6 shown (main_page1.png,
//                                     main_page3.png, main_page6.png) into DIR;
//                                     meant for a real display (xvfb-run)
//
// Each start-up run starts this program again as a separate process that
// does what the program's own main does (with a fresh program folder holding
// the starter preferences, a sales tax rate and some proposals) and reports
// when page 1 has the focus. Runs on any Qt platform; QT_QPA_PLATFORM=offscreen
// needs no display.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/resource.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shared/core_state.h"
#include "core/frmMain.h"
#include "core/seams.h"
#include "core/splash.h"
#include "core/startup.h"
#include "shared/document_state.h"
#include "document/page_switch.h"
#include "pages/frmP1.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/system.h"

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Copy(const QString& from, const QString& to)
{
    QFile::remove(to);
    QFile::copy(from, to);
}

// A program folder as a new user's installation leaves it, with a few proposals.
void PrepareProgramFolder(const QString& folder, const QString& starterFiles)
{
    QDir().mkpath(folder + QStringLiteral("/Proposals/Backup"));
    // The starter preferences, as they read after the first start.
    QFile starter(starterFiles + QStringLiteral("/UserPreferences.txt"));
    QFile prefs(folder + QStringLiteral("/UserPreferences.txt"));
    if (starter.open(QIODevice::ReadOnly) && prefs.open(QIODevice::WriteOnly))
        prefs.write(starter.readAll().replace("App First Instance:True", "App First Instance:False"));
    for (const QString& name : QDir(starterFiles + QStringLiteral("/Proposals")).entryList({QStringLiteral("*.fut")}, QDir::Files))
        Copy(starterFiles + QStringLiteral("/Proposals/") + name, folder + QStringLiteral("/Proposals/") + name);
    QFile tax(folder + QStringLiteral("/Proposals/SalesTax.txt"));
    if (tax.open(QIODevice::WriteOnly))
        tax.write("7.50 ");
    for (int i = 0; i < 40; ++i) {
        QFile f(folder + QStringLiteral("/Proposals/Client %1.qef").arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write(QDate(2021, 1, 1).addDays(i * 9).toString(QStringLiteral("M/d/yyyy")).toLatin1().leftJustified(25, ' ')
                    + QByteArray(20605, ' '));
    }
}

// The child: the program's own start, the splash clicked at its first frame.
int RunProgram(int argc, char** argv, const QString& folder)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    InstallSeams();
    const double appMs = sinceMain.nsecsElapsed() / 1e6;
    double splashMs = 0;
    double loadMs = 0;
    QApplication::setQuitOnLastWindowClosed(false);
    vb::SetAppTitle(QStringLiteral("Ambrovel"));
    vb::SetAppPathForTesting(folder);
    InstallUnhandledErrorReporter();
    // A dialog would wait for a user who is not there: answer it and say so.
    vb::DialogResponder::Install();
    vb::DialogResponder::SetUnexpectedHook([](const vb::AskedDialog& d) {
        std::fprintf(stderr, "dialog: %s | %s\n", qPrintable(d.title), qPrintable(d.prompt));
    });
    bool clicked = false;
    SetSplashFrameWaitForTesting([&](int) {
        if (clicked)
            return;
        clicked = true;
        splashMs = sinceMain.nsecsElapsed() / 1e6;
        vb::Instance<frmSplash>().Form_Click();
        loadMs = sinceMain.nsecsElapsed() / 1e6 - splashMs;
    });
    Main();
    QApplication::processEvents();
    const bool ready = vb::InstanceExists<frmMain>() && vb::Instance<frmMain>().Visible()
                       && vb::Instance<frmP1>().txt(0).HasFocus();
    std::printf(ready ? "READY %.0f %.0f %.0f %.0f\n" : "NOT READY\n", appMs, splashMs, loadMs,
                sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    std::_Exit(0);
}

// Starts as the program does, then shows pages and writes the screen.
int RenderScreens(int argc, char** argv, const QString& outDir, const QString& starterFiles)
{
    QApplication app(argc, argv);
    InstallSeams();
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    PrepareProgramFolder(folder.path(), starterFiles);
    vb::SetAppTitle(QStringLiteral("Ambrovel"));
    vb::SetAppPathForTesting(folder.path());
    InstallUnhandledErrorReporter();
    vb::DialogResponder::Install();
    vb::DialogResponder::SetUnexpectedHook([](const vb::AskedDialog& d) {
        std::fprintf(stderr, "dialog: %s | %s\n", qPrintable(d.title), qPrintable(d.prompt));
    });
    bool clicked = false;
    SetSplashFrameWaitForTesting([&clicked](int frame) {
        if (clicked)
            return;
        if (frame < 20) {
            // Let the splash be seen for a while first.
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 100)
                vb::DoEvents();
            return;
        }
        clicked = true;
        vb::Instance<frmSplash>().Form_Click();
    });
    Main();
    QDir().mkpath(outDir);
    const auto settle = [] {
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 400)
            vb::DoEvents();
    };
    const struct {
        int page;
        const char* file;
    } shots[] = {{0, "main_page1.png"}, {2, "main_page3.png"}, {5, "main_page6.png"}};
    for (const auto& s : shots) {
        UpdatePageButtons(s.page);
        settle();
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        const QString path = outDir + QLatin1Char('/') + QString::fromLatin1(s.file);
        if (!screen.save(path))
            return 1;
        std::printf("%s\n", qPrintable(path));
    }
    std::_Exit(0);
}

// Processor time (user and system) that the finished child processes used so far, ms.
double ChildrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double g_lastCpuMs = 0;

double MeasureStart(const QString& self, const QString& starterFiles)
{
    const double cpuBefore = ChildrenCpuMs();
    QTemporaryDir folder;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    PrepareProgramFolder(folder.path(), starterFiles);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    child.start(self, {QStringLiteral("--program"), folder.path()});
    QByteArray out;
    while (!out.contains('\n') && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(10000);
        out += child.readAllStandardOutput();
    }
    const double ms = t.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    g_lastCpuMs = ChildrenCpuMs() - cpuBefore;
    if (!out.startsWith("READY")) {
        std::printf("  the program did not get ready: %s\n", out.constData());
        return -1;
    }
    // Inside the program: the application object, the splash showing, the
    // main window's load, and all of main until ready.
    const QList<QByteArray> parts = out.trimmed().split(' ');
    if (parts.size() == 5)
        std::printf("  %4.0f ms (processor %3.0f ms): application %s ms, splash shown at %s ms, main window load %s ms, "
                    "ready at %s ms\n",
                    ms, g_lastCpuMs, parts[1].constData(), parts[2].constData(), parts[3].constData(),
                    parts[4].constData());
    return ms;
}

void MeasureSwitches(const QString& starterFiles, int runs)
{
    QTemporaryDir folder;
    PrepareProgramFolder(folder.path(), starterFiles);
    vb::SetAppPathForTesting(folder.path());
    vb::DialogResponder::Install();
    InitProgramGlobals();
    vb::Instance<frmMain>().Show();

    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        for (int page : {1, 2, 3, 4, 5, 6, 0}) {
            QElapsedTimer t;
            t.start();
            UpdatePageButtons(page);
            times.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::printf("page switch (%zu switches over pages 1 to 6 and the copy): fastest %.2f ms, median %.2f ms, "
                "slowest %.2f ms\n",
                times.size(), *std::min_element(times.begin(), times.end()), Median(times),
                *std::max_element(times.begin(), times.end()));
}

}  // namespace

int main(int argc, char** argv)
{
    const bool render = argc > 2 && QByteArray(argv[1]) == "--render";
    // The measurements run offscreen unless told otherwise; pictures need a display.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() && !render)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && QByteArray(argv[1]) == "--program")
        return RunProgram(argc, argv, QString::fromLocal8Bit(argv[2]));
    // The starter files: the source tree's dist/ beside the build folder, or
    // the copy the build put beside the executables.
    const QString exeDir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    QString starterFiles = exeDir + QStringLiteral("/../dist");
    if (!QFile::exists(starterFiles + QStringLiteral("/UserPreferences.txt")))
        starterFiles = exeDir;
    if (render)
        return RenderScreens(argc, argv, QString::fromLocal8Bit(argv[2]), starterFiles);

    QApplication app(argc, argv);
    InstallSeams();
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    const QString self = QApplication::applicationFilePath();

    std::vector<double> starts;
    std::vector<double> cpu;
    for (int r = 0; r < runs; ++r) {
        const double ms = MeasureStart(self, starterFiles);
        if (ms < 0)
            return 1;
        starts.push_back(ms);
        cpu.push_back(g_lastCpuMs);
    }
    std::printf("start-up to a main window ready for typing (%d runs): fastest %.0f ms, median %.0f ms, "
                "slowest %.0f ms\n",
                runs, *std::min_element(starts.begin(), starts.end()), Median(starts),
                *std::max_element(starts.begin(), starts.end()));
    std::printf("  processor time of a start (the whole process, to its end): median %.0f ms\n", Median(cpu));
    MeasureSwitches(starterFiles, std::max(3, runs));
    // The windows are not taken down one by one at the end; the process just ends.
    std::fflush(stdout);
    std::_Exit(0);
}
