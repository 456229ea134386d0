// Importing an address book exported as comma-separated values: a header
// line naming the columns, then one line per contact.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The recognised columns, in the order they are looked up.
inline constexpr int kCsvColumnCount = 29;
extern const char* const kCsvColumnNames[kCsvColumnCount];

struct CsvList {
    QStringList headerCells;
    std::vector<QStringList> rows;  // each row's cells, unquoted
    std::vector<bool> refused;      // the row's quotation marks do not pair up
    bool noLineBreak = false;
    bool tooLarge = false;
};

// Cuts `text` into the header's cells and the rows' cells. Commas and line
// breaks inside quotation marks belong to their cell; a quoted cell loses its
// enclosing marks and a doubled mark inside it stands for one. A row whose
// quotation marks do not pair up is refused (its cells are empty).
CsvList SplitCsvList(const QString& text);

void ParseCSVAddressList();
void ShowCSVBatchRecord();
void RunQuoteScanTest();
