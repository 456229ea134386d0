#include <gtest/gtest.h>

#include <QSet>

#include "platform/ansi.h"

using namespace vb;

TEST(Ansi, EveryByteRoundTripsToADistinctCharacter)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToAnsi(text), all);
    QSet<QChar> seen(text.begin(), text.end());
    EXPECT_EQ(seen.size(), 256);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(AnsiChar(uchar(b)), text[b]) << b;
        EXPECT_EQ(uchar(AnsiByte(text[b])), b) << b;
    }
}

TEST(Ansi, BytesMapToTheCodePageCharacters)
{
    const struct {
        unsigned char byte;
        char16_t unicode;
    } table[] = {
        {0x41, u'A'},    {0x7F, 0x007F},  {0x80, 0x20AC},  // euro sign
        {0x81, 0x0081},  {0x82, 0x201A},  {0x83, 0x0192},  {0x85, 0x2026},  {0x8A, 0x0160},
        {0x8D, 0x008D},  {0x8E, 0x017D},  {0x8F, 0x008F},  {0x90, 0x0090},  {0x91, 0x2018},
        {0x92, 0x2019},  {0x93, 0x201C},  {0x94, 0x201D},  {0x96, 0x2013},  {0x97, 0x2014},
        {0x99, 0x2122},  {0x9C, 0x0153},  {0x9D, 0x009D},  {0x9F, 0x0178},  {0xA0, 0x00A0},
        {0xA5, 0x00A5},  // yen sign, a marker in proposal files
        {0xA7, 0x00A7},  // section sign, a marker in proposal files
        {0xD8, 0x00D8},  // O with stroke, a marker in proposal files
        {0xE9, 0x00E9},  {0xFF, 0x00FF},
    };
    for (const auto& row : table) {
        EXPECT_EQ(AnsiChar(row.byte), QChar(row.unicode)) << int(row.byte);
        EXPECT_EQ(uchar(AnsiByte(QChar(row.unicode))), row.byte) << int(row.byte);
    }
    EXPECT_EQ(ToAnsi(QString::fromUtf8("\u00A5Total\u00A7\u00D8 \u20AC5")), QByteArray("\xA5Total\xA7\xD8 \x80" "5"));
    EXPECT_EQ(FromAnsi(QByteArray("\xA5\xA7\xD8\x80")), QString::fromUtf8("\u00A5\u00A7\u00D8\u20AC"));
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // U+0080 and U+009F are not in the code page: their bytes mean the euro
    // sign and Y with diaeresis.
    EXPECT_EQ(AnsiByte(QChar(char16_t(0x0080))), '?');
    EXPECT_EQ(AnsiByte(QChar(char16_t(0x009F))), '?');
    EXPECT_EQ(AnsiByte(QChar(char16_t(0x0100))), '?');
    EXPECT_EQ(AnsiByte(QChar(char16_t(0x03A9))), '?');
    // A character beyond the BMP is one question mark, not two.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
    // A lone surrogate is one character outside the code page too.
    QString lone = QStringLiteral("x");
    lone.append(QChar(char16_t(0xD800)));
    EXPECT_EQ(ToAnsi(lone), QByteArray("x?"));
    EXPECT_TRUE(ToAnsi(QString()).isEmpty());
    EXPECT_TRUE(FromAnsi(QByteArray()).isEmpty());
}
