// Measures typing into the item rows of a proposal as a user types: 2,000
// characters of words (many of them completed from a terms list while they
// are typed) running on from row to row as the rows fill and push their last
// words on, with the automatic backup copy every 20th key.
//
// Each key takes the real path: its press and release are posted to the
// focused box of the shown main window and go through the application's
// event delivery (the program's key filters included); the time runs until
// the event loop has delivered them and the repaint they caused. The anchor
// is a bare line edit in a bare window typed the same way in the same run.
// Prints the time per key (median, mean, 99th percentile and slowest), the
// anchor and the ratio, and fails when the median is 3x the anchor or more,
// or 1 ms or more.
//
//   bench_typing [characters]
//
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench_support.h"
#include "bench_proposal.h"
#include "shared/core_state.h"
#include "core/frmMain.h"
#include "core/seams.h"
#include "shared/document_state.h"
#include "document/page_switch.h"
#include "output/printer_fonts.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "shared/page_data.h"
#include "platform/dialogs.h"
#include "platform/eventfilter.h"
#include "platform/system.h"
#include "platform/units.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "storage/terms_file.h"

namespace {

// A florist's terms list; the words typed come from it, so completions are
// proposed while they are typed and replaced by the next letter.
const char* const kTerms[] = {
    "Arrangement",  "Baby's Breath", "Boutonniere[12.00]", "Bridal Bouquet[185.00]", "Calla Lilies",
    "Candelabra",   "Carnations",    "Centrepiece[35.00]", "Ceremony Arch",          "Chrysanthemums",
    "Corsage[18.00]", "Delphinium",  "Delivery",           "Eucalyptus",             "Garland[8.50]",
    "Gardenias",    "Gerbera Daisies", "Greenery",         "Hydrangea",              "Lavender",
    "Lilies",       "Magnolia",      "Orchids",            "Peonies",                "Petals",
    "Ranunculus",   "Reception",     "Roses",              "Setup",                  "Stephanotis",
    "Sunflowers",   "Sweet Peas",    "Tulips",             "Votives[2.50]",          "White Roses[45.00]",
};

const char* const kWords[] = {
    "white", "roses", "with", "eucalyptus", "and", "greenery", "for", "the", "ceremony", "arch",
    "hydrangea", "peonies", "lavender", "tied", "in", "silk", "ribbon", "gardenias", "orchids",
    "centrepieces", "tulips", "magnolia", "petals", "along", "aisle", "sunflowers", "delphinium",
};

// A key as the window system hands it over: press and release posted to the
// widget with the focus, delivered by the event loop with what they repaint.
void Press(const std::function<QWidget*()>& focused, int qtKey, const QString& text)
{
    QApplication::postEvent(focused(), new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier, text));
    QApplication::processEvents();
    QApplication::postEvent(focused(), new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier, text));
    bench::ProcessUntilPainted();
}

void TypeChar(const std::function<QWidget*()>& focused, QChar c)
{
    if (c == u' ')
        Press(focused, Qt::Key_Space, QStringLiteral(" "));
    else
        Press(focused, Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c));
}

QString WordText(int word)
{
    return QString::fromLatin1(kWords[word % (sizeof(kWords) / sizeof(kWords[0]))]) + u' ';
}

// The anchor: the same characters typed the same way into a bare line edit
// of a bare window; the box is emptied between lines, outside the timing.
std::vector<double> TypeIntoBareLineEdit(int characters, long* paints)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    window.resize(640, 80);
    window.show();
    edit->setFocus();
    bench::ProcessUntilPainted();
    bench::PaintCounter counter;
    std::vector<double> perKey;
    int typed = 0, word = 0;
    const auto focused = [edit]() -> QWidget* { return edit; };
    while (typed < characters) {
        for (QChar c : WordText(word++)) {
            if (typed >= characters)
                break;
            QElapsedTimer t;
            t.start();
            TypeChar(focused, c);
            perKey.push_back(t.nsecsElapsed() / 1e6);
            ++typed;
        }
        if (edit->text().size() > 60) {
            edit->clear();
            bench::ProcessUntilPainted();
        }
    }
    *paints = counter.paints;
    return perKey;
}

