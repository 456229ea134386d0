// The address book the address benchmarks open: `records` made-up people,
// each with a name, street, city, phone and e-mail; the last one alone has
// the e-mail "needle@example.org".
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include "storage/address_book_file.h"

namespace bench {

inline const char* const kFirstNames[] = {"Ann", "Bo", "Cy", "Dozi", "Ed", "Flo", "Gil", "Hal", "Ida", "Jo"};
inline const char* const kLastNames[] = {"Lee", "Day", "Ro", "Vozo", "Gu", "Ha", "Iv", "Jones", "Ka", "Ma", "Ng", "Oh"};

inline QByteArray MakeBook(int records)
{
    QByteArray book;
    book.reserve(qsizetype(records) * kAddressRecordLength);
    for (int i = 0; i < records; ++i) {
        AddressRecord r;
        r.fields[kFieldName] = QStringLiteral("%1 %2 %3%4")
                                   .arg(QString::fromLatin1(kFirstNames[i % 10]))
                                   .arg(QChar('A' + i % 26))
                                   .arg(QString::fromLatin1(kLastNames[i % 12]))
                                   .arg(i / 120);
        r.fields[kFieldAddress1] = QStringLiteral("%1 Oak St").arg(i);
        r.fields[kFieldCityStateZip] = QStringLiteral("Troy, OH 45373");
        r.fields[kFieldPhone] = QStringLiteral("937-555-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
        r.fields[kFieldEmail] = i == records - 1 ? QStringLiteral("needle@example.org") : QStringLiteral("x%1@example.org").arg(i);
        book += EncodeAddressRecord(r);
    }
    return book;
}

}  // namespace bench
