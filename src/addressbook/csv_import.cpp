#include "addressbook/csv_import.h"

#include "addressbook/address_state.h"
#include "addressbook/address_store.h"
#include "addressbook/batch_import.h"
#include "addressbook/batch_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/vbstrings.h"
#include "shared/core_state.h"
#include "shared/error_report.h"
#include "shared/file_helpers.h"

const char* const kCsvColumnNames[kCsvColumnCount] = {
    "First Name", "Last Name", "Middle Name", "Name", "Nickname", "E-mail Address", "Home Street", "Home City",
    "Home Postal Code", "Home State", "Home Country", "Home Phone", "Home Fax", "Mobile Phone", "Personal Web Page",
    "Business Street", "Business City", "Business Postal Code", "Business State", "Business Country",
    "Business Web Page", "Business Phone", "Business Fax", "Pager", "Company", "Job Title", "Department",
    "Office Location", "Notes"};

namespace {

enum Column {
    kFirstName, kLastName, kMiddleName, kName, kNickname, kEmail, kHomeStreet, kHomeCity, kHomePostalCode,
    kHomeState, kHomeCountry, kHomePhone, kHomeFax, kMobilePhone, kPersonalWebPage, kBusinessStreet,
    kBusinessCity, kBusinessPostalCode, kBusinessState, kBusinessCountry, kBusinessWebPage, kBusinessPhone,
    kBusinessFax, kPager, kCompany, kJobTitle, kDepartment, kOfficeLocation, kNotes
};

const QString kCrLf = QStringLiteral("\r\n");
constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kComma = QLatin1Char(',');

// The length of the line break at `i` outside quotation marks: CR LF, a lone
// LF or a lone CR (lists copied from files with mixed line ends have all
// three, the lone CR from older Mac programs); 0 when none stands there.
int LineBreakAt(const QString& text, qsizetype i)
{
    if (text[i] == QLatin1Char('\n'))
        return 1;
    if (text[i] == QLatin1Char('\r'))
        return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
    return 0;
}

// The cells of one row. A quotation mark that opens a cell opens a quoted
// section, in which commas stay in the cell and a doubled mark stands for
// one; the next single mark closes it. Any other mark is a character of its
// cell, as the exporting program wrote it.
QStringList SplitRow(const QString& row)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    bool cellStart = true;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row[i];
        if (quoted) {
            if (c != kQuote)
                cell += c;
            else if (i + 1 < row.size() && row[i + 1] == kQuote)
                cell += row[++i];
            else
                quoted = false;
        } else if (c == kQuote && cellStart) {
            quoted = true;
        } else if (c == kComma) {
            cells << cell;
            cell.clear();
            cellStart = true;
            continue;
        } else {
            cell += c;
        }
        cellStart = false;
    }
    cells << cell;
    return cells;
}

struct RowScan {
    qsizetype end;   // where the row's text ends
    qsizetype next;  // where the next row begins
    bool spansLines; // a quoted cell holds a line break
    bool sound;      // every quoted cell closes, just before a comma or the row's end
};

// Finds the end of the row that starts at `start`: the first line break that
// stands outside a quoted cell.
RowScan ScanRow(const QString& text, qsizetype start)
{
    const qsizetype n = text.size();
    RowScan scan{n, n, false, true};
    bool quoted = false;
    bool cellStart = true;
    for (qsizetype i = start; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == kQuote) {
                if (i + 1 < n && text[i + 1] == kQuote) {
                    ++i;
                    continue;
                }
                quoted = false;
                if (i + 1 < n && text[i + 1] != kComma && !LineBreakAt(text, i + 1))
                    scan.sound = false;
            } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                scan.spansLines = true;
            }
            continue;
        }
        if (c == kQuote && cellStart) {
            quoted = true;
            cellStart = false;
            continue;
        }
        if (const int lineBreak = LineBreakAt(text, i)) {
            scan.end = i;
            scan.next = i + lineBreak;
            return scan;
        }
        cellStart = c == kComma;
    }
    if (quoted)
        scan.sound = false;
    return scan;
}

// The end of the physical line that starts at `start` and where the next begins.
std::pair<qsizetype, qsizetype> LineEnd(const QString& text, qsizetype start)
{
    for (qsizetype i = start; i < text.size(); ++i)
        if (const int lineBreak = LineBreakAt(text, i))
            return {i, i + lineBreak};
    return {text.size(), text.size()};
}

QString CellOf(const QStringList& cells, int index) { return index >= 0 && index < cells.size() ? cells[index] : QString(); }

}  // namespace

