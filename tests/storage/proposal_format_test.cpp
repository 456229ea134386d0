// The proposal file codec against fixtures laid out by hand: every position
// below is worked out here from the field tables (1-based byte numbers), not
// taken from the writer.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "storage/proposal_format.h"

namespace {

// Places `bytes` at the 1-based position `pos` of `file`.
void Put(QByteArray& file, int pos, const QByteArray& bytes)
{
    // A wrongly worked position fails the test here instead of writing past the buffer.
    ASSERT_LE(pos - 1 + bytes.size(), file.size());
    for (int i = 0; i < bytes.size(); ++i) file[pos - 1 + i] = bytes[i];
}


// Current layout, 1-based positions straight from the tables.
int Page1Pos(int k)
{
    // Page 1 as the positions give it: areas 0 and 1 are 25 bytes, area 2 is 60, areas 3 to 9 are
    // 60 from 111, areas 10 to 19 are 120-byte rows from 531, and areas 20 to 29 are 20-byte
    // amounts from 1731. For example, k = 12 gives 531 + 2 * 120 = 771.
    if (k == 0) return 1;
    if (k == 1) return 26;
    if (k == 2) return 51;
    if (k <= 9) return 111 + 60 * (k - 3);
    if (k <= 18) return 531 + 120 * (k - 10);
    if (k == 19) return 1611;
    return 1731 + 20 * (k - 20);
}
int ItemPagePos(int pageNumber, int k)
{
    // Pages 2 to 5 each hold 33 rows of 120 bytes (3960) and 33 amounts of 20 bytes (660), 4620 in
    // all. Each start is the previous one plus 4620: 1931, 6551, 11171, 15791. The two leading
    // zeros let pageNumber index the array directly.
    const int starts[] = {0, 0, 1931, 6551, 11171, 15791};
    const int s = starts[pageNumber];
    if (k <= 32) return s + 120 * k;
    return s + 3960 + 20 * (k - 33);
}
// Six 20-byte amounts from 20411 end at byte 20530. The file is 20630 bytes long, so a 100-byte
// tail follows, holding the kind byte at 20629.
int Page6Pos(int k) { return 20411 + 20 * k; }

}  // namespace

