// Measures the event-date scan over a proposals folder of generated proposal
// files (dated, undated and with text that is no date), in each of its three
// views.
//
//   bench_event_dates [files] [runs]     defaults: 5000 files, 7 runs per view
//
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InstallSeams();
    const int files = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;

    QTemporaryDir dir;
    gProposalsFolder = dir.path() + QStringLiteral("/");
    const QByteArray rest(20630 - 25, ' ');
    for (int i = 0; i < files; ++i) {
        QFile f(gProposalsFolder + QStringLiteral("Client %1.qef").arg(i, 5, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(DateField(i).leftJustified(25, ' ', true) + rest);
    }
    vb::SetNowForTesting(QDateTime(QDate(2021, 6, 15), QTime(12, 0)));
    vb::DialogResponder::Install();  // no dialog is expected; none may wait for a user

    const struct {
        const char* name;
        bool expired;
        bool next10;
    } views[] = {{"all", false, false}, {"expired", true, false}, {"within 10 days", false, true}};
    std::printf("event-date scan of %d proposal files, %d runs per view\n", files, runs);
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
        }
        std::printf("  %-15s %6lld lines   fastest %7.1f ms   median %7.1f ms   slowest %7.1f ms\n", view.name,
                    static_cast<long long>(lines), *std::min_element(times.begin(), times.end()), Median(times),
                    *std::max_element(times.begin(), times.end()));
    }
    return vb::DialogResponder::Asked().empty() ? 0 : 2;
}
