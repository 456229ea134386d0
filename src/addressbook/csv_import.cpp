#include "addressbook/csv_import.h"

#include "addressbook/address_state.h"
#include "addressbook/address_store.h"
#include "addressbook/batch_import.h"
#include "addressbook/frmAddress.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/vbstrings.h"
#include "shared/core_state.h"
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

// The cells of one row: commas inside quotation marks stay in their cell; a
// quoted cell loses its marks and a doubled mark inside it becomes one.
QStringList SplitRow(const QString& row)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row[i];
        if (c == kQuote) {
            if (quoted && i + 1 < row.size() && row[i + 1] == kQuote) {
                cell += kQuote;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == QLatin1Char(',') && !quoted) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return cells;
}

QString CellOf(const QStringList& cells, int index) { return index >= 0 && index < cells.size() ? cells[index] : QString(); }

}  // namespace

CsvList SplitCsvList(const QString& text)
{
    CsvList list;
    const qsizetype headerEnd = text.indexOf(kCrLf);
    if (headerEnd < 0) {
        list.noLineBreak = true;
        return list;
    }
    list.headerCells = text.left(headerEnd).split(QLatin1Char(','));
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
    qsizetype start = headerEnd + 2;
    qsizetype i = start;
    bool quoted = false;
    while (i < n) {
        const QChar c = text[i];
        if (c == kQuote) {
            quoted = !quoted;
            ++i;
        } else if (!quoted && c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
            raw.push_back({text.mid(start, i - start), false});
            i += 2;
            start = i;
        } else {
            ++i;
        }
        if (i >= n && quoted) {
            // A quotation mark that nothing closes: its row ends at its own
            // first line break and is refused; the rows after it stand.
            const qsizetype lineEnd = text.indexOf(kCrLf, start);
            if (lineEnd < 0) {
                raw.push_back({text.mid(start), true});
                start = i = n;
            } else {
                raw.push_back({text.mid(start, lineEnd - start), true});
                start = i = lineEnd + 2;
            }
            quoted = false;
        }
        if (raw.size() > static_cast<size_t>(kBatchLimit)) {
            list.tooLarge = true;
            return list;
        }
    }
    // A last row without a final line break is a row too.
    if (start < n)
        raw.push_back({text.mid(start), false});
    if (raw.size() > static_cast<size_t>(kBatchLimit)) {
        list.tooLarge = true;
        return list;
    }
    for (const RawRow& r : raw) {
        const bool bad = r.bad || r.text.count(kQuote) % 2 == 1;
        list.refused.push_back(bad);
        list.rows.push_back(bad ? QStringList() : SplitRow(r.text));
    }
    return list;
}

void ParseCSVAddressList()
{
    gBatchLast = -1;
    const QString text = ImportText(vb::Clipboard::GetText());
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
        [] {});
}