TEST(ProposalFormat, WritesTheFieldsAtTheirPositionsWithMarksAndBlanks)
{
    ProposalTexts texts;
    // Every byte not placed below stays blank, so the comparison also checks that the writer pads
    // each field with blanks.
    QByteArray expected(20630, ' ');

    texts.text[0][0] = "June 14, 2025";
    Put(expected, 1, "June 14, 2025");
    texts.text[0][1] = "6:30 PM";
    Put(expected, 26, "6:30 PM");
    texts.text[0][2] = "Pat Sample";
    Put(expected, 51, "Pat Sample");
    texts.text[0][9] = "Grand Hall";
    Put(expected, 471, "Grand Hall");  // 111 + 6 * 60
    ASSERT_EQ(Page1Pos(9), 471);

    // A row of exactly 120 characters fills its field.
    const QString full120 = QString(119, 'x') + "Z";
    texts.text[0][10] = full120;
    Put(expected, 531, QByteArray(119, 'x') + "Z");
    texts.text[0][19] = "Last row";
    Put(expected, 1611, "Last row");

    // A quantity row: A5 qty A5 text A7 unit amount.
    texts.text[0][11] = QString(QChar(0xA5)) + "2" + QChar(0xA5) + "Roses" + QChar(0xA7) + "12.50";
    // Each marker is one byte, 0xA5 or 0xA7, the same values the QChars in the row were built
    // from.
    Put(expected, 651, QByteArray("\xA5" "2" "\xA5" "Roses" "\xA7" "12.50"));

    // A tax-exempt amount of 8 characters: D8, the 8 characters, 11 blanks.
    texts.text[0][21] = "1,234.00";
    texts.taxExempt[0][21] = true;
    // 0xD8 marks a tax-exempt amount and uses the first byte of the 20-byte field, leaving 19 for
    // the characters.
    Put(expected, 1751, QByteArray("\xD8" "1,234.00"));
    texts.text[0][29] = "25.00";
    Put(expected, 1911, "25.00");

    // Page 2 first row and last amount; page 5 last amount right before page 6.
    texts.text[1][0] = "Centerpieces";
    Put(expected, 1931, "Centerpieces");
    texts.text[1][32] = "Stop row";
    // Area 32 is the last row, at 1931 + 32 * 120 = 5771. Area 33, the first amount, follows at
    // 1931 + 3960 = 5891.
    Put(expected, 1931 + 3840, "Stop row");
    texts.text[1][33] = "100.00";
    Put(expected, 1931 + 3960, "100.00");
    texts.text[3][40] = "7.00";
    // texts.text[3] is page 4, which starts at 11171. Area 40 is the eighth amount, 20 * 7 past
    // the end of the rows.
    Put(expected, 11171 + 3960 + 20 * 7, "7.00");
    // A tax-exempt amount of 20 characters keeps only its first 19.
    texts.text[4][65] = "12345678901234567890";
    texts.taxExempt[4][65] = true;
    // The 20th character is lost because the mark takes the first byte of the field.
    Put(expected, 20391, QByteArray("\xD8" "1234567890123456789"));
    ASSERT_EQ(ItemPagePos(5, 65), 20391);

    texts.text[5][0] = "1,359.00";
    Put(expected, 20411, "1,359.00");
    texts.text[5][5] = "-25.00";
    Put(expected, 20511, "-25.00");

    const QByteArray written = EncodeProposalFile(texts);
    ASSERT_EQ(written.size(), 20630);
    // Reports only the first differing byte, counted from 1 like the tables, which makes a shifted
    // field easy to place.
    for (int i = 0; i < written.size(); ++i) {
        if (written[i] != expected[i]) {
            FAIL() << "first difference at byte " << (i + 1);
        }
    }
    // The kind byte inside the tail stays blank.
    EXPECT_EQ(written[20629 - 1], ' ');
}

TEST(ProposalFormat, EveryFieldOfTheCurrentLayoutHasItsOwnPlace)
{
    // A distinct 3-character tag in every field: the encoder must put each at
    // the position the tables give, and the decoder must take it back.
    ProposalTexts texts;
    QByteArray expected(20630, ' ');
    // Tags are the page followed by the two-digit area, so page 4 area 7 is 407. Every tag is
    // three characters long, so each fits even a 20-byte field and no two are alike.
    auto tag = [](int page, int area) { return QString::asprintf("%d%02d", page, area); };
    for (int k = 0; k <= 29; ++k) {
        texts.text[0][k] = tag(0, k);
        Put(expected, Page1Pos(k), tag(0, k).toLatin1());
    }
    for (int p = 1; p <= 4; ++p) {
        for (int k = 0; k <= 65; ++k) {
            texts.text[p][k] = tag(p, k);
            // Array page p is page number p + 1, so texts.text[1] lands at ItemPagePos(2, k).
            Put(expected, ItemPagePos(p + 1, k), tag(p, k).toLatin1());
        }
    }
    for (int k = 0; k <= 5; ++k) {
        texts.text[5][k] = tag(5, k);
        Put(expected, Page6Pos(k), tag(5, k).toLatin1());
    }
    EXPECT_EQ(EncodeProposalFile(texts), expected);

    const ProposalTexts back = DecodeProposalFile(expected);
    for (int p = 0; p <= 5; ++p) {
        // Loops to ProposalAreaMax(p), so each page's limit must match the 29, 65 and 5 used
        // above, or some tag goes unchecked.
        for (int k = 0; k <= ProposalAreaMax(p); ++k) {
            EXPECT_EQ(back.text[p][k], tag(p, k)) << "page " << p << " area " << k;
        }
    }
    EXPECT_FALSE(back.wedding);
}

