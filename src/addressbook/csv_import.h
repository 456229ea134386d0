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

// Cuts `text` into the header's cells and the rows' cells. A row ends at a
// line break (CR LF, or a lone LF) outside a quoted cell; a leading
// byte-order mark is dropped. A quotation mark that opens a cell quotes it:
// commas and line breaks inside belong to the cell, which loses its
// enclosing marks, and a doubled mark inside it stands for one; any other
// mark is a character of its cell. A row whose count of quotation marks is
// odd is refused (its cells are empty); a quoted cell that runs on over
// line breaks without closing soundly refuses only its own first line, so
// the rows after it stand.
CsvList SplitCsvList(const QString& text);

void ParseCSVAddressList();
void ShowCSVBatchRecord();
void RunQuoteScanTest();
