// Measures the event-date scan over a proposals folder of generated proposal
// files (dated, undated and with text that is no date), in each of its three
// views, beside its anchor measured in the same run: a plain C++ loop that
// lists the folder and reads the first 25 bytes of each proposal. With no
// count given it scans 5,000 proposals and then 20,000, to show the scan
// grows in step with the folder.
//
//   bench_event_dates [files] [runs]     defaults: 5000 and 20000 files, 7 runs per view
//
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/seams.h"
#include "platform/dialogs.h"
#include "platform/vbdates.h"
#include "storage/event_dates.h"
#include "storage/preferences.h"

namespace {

// The event date box as a proposal stores it: one of the forms users type.
QByteArray DateField(int i)
{
    const QDate date = QDate(2018, 1, 1).addDays(i % 2500);
    switch (i % 10) {
    case 0: return QByteArray();                       // no date typed
    case 1: return QByteArray("to be decided");        // no date at all
    case 2: return date.toString(QStringLiteral("MMMM d, yyyy")).toLatin1();
    case 3: return date.toString(QStringLiteral("M/d/yy")).toLatin1();
    case 4: return date.toString(QStringLiteral("MMM dd yyyy")).toLatin1();
    default: return date.toString(QStringLiteral("M/d/yyyy")).toLatin1();
    }
}

using bench::Median;

// The anchor: the folder listed and the first 25 bytes of every "*.qef"
// read, in plain C++ with the system calls alone; returns the bytes read.
long ReadHeadsPlain(const std::string& folder)
{
    long bytes = 0;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return -1;
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) {
        const size_t n = std::strlen(e->d_name);
        if (n > 4 && strcasecmp(e->d_name + n - 4, ".qef") == 0)
            names.emplace_back(e->d_name);
    }
    closedir(dir);
    char head[25];
    for (const std::string& name : names) {
        const int fd = open((folder + name).c_str(), O_RDONLY);
        if (fd < 0)
            continue;
        const ssize_t got = read(fd, head, sizeof head);
        bytes += got > 0 ? got : 0;
        close(fd);
    }
    return bytes;
}

// Fills `folder` with `files` proposals; false when one cannot be written.
bool WriteProposals(const QString& folder, int files)
{
    const QByteArray rest(20630 - 25, ' ');
    for (int i = 0; i < files; ++i) {
        QFile f(folder + QStringLiteral("Client %1.qef").arg(i, 5, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(DateField(i).leftJustified(25, ' ', true) + rest);
    }
    return true;
}

// Scans a folder of `files` proposals in each view, beside the anchor;
// returns the median of the view that lists all.
double ScanFolder(int files, int runs)
{
    QTemporaryDir dir;
    gProposalsFolder = dir.path() + QStringLiteral("/");
    if (!WriteProposals(gProposalsFolder, files))
        return -1;
    const std::string plainFolder = gProposalsFolder.toStdString();
    const struct {
        const char* name;
        bool expired;
        bool next10;
    } views[] = {{"all", false, false}, {"expired", true, false}, {"within 10 days", false, true}};
    std::printf("event-date scan of %d proposal files, %d runs per view\n", files, runs);
    std::vector<double> anchor;
    double allMedian = 0;
    for (const auto& view : views) {
        std::vector<double> times;
        qsizetype lines = 0;
        for (int r = 0; r < runs; ++r) {
            gShowExpiredOnly = view.expired;
            gShowNext10Days = view.next10;
            QElapsedTimer t;
            t.start();
            ReadEventDates();
            times.push_back(t.nsecsElapsed() / 1e6);
            lines = gEventDateLines.size();
            // The anchor runs between the scans, on the same warm folder.
            QElapsedTimer a;
            a.start();
            if (ReadHeadsPlain(plainFolder) != 25L * files)
                return -1;
            anchor.push_back(a.nsecsElapsed() / 1e6);
        }
        std::printf("  %-15s %6lld lines   fastest %7.1f ms   median %7.1f ms   slowest %7.1f ms\n", view.name,
                    static_cast<long long>(lines), *std::min_element(times.begin(), times.end()), Median(times),
                    *std::max_element(times.begin(), times.end()));
        if (!view.expired && !view.next10)
            allMedian = Median(times);
    }
    bench::ReportWithAnchor("event-date scan, all proposals (median)", allMedian, "plain C++ reading 25 bytes",
                            Median(anchor));
    return allMedian;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InstallSeams();
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    vb::SetNowForTesting(QDateTime(QDate(2021, 6, 15), QTime(12, 0)));
    vb::DialogResponder::Install();  // no dialog is expected; none may wait for a user
    if (argc > 1) {
        if (ScanFolder(std::atoi(argv[1]), runs) < 0)
            return 1;
    } else {
        const double small = ScanFolder(5000, runs);
        const double large = ScanFolder(20000, runs);
        if (small < 0 || large < 0)
            return 1;
        std::printf("20,000 proposals take %.2fx the time of 5,000 (in step with the folder: 4x)\n", large / small);
    }
    return vb::DialogResponder::Asked().empty() ? 0 : 2;
}