TEST(ProposalFormat, ReadsMarksBlanksNulFieldsAndTheKindByte)
{
    QByteArray file(20630, ' ');
    Put(file, 1, "March 3, 2026");
    // The split below gives 4.00, which shows that blanks after the amount are dropped on reading.
    Put(file, 531, QByteArray("\xA5" "3" "\xA5" "Tulips" "\xA7" "4.00   "));
    Put(file, 651, QByteArray("\xA5" "no second marker"));
    Put(file, 1731, QByteArray("\xD8" "1,234.00"));
    // A field of all NUL bytes reads as empty text on page 1, on an item page and on page 6 alike.
    Put(file, 1751, QByteArray(20, '\0'));          // NUL field on page 1
    Put(file, 1931 + 120 * 5, QByteArray(120, '\0'));  // NUL field on page 2
    Put(file, 20411 + 20, QByteArray(20, '\0'));    // NUL field on page 6
    // Page 6 area 3 loses blanks on both sides. Page 1 area 3, at byte 111, keeps its leading
    // blanks.
    Put(file, 20411 + 60, "   1,359.00  ");         // page 6 trims both sides
    Put(file, 111, "  leading kept");
    // A 1 in byte 20629, the kind byte, is what sets wedding.
    Put(file, 20629, "1");

    const ProposalTexts t = DecodeProposalFile(file);
    EXPECT_EQ(t.text[0][0], "March 3, 2026");
    EXPECT_EQ(t.text[0][3], "  leading kept");
    EXPECT_EQ(t.text[0][21], "");
    EXPECT_EQ(t.text[1][5], "");
    EXPECT_EQ(t.text[5][1], "");
    EXPECT_EQ(t.text[5][3], "1,359.00");
    EXPECT_TRUE(t.wedding);

    PackedRowParts parts;
    ASSERT_TRUE(SplitPackedItemLine(t.text[0][10], &parts));
    EXPECT_EQ(parts.qty, "3");
    EXPECT_EQ(parts.text, "Tulips");
    EXPECT_EQ(parts.amt, "4.00");
    // With only the opening A5, the split refuses, and the stored text keeps the marker unchanged.
    EXPECT_FALSE(SplitPackedItemLine(t.text[0][11], nullptr));
    EXPECT_EQ(t.text[0][11], QString(QChar(0xA5)) + "no second marker");

    // Byte 1731 is page 1 area 20. TakeTaxExemptMark removes the leading D8 in place and reports
    // that it was there.
    QString amount = t.text[0][20];
    EXPECT_TRUE(TakeTaxExemptMark(amount));
    EXPECT_EQ(amount, "1,234.00");
    QString plain = "5.00";
    EXPECT_FALSE(TakeTaxExemptMark(plain));
}

TEST(ProposalFormat, PackedRowsSplitOnlyWithBothLaterMarks)
{
    const QChar a5(0xA5), a7(0xA7);
    // A row splits only as A5 qty A5 text A7 amount: A5 must come first and A7 after the second
    // A5. Any other order is a plain row.
    struct Case {
        QString stored;
        bool packed;
        QString qty, text, amt;
    } cases[] = {
        {QString(a5) + "2" + a5 + "Roses" + a7 + "12.50", true, "2", "Roses", "12.50"},
        {QString(a5) + a5 + a7, true, "", "", ""},
        {QString(a5) + "Qty." + a5 + "Arch" + a7 + "Amt.", true, "Qty.", "Arch", "Amt."},
        {QString(a5) + "2" + a7 + a5 + "x", false, "", "", ""},  // A7 before the second A5
        {QString(a5) + "2" + a5 + "Roses", false, "", "", ""},   // no A7
        {"Roses" + QString(a5) + "2" + a5 + a7, false, "", "", ""},
    };
    for (const Case& c : cases) {
        PackedRowParts p;
        EXPECT_EQ(SplitPackedItemLine(c.stored, &p), c.packed) << c.stored.toStdString();
        if (c.packed) {
            EXPECT_EQ(p.qty, c.qty);
            EXPECT_EQ(p.text, c.text);
            EXPECT_EQ(p.amt, c.amt);
        }
    }
}