CsvList SplitCsvList(const QString& source)
{
    CsvList list;
    // A byte-order mark left at the front belongs to no cell.
    const QString text = source.startsWith(QChar(0xFEFF)) ? source.mid(1) : source;
    const auto [headerEnd, bodyStart] = LineEnd(text, 0);
    if (headerEnd == text.size()) {
        list.noLineBreak = true;
        return list;
    }
    list.headerCells = text.left(headerEnd).split(kComma);
    if (list.headerCells.size() > kBatchLimit) {
        list.tooLarge = true;
        list.headerCells.clear();
        return list;
    }
    struct RawRow {
        QString text;
        bool bad;
    };
    std::vector<RawRow> raw;
    const qsizetype n = text.size();
    qsizetype start = bodyStart;
    while (start < n) {
        RowScan scan = ScanRow(text, start);
        QString row = text.mid(start, scan.end - start);
        bool bad = row.count(kQuote) % 2 == 1;
        if (scan.spansLines && (bad || !scan.sound)) {
            // A quotation mark that no sound closing mark answers would join
            // the rows after it into one: its row ends at its own line break
            // and is refused, and the rows after it stand.
            const auto [end, next] = LineEnd(text, start);
            row = text.mid(start, end - start);
            bad = true;
            scan.next = next;
        }
        raw.push_back({row, bad});
        start = scan.next;
        if (raw.size() > static_cast<size_t>(kBatchLimit)) {
            list.tooLarge = true;
            return list;
        }
    }
    for (const RawRow& r : raw) {
        list.refused.push_back(r.bad);
        list.rows.push_back(r.bad ? QStringList() : SplitRow(r.text));
    }
    return list;
}

void ParseCSVAddressList()
{
    gBatchLast = -1;
    const QString text = vb::Clipboard::GetListText();
    if (text.isEmpty()) {
        vb::MsgBox(QStringLiteral("There's nothing in memory to batch process."));
        return;
    }
    const CsvList list = SplitCsvList(text);
    if (list.noLineBreak) {
        vb::MsgBox(QStringLiteral("Error. No carriage returns found."));
        return;
    }
    if (list.tooLarge) {
        vb::MsgBox(QStringLiteral("The list in memory is too large to import: a list may hold at most 32,767 rows "
                                  "and its header at most 32,767 columns. Nothing was imported."));
        return;
    }
    QString refusedRows;
    for (size_t r = 0; r < list.refused.size(); ++r)
        if (list.refused[r])
            refusedRows += QString::number(r) + QStringLiteral(", ");
    if (!refusedRows.isEmpty()) {
        refusedRows.chop(2);
        const int answer = vb::MsgBox(
            QStringLiteral("The following records cound not be parsed...") + refusedRows + kCrLf +
                QStringLiteral("and will be excluded from the Batch Import Process for the") + kCrLf +
                QStringLiteral("following reason: The record(s) contain an odd number of quotation") + kCrLf +
                QStringLiteral("symbols. Do you wish to import the rest of the records anyway?"),
            vb::vbYesNo, QStringLiteral("Bad data in some records."));
        if (answer != vb::vbYes)
            return;
    }
    int index[kCsvColumnCount];
    for (int k = 0; k < kCsvColumnCount; ++k)
        index[k] = static_cast<int>(list.headerCells.indexOf(QString::fromLatin1(kCsvColumnNames[k])));
    const auto present = [&](int k) { return index[k] >= 0; };
    const bool business = gAddressBookFile == kBusinessBookFile;
    gCategoryLast = kCategoryCount - 1;
    const size_t rows = list.rows.size();
    gBatchData.assign(rows, std::vector<QString>(gCategoryLast + 1));
    gBatchBadRecord = list.refused;
    for (size_t r = 0; r < rows; ++r) {
        const QStringList& cells = list.rows[r];
        const auto cell = [&](int k) { return present(k) ? CellOf(cells, index[k]) : QString(); };
        QString values[kCategoryCount];
        if (business) {
            values[0] = present(kCompany) ? cell(kCompany) : QStringLiteral("No Company Name Given");
            values[1] = cell(kBusinessStreet);
            values[3] = cell(kBusinessCity) + QStringLiteral(", ") + cell(kBusinessState) + QStringLiteral(" ") +
                        cell(kBusinessPostalCode);
            values[4] = cell(kBusinessPhone);
            values[5] = cell(kBusinessFax);
            values[7] = cell(kName);
        } else {
            values[0] = present(kFirstName) && present(kLastName)
                            ? cell(kFirstName) + QStringLiteral(" ") + cell(kLastName)
                            : cell(kName);
            values[1] = cell(kHomeStreet);
            values[3] = cell(kHomeCity) + QStringLiteral(", ") + cell(kHomeState) + QStringLiteral(" ") +
                        cell(kHomePostalCode);
            values[4] = cell(kHomePhone);
            values[5] = cell(kBusinessPhone);
        }
        values[6] = cell(kMobilePhone);
        values[8] = cell(kEmail);
        for (int c = 0; c <= gCategoryLast; ++c)
            if (gCategorySelected[c])
                gBatchData[r][c] = values[c];
    }
    gBatchLast = static_cast<long>(rows) - 1;
}

void ShowCSVBatchRecord()
{
    while (gBatchIndex <= gBatchLast && gBatchBadRecord[gBatchIndex])
        ++gBatchIndex;
    ShowBatchResults();
}

void RunQuoteScanTest()
{
    vb::TryCatch(
        [] {
            const QString name = QStringLiteral("OrlTest.txt");
            QStringList lines;
            if (FileExists(gProgramFolder, name)) {
                vb::ClearAttributes(gProgramFolder + name);
                lines = vb::ReadLines(gProgramFolder + name);
            }
            for (const QString& line : lines)
                if (line.contains(QStringLiteral(",\"")) && line.contains(QStringLiteral("\",")))
                    vb::MsgBox(line);
        },
        [] { ShowProgramError(QStringLiteral("RunQuoteScanTest")); });
}
