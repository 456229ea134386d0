/*
 * Cleans the text that comes into a record's boxes and checks a record before it is saved, so that
 * each box fits its fixed-width field and holds only characters the book's code page can store.
 * StorableBoxText filters one box's text as it arrives. RecordFitsTheBook reads every box of the
 * address view, gathers all problems into one message and puts the focus in the first box at
 * fault.
 */
#include "addressbook/record_checks.h"

#include <QStringList>

#include "addressbook/address_view.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/vbstrings.h"
#include "storage/address_book_file.h"

namespace {

// The C0 controls, DEL and the C1 range 0x80 to 0x9F all count as control characters.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The characters of `text` the code page cannot hold, each once, quoted.
QString ForeignCharacters(const QString& text)
{
    QStringList found;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        // A character above 0xFFFF cannot be tested as a single QChar, so it counts as foreign at
        // once; the contains check lists each character only once.
        if ((c > 0xFFFF || !vb::IsAnsi(QChar(static_cast<char16_t>(c)))) && !found.contains(one))
            found << one;
    }
    for (QString& c : found)
        c = QStringLiteral("\"") + c + QStringLiteral("\"");
    return found.join(QStringLiteral(", "));
}

}  // namespace

QString StorableBoxText(int box, const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A CR LF pair is one break, not two: "a\r\nb" becomes "a b" in a one-line box and
            // stays "a\r\nb" in Notes.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            kept += box == kFieldNotes ? QStringLiteral("\r\n") : QStringLiteral(" ");
        } else if (c == QLatin1Char('\t')) {
            kept += QLatin1Char(' ');
        } else if (!IsControl(c.unicode())) {
            kept += c;
        }
    }
    return kept;
}

bool RecordFitsTheBook()
{
    AddressView& w = TheAddressView();
    // Only the part of the name that its field holds decides whether the name is blank.
    if (vb::Trim(w.txt(kFieldName).Text().left(AddressFieldWidth(kFieldName))).isEmpty())
        return true;
    QStringList problems;
    int first = -1;
    for (int i = 0; i < kAddressFieldCount; ++i) {
        const QString text = w.txt(i).Text();
        const QString caption = w.lblInfo(i).Caption();
        const QString foreign = ForeignCharacters(text);
        const int width = AddressFieldWidth(i);
        if (!foreign.isEmpty())
            problems << caption + QStringLiteral(": the address book cannot store ") + foreign + QStringLiteral(".");
        if (text.size() > width)
            problems << caption + QStringLiteral(": ") + QString::number(text.size()) +
                            QStringLiteral(" characters, the field holds ") + QString::number(width) +
                            QStringLiteral(".");
        // first keeps the lowest box index with a problem: problems in boxes 3 and 5 put the focus
        // in box 3.
        if (first < 0 && (!foreign.isEmpty() || text.size() > width))
            first = i;
    }
    if (first < 0)
        return true;
    vb::MsgBox(QStringLiteral("This record was not saved.\r\n") + problems.join(QStringLiteral("\r\n")) +
                   QStringLiteral("\r\nPlease correct the record and save it again."),
               vb::vbOKOnly | vb::vbExclamation);
    // Only the focus: the message has already named the boxes to correct.
    if (w.Visible() && w.txt(first).Visible())
        vb::Try([&] { w.txt(first).SetFocus(); });
    return false;
}