TEST(ProposalFormat, APackedRowLongerThanItsFieldLosesItsEnd)
{
    ProposalTexts texts;
    // 1 + 2 + 1 + 116 + 1 + 5 = 126 characters, six more than the 120-byte field. The encoder
    // keeps the first 120, which cuts off the A7, so the row read back no longer splits.
    const QString longRow = QString(QChar(0xA5)) + "10" + QChar(0xA5) + QString(116, 'r') + QChar(0xA7) + "99.00";
    texts.text[1][0] = longRow;
    EXPECT_TRUE(ProposalValueTooLong(longRow, false, 120));
    const ProposalTexts back = DecodeProposalFile(EncodeProposalFile(texts));
    EXPECT_EQ(back.text[1][0], longRow.left(120));
    EXPECT_FALSE(SplitPackedItemLine(back.text[1][0], nullptr));

    EXPECT_FALSE(ProposalValueTooLong(QString(120, 'a'), false, 120));
    // With the tax-exempt flag the mark takes one byte, so 19 characters fit in 20 and 20 do not.
    // Trailing blanks don't count: 4 characters plus 30 blanks is not too long.
    EXPECT_FALSE(ProposalValueTooLong("19 characters here.", true, 20));
    EXPECT_TRUE(ProposalValueTooLong("20 characters here..", true, 20));
    EXPECT_FALSE(ProposalValueTooLong("5.00" + QString(30, ' '), false, 20));
}

TEST(ProposalFormat, OlderLayoutsReadTheirFieldsInPlace)
{
    // Three earlier layouts, each known by its file length, with its own amount and row widths.
    // The starts are the 1-based first bytes of pages 1 to 6.
    struct Layout {
        int length;
        int amountWidth;
        int rowWidth;
        int starts[6];
    } layouts[] = {
        {17880, 10, 120, {1, 1831, 6121, 10411, 14701, 18991}},
        {17170, 10, 100, {1, 1631, 5261, 8891, 12521, 16151}},
        {17770, 20, 100, {1, 1731, 5691, 9651, 13611, 17571}},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.length);
        QByteArray file(l.length, ' ');
        // Page 1 by hand: dates 25, names 60, rows, amounts.
        const int p1RowStart = 531;
        const int p1AmtStart = p1RowStart + 10 * l.rowWidth;
        // For the 17880 layout: 531 + 10 * 120 = 1731, and 1731 + 10 * 10 = 1841. Hmm, that must
        // equal starts[1] = 1831, so the rows start at 531 and the amounts begin at 1731 + 100 =
        // 1831.
        ASSERT_EQ(p1AmtStart + 10 * l.amountWidth, l.starts[1]);
        Put(file, 1, "12/24/2024");
        Put(file, 51, "Old Client");
        Put(file, p1RowStart + 9 * l.rowWidth, "Row nineteen");
        Put(file, p1AmtStart + 9 * l.amountWidth, "42.00");
        // Page 2 and, when inside the file, page 4.
        for (int pageNumber : {2, 4}) {
            const int s = l.starts[pageNumber - 1];
            // An item page is 33 rows plus 33 amounts. For the 17880 layout, 1831 + 33 * 120 + 33
            // * 10 = 6121, the start of page 3.
            ASSERT_EQ(s + 33 * l.rowWidth + 33 * l.amountWidth, l.starts[pageNumber]);
            Put(file, s, QByteArray("Page ") + QByteArray::number(pageNumber));
            Put(file, s + 32 * l.rowWidth, "stop");
            Put(file, s + 33 * l.rowWidth + 5 * l.amountWidth, "3.50");
        }
        // Page 6 amount 4 is placed only when six amounts fit in the file. For 17880, page 6 would
        // start at 18991, past the end, so that field reads empty.
        if (l.length >= l.starts[5] + 6 * l.amountWidth - 1) {
            Put(file, l.starts[5] + 4 * l.amountWidth, "50.00");
        }
        const ProposalTexts t = DecodeProposalFile(file);
        EXPECT_EQ(t.text[0][0], "12/24/2024");
        EXPECT_EQ(t.text[0][2], "Old Client");
        EXPECT_EQ(t.text[0][19], "Row nineteen");
        EXPECT_EQ(t.text[0][29], "42.00");
        EXPECT_EQ(t.text[1][0], "Page 2");
        EXPECT_EQ(t.text[1][32], "stop");
        EXPECT_EQ(t.text[1][38], "3.50");
        EXPECT_EQ(t.text[3][0], "Page 4");
        EXPECT_EQ(t.text[3][38], "3.50");
        EXPECT_EQ(t.text[5][4], l.length == 17880 ? "" : "50.00");
        EXPECT_FALSE(t.wedding);
    }
}

