/*
 * Turns clipboard text into the batch and shows its records. ParseBatchData normalises line breaks
 * with ImportText and takes the list type from optList(0..2). It cuts records and fields with
 * SplitBatchList and places each record's fields into the selected categories of gBatchData.
 * ShowBatchResults then writes record gBatchIndex into the boxes that CategoryBox assigns. A
 * gBatchLast of -1 marks an empty or refused list.
 */
#include "addressbook/batch_import.h"

#include "addressbook/address_store.h"
#include "addressbook/address_view.h"
#include "addressbook/record_checks.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "platform/vbstrings.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void TooLargeMessage()
{
    vb::MsgBox(QStringLiteral("The list in memory is too large to import: a list may hold at most 32,767 records "
                              "of at most 32,767 characters each. Nothing was imported."));
}

}  // namespace

QString ImportText(const QString& clipboard)
{
    QString text = clipboard;
    // Every CR LF becomes LF first, so the second replace cannot leave CR CR LF: "a\r\nb\nc"
    // becomes "a\nb\nc", then "a\r\nb\r\nc".
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

int CategoryBox(int category)
{
    // Categories 0 to 6 keep their number. Category gCategoryLast-1 (7 when gCategoryLast is 8)
    // goes to box 8 and any other goes to box 9, so no category lands in box 7 or 10.
    if (category <= 6)
        return category;
    return category == gCategoryLast - 1 ? 8 : 9;
}

std::vector<QStringList> SplitBatchList(const QString& source, int listType, bool& tooLarge)
{
    tooLarge = false;
    QString text = vb::Trim(source);
    // One trailing line break is dropped because it ends the list, not a record or a field.
    if (text.endsWith(kCrLf))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // For type 0, "Ann\r\n1 Main\r\n\r\nBob" gives the records ["Ann","1 Main"] and ["Bob"].
    const QString fieldSep = listType == 0 ? kCrLf : listType == 1 ? QStringLiteral(",") : QStringLiteral("\t");
    const QString recordSep = listType == 0 ? kCrLf + kCrLf : kCrLf;

    QStringList records;
    qsizetype from = 0;
    while (true) {
        const qsizetype p = text.indexOf(recordSep, from);
        if (p < 0) {
            // The rest is the last record whenever it holds anything.
            if (from < text.size())
                records << text.mid(from);
            break;
        }
        records << text.mid(from, p - from);
        from = p + recordSep.size();
        // Cutting stops at one record past the limit, since the whole list is refused anyway.
        if (records.size() > kBatchLimit)
            break;
    }
    std::vector<QStringList> out;
    if (records.size() > kBatchLimit) {
        tooLarge = true;
        return out;
    }
    out.reserve(records.size());
    for (const QString& record : records) {
        if (record.size() > kBatchLimit) {
            tooLarge = true;
            return {};
        }
        QStringList fields = record.split(fieldSep);
        // After the last separator the rest is a field only when it holds text.
        if (fields.size() > 1 && fields.back().isEmpty())
            fields.removeLast();
        out.push_back(fields);
    }
    return out;
}

void ParseBatchData()
{
    AddressView& w = TheAddressView();
    gCategoryLast = kCategoryCount - 1;
    const QString clip = ImportText(vb::Clipboard::GetListText());
    if (clip.isEmpty()) {
        vb::MsgBox(QStringLiteral("There's nothing in the Clipboard Memory."));
        gBatchLast = -1;
        return;
    }
    int listType = 0;
    // If several options are set, the last one wins; with none set, the type is 0.
    for (int i = 0; i <= 2; ++i)
        if (w.optList(i).Value())
            listType = i;
    bool tooLarge = false;
    const std::vector<QStringList> records = SplitBatchList(clip, listType, tooLarge);
    if (tooLarge) {
        TooLargeMessage();
        gBatchLast = -1;
        return;
    }
    gBatchLast = static_cast<long>(records.size()) - 1;
    // Every record gets gCategoryLast+1 empty slots, and no record is marked refused, because this
    // parser refuses whole lists only.
    gBatchData.assign(records.size(), std::vector<QString>(gCategoryLast + 1));
    gBatchBadRecord.assign(records.size(), false);
    for (size_t r = 0; r < records.size(); ++r) {
        int category = 0;
        for (const QString& field : records[r]) {
            // Fields fill only the selected categories, in order. With {0,3,4} selected,
            // "Ann","Town","555" go to categories 0, 3 and 4, and a fourth field is dropped.
            while (category <= gCategoryLast && !gCategorySelected[category])
                ++category;
            if (category > gCategoryLast)
                break;
            gBatchData[r][category] = field;
            ++category;
        }
    }
}

void ShowBatchResults()
{
    if (gBatchIndex > gBatchLast) {
        vb::MsgBox(QStringLiteral("No more records to save."));
        return;
    }
    // Clearing first stops boxes of unselected categories from keeping the previous record's text.
    ClearRecord();
    gCategoryLast = kCategoryCount - 1;
    AddressView& w = TheAddressView();
    for (int c = 0; c <= gCategoryLast; ++c)
        if (gCategorySelected[c]) {
            const int box = CategoryBox(c);
            w.txt(box).SetText(vb::Trim(StorableBoxText(box, gBatchData[gBatchIndex][c])));
        }
    gBatchRecordOnView = true;
}
