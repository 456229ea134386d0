// The line grammar of property and format files: building each kind of line
// and taking it apart again.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "storage/layout_lines.h"
#include "support/error_of.h"

namespace {

using testing_support::ErrorOf;

// Sets every field except FontItalic and FontUnderline, which the expected lines show written as
// False. Each test copies this label and changes what it needs.
LabelProps SampleLabel()
{
    LabelProps p;
    p.Left = 720;
    p.Top = 5040;
    p.Caption = QStringLiteral("Terms of payment");
    p.FontName = QStringLiteral("Times New Roman");
    p.FontBold = true;
    p.FontSize = 10;
    p.ForeColor = 0;
    return p;
}

}  // namespace

TEST(LayoutLines, EachKindIsBuiltExactly)
{
    LabelProps moved = SampleLabel();
    // Read as a signed 32-bit int, 0x80000012 is -2147483648 + 18 = -2147483630, the value the
    // expected line shows. A FontSize of 7.5 checks that a fraction is kept.
    moved.ForeColor = static_cast<long>(static_cast<int>(0x80000012));  // a system colour
    moved.FontSize = 7.5;
    moved.FontItalic = true;
    // The first argument becomes the page digit plus one (0 gives frmP1, 5 gives frmP6). The
    // second is written as given between the parentheses. Logo and font lines carry no index.
    const struct { QString built, expected; } cases[] = {
        {BoldAreaLine(1, 4), "frmP2.txt(4).FontBold=True"},
        {AreaTextLine(1, 4, "Centerpieces for 12 tables"), "frmP2.txt(4).Text=Centerpieces for 12 tables"},
        {TaxExemptLine(0, 25), "frmP1.txt(25).TaxExempt=True"},
        {PropertyQtyLine(2, 7), "frmP3.txq(7).QtyBox=True"},
        {FormatQtyLine(2, 7, "12", "35.00"), "frmP3.txq(7).QtyBox=True .QtyValue=12 .AmtValue=35.00"},
        {LabelLine(5, 13, SampleLabel()),
         "frmP6.lbl(13).Left=720 .Top=5040 .Caption=Terms of payment .FontName=Times New Roman .FontBold=True "
         ".FontSize=10 .ForeColor=0 .FontItalic=False .FontUnderline=False"},
        {LabelLine(0, 2, moved),
         "frmP1.lbl(2).Left=720 .Top=5040 .Caption=Terms of payment .FontName=Times New Roman .FontBold=True "
         ".FontSize=7.5 .ForeColor=-2147483630 .FontItalic=True .FontUnderline=False"},
        {LogoLine("C:\\Logos\\shop.jpg", 360, 240), "frmP1.pic.Picture=C:\\Logos\\shop.jpg .Left=360 .Top=240"},
        {TextFontLine("Times New Roman", 11.5, 8388608, false),
         "UDP.FontName=Times New Roman .FontSize=11.5 .FontColor=8388608 .FontItalic=False"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected);
}

TEST(LayoutLines, ValuesLoseLineBreaksAndNumbersUseTheFixedForm)
{
    // CR and LF are dropped rather than turned into blanks, so "two\r\nlines\n" becomes twolines.
    EXPECT_EQ(AreaTextLine(0, 12, "two\r\nlines\n"), "frmP1.txt(12).Text=twolines");
    LabelProps p = SampleLabel();
    p.Caption = "a\rb";
    p.FontName = "Ari\nal";
    p.Left = 1234.5;
    p.Top = -15;
    EXPECT_EQ(LabelLine(0, 0, p),
              "frmP1.lbl(0).Left=1234.5 .Top=-15 .Caption=ab .FontName=Arial .FontBold=True .FontSize=10 "
              ".ForeColor=0 .FontItalic=False .FontUnderline=False");
    EXPECT_EQ(LogoLine("/x/\r\nlogo.jpg", 0, 0), "frmP1.pic.Picture=/x/logo.jpg .Left=0 .Top=0");
    // A single-precision value is written in its shortest form.
    EXPECT_EQ(LayoutNumber(0.1f), "0.1");
    // A whole number is written with no decimal point.
    EXPECT_EQ(LayoutNumber(12240), "12240");
}

TEST(LayoutLines, HeadOfALine)
{
    // The page is 0-based, so frmP1 gives 0 and frmP6 gives 5. Lines with no frmP page in range
    // give -1: frmP7, UDP, a comment or a short line. An unknown kind such as xyz keeps its page
    // but gives an empty kind. frmP6_1 gives page 5 and no kind.
    const struct { QString line; int page; QString kind; } cases[] = {
        {"frmP1.txt(3).FontBold=True", 0, "txt"},
        {"frmP5.txq(32).QtyBox=True", 4, "txq"},
        {"frmP6.lbl(64).Left=0", 5, "lbl"},
        {"frmP1.pic.Picture=x .Left=0 .Top=0", 0, "pic"},
        {"UDP.FontName=Arial .FontSize=10 .FontColor=0 .FontItalic=False", -1, "UDP"},
        {"frmP6_1.lbl(3).Left=0", 5, ""},   // the client copy is never named
        {"frmP7.txt(1).FontBold=True", -1, "txt"},
        {"frmP2.xyz(1).FontBold=True", 1, ""},
        {"# a comment", -1, ""},
        {"fr", -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutLinePage(c.line), c.page) << c.line.toStdString();
        EXPECT_EQ(LayoutLineKind(c.line), c.kind) << c.line.toStdString();
    }
    // The index is the number between the parentheses. Empty, non-numeric, negative or unclosed
    // parentheses raise error 13, as does the pic line, which has none.
    EXPECT_EQ(LayoutLineIndex("frmP2.txt(65).FontBold=True"), 65);
    for (const QString bad : {"frmP2.txt().FontBold=True", "frmP2.txt(x).FontBold=True", "frmP2.txt(-1).Text=",
                              "frmP2.txt(4.FontBold=True", "frmP1.pic.Picture=a .Left=0 .Top=0"})
        EXPECT_EQ(ErrorOf([&] { LayoutLineIndex(bad); }), 13) << bad.toStdString();
}

TEST(LayoutLines, LabelLineRoundTripsWithAwkwardCaptions)
{
    // Captions with blanks around them, empty, and holding the text of keys
    // that follow them come back whole; the keys before the caption are not
    // disturbed by it.
    const QString captions[] = {
        "",
        "   Leading blanks",
        "trailing blank ",
        "Deposit .FontName=Courier",
        "x .FontBold=False .FontSize=99 .ForeColor=5 .FontItalic=True .FontUnderline=True",
        ".Left=1 .Top=2 .Caption=3",
    };
    // Each caption goes through LabelLine and back through ParseLabelLine. So the parser must find
    // the real key boundaries rather than the first text that looks like a key. The point in St.
    // Nicholas and the key text inside the captions both press on that.
    for (const QString& caption : captions) {
        LabelProps p = SampleLabel();
        p.Caption = caption;
        p.FontName = "St. Nicholas";  // a point in the font name
        p.FontUnderline = true;
        p.ForeColor = 16711680;
        const LabelLineValues v = ParseLabelLine(LabelLine(3, 36, p));
        EXPECT_EQ(v.caption, caption);
        EXPECT_EQ(v.fontName, "St. Nicholas");
        EXPECT_EQ(v.left, 720);
        EXPECT_EQ(v.top, 5040);
        EXPECT_TRUE(v.fontBold);
        EXPECT_EQ(v.fontSize, 10);
        EXPECT_EQ(v.foreColor, 16711680);
        EXPECT_TRUE(v.hasStyle);
        EXPECT_FALSE(v.fontItalic);
        EXPECT_TRUE(v.fontUnderline);
    }
}

// A line of seven values that ends at ForeColor still parses, and hasStyle false marks that the
// italic and underline values were absent.
TEST(LayoutLines, SevenValueLabelLine)
{
    const LabelLineValues v =
        ParseLabelLine("frmP1.lbl(5).Left=1440 .Top=300 .Caption=Old .FontName=Arial .FontBold=False .FontSize=12 .ForeColor=255");
    EXPECT_EQ(v.left, 1440);
    EXPECT_EQ(v.caption, "Old");
    EXPECT_EQ(v.fontSize, 12);
    EXPECT_EQ(v.foreColor, 255);
    EXPECT_FALSE(v.hasStyle);
}

TEST(LayoutLines, CutAndMalformedLabelLines)
{
    // The last cut keeps the blank before where .FontUnderline= would start. Together with the cut
    // after FontItalic, this shows that once the style keys begin, both must be present. Only the
    // seven-value line is accepted short.
    const QString full = LabelLine(1, 2, SampleLabel());
    // Cut after each value that another field must follow: a cut line.
    const QString cuts[] = {
        "frmP2.lbl(2).Left=720",
        "frmP2.lbl(2).Left=720 .Top=5040",
        "frmP2.lbl(2).Left=720 .Top=5040 .Caption=x",
        "frmP2.lbl(2).Left=720 .Top=5040 .Caption=x .FontName=Arial",
        "frmP2.lbl(2).Left=720 .Top=5040 .Caption=x .FontName=Arial .FontBold=True",
        "frmP2.lbl(2).Left=720 .Top=5040 .Caption=x .FontName=Arial .FontBold=True .FontSize=10",
        "frmP2.lbl(2).Left=720 .Top=5040 .Caption=x .FontName=Arial .FontBold=True .FontSize=10 .ForeColor=0 .FontItalic=True",
        full.left(full.indexOf(" .FontUnderline=")) + " ",
    };
    for (const QString& line : cuts)
        EXPECT_EQ(ErrorOf([&] { ParseLabelLine(line); }), kLayoutLineCut) << line.toStdString();
    // Values that are there but don't convert.
    const QString bad[] = {
        QString(full).replace("Left=720", "Left=abc"),
        QString(full).replace("FontBold=True", "FontBold=Maybe"),
        QString(full).replace("ForeColor=0", "ForeColor=red"),
        QString(full).replace("FontSize=10", "FontSize=1e999"),
    };
    // Any error is enough here; the test does not pin its number. 1e999 overflows a double.
    for (const QString& line : bad)
        EXPECT_NE(ErrorOf([&] { ParseLabelLine(line); }), 0) << line.toStdString();
}

TEST(LayoutLines, AreaQtyLogoAndFontLines)
{
    // Everything after Text= up to the end of the line is the text, so key-like pieces inside it
    // stay in the text.
    AreaLineValues a = ParseAreaLine("frmP2.txt(4).Text=Roses .FontBold=True .TaxExempt=True");
    EXPECT_EQ(a.key, AreaLineValues::Text);
    EXPECT_EQ(a.text, "Roses .FontBold=True .TaxExempt=True");
    a = ParseAreaLine("frmP2.txt(4).Text=");
    EXPECT_EQ(a.key, AreaLineValues::Text);
    EXPECT_TRUE(a.text.isEmpty());
    a = ParseAreaLine("frmP1.txt(25).TaxExempt=True");
    EXPECT_EQ(a.key, AreaLineValues::TaxExempt);
    EXPECT_TRUE(a.value);
    a = ParseAreaLine("frmP1.txt(3).FontBold=False");
    EXPECT_EQ(a.key, AreaLineValues::FontBold);
    EXPECT_FALSE(a.value);
    // -1 reads as true, like True. An unknown key counts as a cut line (kLayoutLineCut), while an
    // unconvertible value such as yes raises error 13.
    EXPECT_TRUE(ParseAreaLine("frmP1.txt(3).FontBold=-1").value);
    EXPECT_EQ(ErrorOf([] { ParseAreaLine("frmP1.txt(3).Colour=Red"); }), kLayoutLineCut);
    EXPECT_EQ(ErrorOf([] { ParseAreaLine("frmP1.txt(3).FontBold=yes"); }), 13);

    EXPECT_TRUE(ParseShortQtyLine("frmP3.txq(7).QtyBox=True").qtyBox);
    // Quantity and amount values containing blanks come back whole. Giving a short QtyBox line to
    // the long parser counts as cut.
    QtyLineValues q = ParseLongQtyLine(FormatQtyLine(2, 7, "2 doz", "35.00 each"));
    EXPECT_TRUE(q.qtyBox);
    EXPECT_EQ(q.qty, "2 doz");
    EXPECT_EQ(q.amt, "35.00 each");
    q = ParseLongQtyLine(FormatQtyLine(2, 7, "", ""));
    EXPECT_TRUE(q.qty.isEmpty());
    EXPECT_TRUE(q.amt.isEmpty());
    EXPECT_EQ(ErrorOf([] { ParseLongQtyLine("frmP3.txq(7).QtyBox=True"); }), kLayoutLineCut);

    // Blanks around the path are dropped, and the path runs up to the last .Left=. So the .Left=
    // inside the path stays part of it.
    const LogoLineValues l = ParseLogoLine("frmP1.pic.Picture=  /logos/a .Left=b.jpg  .Left=360 .Top=240");
    EXPECT_EQ(l.path, "/logos/a .Left=b.jpg");
    EXPECT_EQ(l.left, 360);
    EXPECT_EQ(l.top, 240);

    // The font name holds a point and the text of the next key, yet it comes back whole. The size,
    // the negative colour and the italic flag come back too.
    const TextFontLineValues f = ParseTextFontLine(TextFontLine("Book. Antiqua .FontSize=", 11.5, -2147483630, true));
    EXPECT_EQ(f.name, "Book. Antiqua .FontSize=");
    EXPECT_EQ(f.size, 11.5);
    EXPECT_EQ(f.color, -2147483630);
    EXPECT_TRUE(f.italic);
    EXPECT_EQ(ErrorOf([] { ParseTextFontLine("UDP.FontName=Arial"); }), kLayoutLineCut);
}