void OpenProposal(const QString& folder)
{
    ResetCoreState();
    ResetPreferencesState();
    ResetDocumentState();
    ResetPageData();
    bench::SetUpProgramFolder(folder);
    gPrefShowFUT = true;
    gPrefAutoComplete = true;
    gPrefAutoStartPos = 2;
    vb::Instance<frmMain>().Show();

    QStringList terms;
    for (const char* t : kTerms)
        terms << QString::fromUtf8(t);
    QFile file(gProposalsFolder + QStringLiteral("Default Terms.fut"));
    if (file.open(QIODevice::WriteOnly))
        file.write(terms.join(QStringLiteral("\r\n")).toLatin1());
    file.close();
    gFUTFile = QStringLiteral("Default Terms.fut");
    ReadFrequentlyUsedTerms();

    // A named proposal, so every 20th key writes its backup copy.
    vb::Instance<frmP1>().txt(2).SetText(QStringLiteral("Benchmark Wedding"));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    InstallSeams();
    const int& dialogs = bench::CountUnexpectedDialogs();
    const int characters = argc >= 2 ? std::max(100, std::atoi(argv[1])) : 2000;

    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    OpenProposal(folder);

    int page = 1;  // page index of frmP2
    UpdatePageButtons(page);
    PageWindowOf(page).txt(0).SetFocus();
    bench::ProcessUntilPainted();
    const auto focused = []() -> QWidget* { return vb::FocusedControl()->Widget(); };
    bench::PaintCounter counter;

    std::vector<double> perKey;
    std::vector<double> backupKeys;
    perKey.reserve(static_cast<size_t>(characters));
    int pushes = 0, completions = 0, typed = 0, word = 0;
    QElapsedTimer total;
    total.start();
    while (typed < characters) {
        const QString text = WordText(word++);
        for (QChar c : text) {
            if (typed >= characters)
                break;
            PageWindow& w = PageWindowOf(page);
            vb::Control* before = vb::FocusedControl();
            QElapsedTimer t;
            t.start();
            TypeChar(focused, c);
            perKey.push_back(t.nsecsElapsed() / 1e6);
            if (gKeyCount == 0)
                backupKeys.push_back(perKey.back());
            ++typed;
            if (vb::FocusedControl() != before)
                ++pushes;
            if (w.CompletionPending)
                ++completions;
            // The rows of a page are full: go on with the next page.
            if (vb::FocusedControl() == &w.txt(31)) {
                page = page == 4 ? 1 : page + 1;
                UpdatePageButtons(page);
                PageWindowOf(page).txt(0).SetFocus();
                bench::ProcessUntilPainted();
            }
        }
    }
    const double totalMs = total.nsecsElapsed() / 1e6;
    const long paints = counter.paints;
    long anchorPaints = 0;
    const std::vector<double> anchor = TypeIntoBareLineEdit(characters, &anchorPaints);
    const double anchorMedian = bench::Median(anchor);

    std::vector<double> sorted = perKey;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : perKey)
        sum += v;
    const double mean = sum / perKey.size();
    const double p99 = sorted[static_cast<size_t>(sorted.size() * 0.99)];
    std::printf("%d characters typed into item rows: %d pushes to the next row, %d completions proposed\n", typed,
                pushes, completions);
    std::printf("per key: mean %.3f ms   median %.3f ms   99th percentile %.3f ms   slowest %.3f ms\n", mean,
                sorted[sorted.size() / 2], p99, sorted.back());
    if (!backupKeys.empty()) {
        double backupSum = 0;
        for (double v : backupKeys)
            backupSum += v;
        std::printf("the %zu keys that wrote the backup copy: mean %.3f ms; the other keys: mean %.3f ms\n",
                    backupKeys.size(), backupSum / backupKeys.size(),
                    (sum - backupSum) / (perKey.size() - backupKeys.size()));
    }
    std::printf("in all %.1f ms (with setting pages and focus between keys); %.1f widget paints per key\n", totalMs,
                static_cast<double>(paints) / perKey.size());
    const double median = sorted[sorted.size() / 2];
    bench::ReportWithAnchor("a typed key, event loop and repaint (median)", median, "bare line edit", anchorMedian);
    std::printf("  the bare line edit: %.1f widget paints per key\n", static_cast<double>(anchorPaints) / anchor.size());
    const bool ok = median < 3 * anchorMedian && median < 1.0 && dialogs == 0;
    std::printf("%s: median per key under 3x the bare line edit and under 1 ms%s\n", ok ? "PASS" : "FAIL",
                dialogs ? ", but dialogs were shown" : "");
    vb::ResetAllForms();
    return ok ? 0 : 1;
}
