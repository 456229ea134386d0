// What a start costs when the proposals folder holds many save journals that
// fit no proposal (left by crashes on other computers, cut short, or made
// up), beside its anchor: the same start over a folder holding as many plain
// files that the program leaves alone.
//
//   bench_start_journals [runs [files]]      (defaults: 7 runs, 10,000 files)
//
// Each start runs in a process of its own (this program again, with --start):
// the program wired as at its start, the main window shown and loaded (the
// sweep of the program, proposals and backup folders, the report of the
// journals set aside, the seven pages), from just before Show to its return.
// The journals are written anew before each of their starts (the start
// removes them). Printed: the median and worst of each, and their ratio.
// QT_QPA_PLATFORM=offscreen needs no display.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_proposal.h"
#include "bench_start.h"
#include "bench_support.h"
#include "core/frmMain.h"

namespace {

// One start over the program folder `folder`: prints its time in ms.
int StartOnce(int argc, char** argv, const QString& folder)
{
    QApplication app(argc, argv);
    int& unexpected = bench::StartProgram(bench::kNoEventsFound);
    // The one box the journals' start shows is expected there.
    vb::DialogResponder::SetUnexpectedHook([&unexpected](const vb::AskedDialog& d) {
        if (d.prompt == QStringLiteral("No Events Found") || d.title == QStringLiteral("Save Journal Not Followed")) return;
        std::fprintf(stderr, "unexpected dialog: %s | %s\n", qPrintable(d.title), qPrintable(d.prompt));
        ++unexpected;
    });
    bench::SetUpProgramFolder(folder);
    QElapsedTimer timer;
    timer.start();
    vb::Instance<frmMain>().Show();
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%.3f\n", ms);
    return unexpected == 0 ? 0 : 1;
}

bool WriteFiles(const QString& folder, int count, const QString& nameFormat, const QByteArray& body)
{
    for (int i = 0; i < count; ++i) {
        QFile file(folder + nameFormat.arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size()) return false;
    }
    return true;
}

// Starts the program over `folder` in a process of its own; its time in ms,
// or a negative number when the start failed.
double TimedStart(const char* self, const QString& folder)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--start"), folder});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) return -1;
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--start") return StartOnce(1, argv, QString::fromLocal8Bit(argv[2]));
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
    const int files = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;

    QTemporaryDir root;
    const QString plain = root.path() + QStringLiteral("/plain/");
    const QString journals = root.path() + QStringLiteral("/journals/");
    for (const QString& folder : {plain, journals}) QDir().mkpath(folder + QStringLiteral("Proposals/Backup"));
    // The anchor: plain files of the folder the program neither lists nor sweeps.
    if (!WriteFiles(plain + QStringLiteral("Proposals/"), files, QStringLiteral("Scan %1.pdf"), QByteArray(64, 'x'))) return 1;

    std::vector<double> plainMs, journalMs;
    int failed = 0;
    for (int run = 0; run < runs; ++run) {
        const double a = TimedStart(argv[0], plain);
        // Journals of proposals that are not there, each one a line of junk.
        if (!WriteFiles(journals + QStringLiteral("Proposals/"), files, QStringLiteral(".Client %1.qef.save"),
                        "not a save journal\n"))
            return 1;
        const double b = TimedStart(argv[0], journals);
        if (a < 0 || b < 0) {
            ++failed;
            continue;
        }
        plainMs.push_back(a);
        journalMs.push_back(b);
    }
    if (plainMs.empty()) return 1;
    const auto worst = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    std::printf("start over %d plain files:     median %9.1f ms   worst %9.1f ms\n", files, bench::Median(plainMs),
                worst(plainMs));
    std::printf("start over %d junk journals:   median %9.1f ms   worst %9.1f ms\n", files, bench::Median(journalMs),
                worst(journalMs));
    std::printf("ratio journals / plain files (medians): %.2f   (%d of %d runs failed)\n",
                bench::Median(journalMs) / bench::Median(plainMs), failed, runs);
    return failed == 0 ? 0 : 1;
}