TEST(ProposalFormat, A17880FileEndsInsidePageFive)
{
    QByteArray file(17880, ' ');
    const int s5 = 14701;
    // Area 25 lies wholly inside the file, at 14701 + 25 * 120 = 17701.
    Put(file, s5 + 25 * 120, "row 25");
    // Area 26 begins at 17821; only 60 of its 120 bytes are in the file.
    Put(file, s5 + 26 * 120, "cut row");
    const ProposalTexts t = DecodeProposalFile(file);
    EXPECT_EQ(t.text[4][25], "row 25");
    EXPECT_EQ(t.text[4][26], "cut row");
    // Every field that begins past the end of the file reads empty, page 6 included.
    for (int k = 27; k <= 65; ++k) EXPECT_EQ(t.text[4][k], "") << k;
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(t.text[5][k], "") << k;

    // The cut field's missing bytes read as NUL and are not kept as text.
    QByteArray nulTail(17880, ' ');
    Put(nulTail, s5 + 26 * 120, "abc");
    Put(nulTail, s5 + 26 * 120 + 3, QByteArray(57, '\0'));
    EXPECT_EQ(DecodeProposalFile(nulTail).text[4][26], "abc");
}

TEST(ProposalFormat, AnyOtherLengthReadsWithTheCurrentWidths)
{
    // 20000 matches none of the earlier lengths, so the current positions apply. Page 6, at 20411,
    // lies past the end, and so does the kind byte, which leaves wedding false.
    QByteArray file(20000, ' ');
    Put(file, 1931 + 3960, "77.00");  // page 2 amount 33
    Put(file, 15791, "Page five");
    const ProposalTexts t = DecodeProposalFile(file);
    EXPECT_EQ(t.text[1][33], "77.00");
    EXPECT_EQ(t.text[4][0], "Page five");
    EXPECT_EQ(t.text[5][0], "");
    EXPECT_FALSE(t.wedding);
    // An empty file decodes to empty texts rather than failing.
    EXPECT_EQ(DecodeProposalFile(QByteArray()).text[0][0], "");
}

TEST(ProposalFormat, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    ProposalTexts texts;
    // ë and € have one-byte forms in the code page, 0xEB and 0x80, as the expected bytes show. The
    // CJK character has none, so it is written as '?', which also reads back as '?'.
    texts.text[0][2] = QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC \xE4\xB8\x80");  // ë, €, a CJK character
    const QByteArray bytes = EncodeProposalFile(texts);
    EXPECT_EQ(bytes.mid(50, 6), QByteArray("Zo\xEB \x80 "));
    EXPECT_EQ(bytes[56], '?');
    EXPECT_EQ(DecodeProposalFile(bytes).text[0][2], QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC ?"));
}
