// Measures the address books with a large book: opening a book of 10,000
// records and showing its name list, finding a text held only by the last
// record, and importing 1,000 rows of a CSV export (parsing the clipboard and
// showing the first record; then saving every row through the batch bar into
// an empty book).
//
//   bench_address_book [records] [rows] [runs]   defaults: 10000 1000 7
//
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "addressbook/address_commands.h"
#include "addressbook/address_state.h"
#include "addressbook/batch_import.h"
#include "addressbook/frmAddress.h"
#include "addressbook/name_list.h"
#include "core/seams.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/system.h"
#include "storage/address_book_file.h"
#include "storage/preferences.h"

namespace {

const char* const kFirst[] = {"Ann", "Bo", "Cy", "Dozi", "Ed", "Flo", "Gil", "Hal", "Ida", "Jo"};
const char* const kLast[] = {"Lee", "Day", "Ro", "Vozo", "Gu", "Ha", "Iv", "Jones", "Ka", "Ma", "Ng", "Oh"};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Ms(QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InstallSeams();
    vb::DialogResponder::Install();
    const int records = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rows = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;

    QTemporaryDir dir;
    gProposalsFolder = dir.path() + QStringLiteral("/");
    QByteArray book;
    for (int i = 0; i < records; ++i) {
        AddressRecord r;
        r.fields[kFieldName] = QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(kFirst[i % 10]))
                                   .arg(QChar('A' + i % 26)).arg(QString::fromLatin1(kLast[i % 12]));
        r.fields[kFieldAddress1] = QStringLiteral("%1 Oak St").arg(i);
        r.fields[kFieldCityStateZip] = QStringLiteral("Troy, OH 45373");
        r.fields[kFieldEmail] = i == records - 1 ? QStringLiteral("needle@example.org") : QStringLiteral("x%1@example.org").arg(i);
        book += EncodeAddressRecord(r);
    }
    QFile f(gProposalsFolder + kPersonalBookFile);
    f.open(QIODevice::WriteOnly);
    f.write(book);
    f.close();

    std::vector<double> open, find;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        OpenAddressBook();
        app.processEvents();
        open.push_back(Ms(t));
        if (AddressWindow().lstNames.ListCount() != records)
            std::fprintf(stderr, "list holds %d entries\n", AddressWindow().lstNames.ListCount());

        vb::DialogResponder::AnswerInput(QStringLiteral("needle"));
        gFindAgain = false;
        t.restart();
        FindRecord();
        app.processEvents();
        find.push_back(Ms(t));
        if (gCurrentRecord != records)
            std::fprintf(stderr, "find stopped at record %ld\n", gCurrentRecord);
        vb::ResetAllForms();
        ResetNameListState();
    }

    QString csv = QStringLiteral("First Name,Last Name,E-mail Address,Home Street,Home City,Home State,Home Postal Code\r\n");
    for (int i = 0; i < rows; ++i)
        csv += QStringLiteral("%1,%2,p%3@example.org,\"%3 Elm Rd, Apt 2\",Kent,OH,44240\r\n")
                   .arg(QString::fromLatin1(kFirst[i % 10]), QString::fromLatin1(kLast[i % 12])).arg(i);
    vb::Clipboard::SetText(csv);
    std::vector<double> parse, saveAll;
    for (int run = 0; run < runs; ++run) {
        QFile::remove(gProposalsFolder + kBusinessBookFile);
        ResetAddressState();
        gAddressBookFile = kBusinessBookFile;
        OpenAddressBook();
        frmAddress& w = AddressWindow();
        w.mnuFileOpenBusiness.DoClick();
        vb::DialogResponder::Answer(vb::vbYes);
        w.mnuToolsImportBatch.DoClick();
        w.optList(3).SetValue(true);
        QElapsedTimer t;
        t.start();
        w.cmdOK_Click();
        app.processEvents();
        parse.push_back(Ms(t));
        t.restart();
        for (int i = 0; i < rows - 1; ++i)
            w.cmdSaveBatchRecord_Click();
        vb::DialogResponder::Answer(vb::vbOK);
        w.cmdSaveBatchRecord_Click();
        app.processEvents();
        saveAll.push_back(Ms(t));
        if (gRecordCount != rows)
            std::fprintf(stderr, "book holds %ld records\n", gRecordCount);
        vb::ResetAllForms();
        vb::DialogResponder::Clear();
    }

    std::printf("open a book of %d records and show its name list: median %.1f ms\n", records, Median(open));
    std::printf("find a text held only by the last record:        median %.1f ms\n", Median(find));
    std::printf("import %d CSV rows (parse, show the first):       median %.1f ms\n", rows, Median(parse));
    std::printf("save all %d imported rows through the batch bar: median %.1f ms (%.2f ms a row)\n", rows,
                Median(saveAll), Median(saveAll) / rows);
    return 0;
}
