#include "storage/layout_lines.h"
#include "platform/program_state.h"


#include "platform/errors.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct LayoutLinesState {
    QStringList propLines{};
    int propLineLast = -1;
    QStringList formatLines{};
    int formatLineLast = -1;
    bool operator==(const LayoutLinesState&) const = default;
};
LayoutLinesState& TheLayoutLinesState() { return vb::ProgramState<LayoutLinesState>(); }

}  // namespace

QStringList& gPropLines = TheLayoutLinesState().propLines;
int& gPropLineLast = TheLayoutLinesState().propLineLast;
QStringList& gFormatLines = TheLayoutLinesState().formatLines;
int& gFormatLineLast = TheLayoutLinesState().formatLineLast;

void ClearPropLines()
{
    gPropLines.clear();
    gPropLineLast = -1;
}

void ClearFormatLines()
{
    gFormatLines.clear();
    gFormatLineLast = -1;
}


// ---- Values ------------------------------------------------------------------

QString LayoutText(const QString& text)
{
    QString clean = text;
    clean.remove(QChar(u'\r'));
    clean.remove(QChar(u'\n'));
    return clean;
}

QString LayoutNumber(double value)
{
    return vb::CStrSingle(static_cast<float>(value));
}

QString LayoutColor(long color)
{
    return QString::number(static_cast<qint32>(color));
}

QString LayoutBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

double ParseLayoutNumber(const QString& text)
{
    return static_cast<double>(static_cast<float>(vb::CDbl(text)));
}

long ParseLayoutColor(const QString& text)
{
    return vb::CLng(text);
}

bool ParseLayoutBool(const QString& text)
{
    const QString t = vb::Trim(text);
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return vb::CDbl(t) != 0;  // raises 13 for anything else
}

// ---- Building lines ----------------------------------------------------------

namespace {

QString Form(int page)
{
    return QStringLiteral("frmP") + QString::number(page + 1);
}

QString Control(int page, const char* kind, int index)
{
    return Form(page) + QLatin1Char('.') + QLatin1String(kind) + QLatin1Char('(') + QString::number(index)
           + QLatin1Char(')');
}

}  // namespace

QString BoldAreaLine(int page, int area)
{
    return Control(page, "txt", area) + QStringLiteral(".FontBold=True");
}

QString AreaTextLine(int page, int area, const QString& text)
{
    return Control(page, "txt", area) + QStringLiteral(".Text=") + LayoutText(text);
}

QString TaxExemptLine(int page, int area)
{
    return Control(page, "txt", area) + QStringLiteral(".TaxExempt=True");
}

QString PropertyQtyLine(int page, int area)
{
    return Control(page, "txq", area) + QStringLiteral(".QtyBox=True");
}

QString FormatQtyLine(int page, int area, const QString& qty, const QString& amt)
{
    return PropertyQtyLine(page, area) + QStringLiteral(" .QtyValue=") + LayoutText(qty)
           + QStringLiteral(" .AmtValue=") + LayoutText(amt);
}

QString LabelLine(int page, int label, const LabelProps& p)
{
    return Control(page, "lbl", label) + QStringLiteral(".Left=") + LayoutNumber(p.Left)
           + QStringLiteral(" .Top=") + LayoutNumber(p.Top)
           + QStringLiteral(" .Caption=") + LayoutText(p.Caption)
           + QStringLiteral(" .FontName=") + LayoutText(p.FontName)
           + QStringLiteral(" .FontBold=") + LayoutBool(p.FontBold)
           + QStringLiteral(" .FontSize=") + LayoutNumber(p.FontSize)
           + QStringLiteral(" .ForeColor=") + LayoutColor(p.ForeColor)
           + QStringLiteral(" .FontItalic=") + LayoutBool(p.FontItalic)
           + QStringLiteral(" .FontUnderline=") + LayoutBool(p.FontUnderline);
}

QString LogoLine(const QString& path, double left, double top)
{
    return QStringLiteral("frmP1.pic.Picture=") + LayoutText(path) + QStringLiteral(" .Left=")
           + LayoutNumber(left) + QStringLiteral(" .Top=") + LayoutNumber(top);
}

QString TextFontLine(const QString& name, double size, long color, bool italic)
{
    return QStringLiteral("UDP.FontName=") + LayoutText(name) + QStringLiteral(" .FontSize=")
           + LayoutNumber(size) + QStringLiteral(" .FontColor=") + LayoutColor(color)
           + QStringLiteral(" .FontItalic=") + LayoutBool(italic);
}

// ---- Taking lines apart ------------------------------------------------------
//
// Positions below are 0-based offsets into the line. Each key is looked for
// after the end of the value before it, so a text value that happens to hold
// a later key's text does not cut the fields before it. Where a free text is
// followed by a key (a label's caption, the common font's name, the logo's
// path), the text runs to the last occurrence of that key: nothing after the
// real key can hold it, so such a text is read back whole.

namespace {

[[noreturn]] void Cut()
{
    vb::Raise(kLayoutLineCut);
}

// Offset of `key` at or after `from`; raises the cut error when it is absent.
qsizetype FindKey(const QString& line, const QString& key, qsizetype from)
{
    const qsizetype at = line.indexOf(key, from);
    if (at < 0)
        Cut();
    return at;
}

// The last offset of `key` at or after `from`; raises the cut error when absent.
qsizetype FindLastKey(const QString& line, const QString& key, qsizetype from)
{
    const qsizetype at = line.lastIndexOf(key);
    if (at < from)
        Cut();
    return at;
}

// A value that another field follows: from `start` up to the next blank.
// Sets `end` to the blank's offset; raises the cut error when no blank follows.
QString ValueToBlank(const QString& line, qsizetype start, qsizetype& end)
{
    end = line.indexOf(u' ', start);
    if (end < 0)
        Cut();
    return line.mid(start, end - start);
}

// Offset just past the first ")" (the end of the control index).
qsizetype AfterIndex(const QString& line)
{
    const qsizetype close = line.indexOf(u')');
    if (close < 0)
        Cut();
    return close + 1;
}

}  // namespace

int LayoutLinePage(const QString& line)
{
    static const QString kForms[] = {
        QStringLiteral("frmP1"), QStringLiteral("frmP2"), QStringLiteral("frmP3"),
        QStringLiteral("frmP4"), QStringLiteral("frmP5"), QStringLiteral("frmP6"),
    };
    const QString head = line.left(5);
    for (int page = 0; page < 6; ++page) {
        if (head == kForms[page])
            return page;
    }
    return -1;
}

QString LayoutLineKind(const QString& line)
{
    if (line.startsWith(QStringLiteral("frm"))) {
        const QString kind = line.mid(6, 3);
        if (kind == QStringLiteral("txt") || kind == QStringLiteral("txq") || kind == QStringLiteral("lbl")
            || kind == QStringLiteral("pic"))
            return kind;
        return {};
    }
    if (line.startsWith(QStringLiteral("UDP")))
        return QStringLiteral("UDP");
    return {};
}

int LayoutLineIndex(const QString& line)
{
    const qsizetype open = line.indexOf(u'(');
    const qsizetype close = line.indexOf(u')');
    if (open < 0 || close < open)
        vb::Raise(vb::errTypeMismatch);
    const QString digits = line.mid(open + 1, close - open - 1);
    // Digits only: no sign, point, exponent or blank is ever written here.
    if (digits.isEmpty() || digits.size() > 5)
        vb::Raise(vb::errTypeMismatch);
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            vb::Raise(vb::errTypeMismatch);
    }
    return digits.toInt();
}

AreaLineValues ParseAreaLine(const QString& line)
{
    static const QString kBold = QStringLiteral(".FontBold=");
    static const QString kText = QStringLiteral(".Text=");
    static const QString kTax = QStringLiteral(".TaxExempt=");
    const qsizetype at = AfterIndex(line);
    const QString rest = line.mid(at);
    AreaLineValues v;
    if (rest.startsWith(kBold)) {
        v.key = AreaLineValues::FontBold;
        v.value = ParseLayoutBool(rest.mid(kBold.size()));
    } else if (rest.startsWith(kText)) {
        v.key = AreaLineValues::Text;
        v.text = rest.mid(kText.size());
    } else if (rest.startsWith(kTax)) {
        v.key = AreaLineValues::TaxExempt;
        v.value = ParseLayoutBool(rest.mid(kTax.size()));
    } else {
        Cut();
    }
    return v;
}

namespace {

// Offset of the QtyBox value (the key must follow the index).
qsizetype QtyBoxValueStart(const QString& line)
{
    static const QString kQtyBox = QStringLiteral(".QtyBox=");
    const qsizetype at = AfterIndex(line);
    if (line.mid(at, kQtyBox.size()) != kQtyBox)
        Cut();
    return at + kQtyBox.size();
}

}  // namespace

QtyLineValues ParseShortQtyLine(const QString& line)
{
    QtyLineValues v;
    v.qtyBox = ParseLayoutBool(line.mid(QtyBoxValueStart(line)));
    return v;
}

QtyLineValues ParseLongQtyLine(const QString& line)
{
    static const QString kQty = QStringLiteral(".QtyValue=");
    static const QString kAmt = QStringLiteral(".AmtValue=");
    QtyLineValues v;
    qsizetype end = 0;
    v.qtyBox = ParseLayoutBool(ValueToBlank(line, QtyBoxValueStart(line), end));
    const qsizetype qtyStart = FindKey(line, kQty, end) + kQty.size();
    // The quantity runs to the blank before the unit-amount key, so a
    // quantity with blanks in it ("2 doz") comes back whole.
    const qsizetype amtKey = FindKey(line, kAmt, qtyStart);
    if (amtKey - 1 < qtyStart)
        Cut();
    v.qty = line.mid(qtyStart, amtKey - 1 - qtyStart);
    v.amt = line.mid(amtKey + kAmt.size());
    return v;
}

LabelLineValues ParseLabelLine(const QString& line)
{
    static const QString kLeft = QStringLiteral(".Left=");
    static const QString kTop = QStringLiteral(".Top=");
    static const QString kCaption = QStringLiteral(".Caption=");
    static const QString kFontName = QStringLiteral(".FontName=");
    static const QString kFontBold = QStringLiteral(".FontBold=");
    static const QString kFontSize = QStringLiteral(".FontSize=");
    static const QString kForeColor = QStringLiteral(".ForeColor=");
    static const QString kItalic = QStringLiteral(".FontItalic=");
    static const QString kUnderline = QStringLiteral(".FontUnderline=");

    LabelLineValues v;
    qsizetype end = 0;
    qsizetype at = FindKey(line, kLeft, AfterIndex(line)) + kLeft.size();
    const QString left = ValueToBlank(line, at, end);
    at = FindKey(line, kTop, end) + kTop.size();
    const QString top = ValueToBlank(line, at, end);
    const qsizetype captionStart = FindKey(line, kCaption, end) + kCaption.size();
    // The caption ends at the blank before the real font-name key, the last
    // one in the line (a font name holds no key text).
    const qsizetype nameKey = FindLastKey(line, kFontName, captionStart);
    if (nameKey - 1 < captionStart)
        Cut();
    v.caption = line.mid(captionStart, nameKey - 1 - captionStart);
    const qsizetype nameStart = nameKey + kFontName.size();
    const qsizetype boldKey = FindKey(line, kFontBold, nameStart);
    if (boldKey - 1 < nameStart)
        Cut();
    v.fontName = line.mid(nameStart, boldKey - 1 - nameStart);
    const QString bold = ValueToBlank(line, boldKey + kFontBold.size(), end);
    at = FindKey(line, kFontSize, end) + kFontSize.size();
    const QString size = ValueToBlank(line, at, end);
    at = FindKey(line, kForeColor, end) + kForeColor.size();
    const qsizetype colorEnd = line.indexOf(u' ', at);
    QString italic;
    QString underline;
    QString color;
    if (colorEnd < 0) {
        color = line.mid(at);  // the older form: the colour ends the line
    } else {
        color = line.mid(at, colorEnd - at);
        at = FindKey(line, kItalic, colorEnd) + kItalic.size();
        italic = ValueToBlank(line, at, end);
        at = FindKey(line, kUnderline, end) + kUnderline.size();
        underline = line.mid(at);
        v.hasStyle = true;
    }

    v.left = ParseLayoutNumber(left);
    v.top = ParseLayoutNumber(top);
    v.fontBold = ParseLayoutBool(bold);
    v.fontSize = ParseLayoutNumber(size);
    v.foreColor = ParseLayoutColor(color);
    if (v.hasStyle) {
        v.fontItalic = ParseLayoutBool(italic);
        v.fontUnderline = ParseLayoutBool(underline);
    }
    return v;
}

LogoLineValues ParseLogoLine(const QString& line)
{
    static const QString kPicture = QStringLiteral(".Picture=");
    static const QString kLeft = QStringLiteral(".Left=");
    static const QString kTop = QStringLiteral(".Top=");
    LogoLineValues v;
    const qsizetype pathStart = FindKey(line, kPicture, 0) + kPicture.size();
    const qsizetype leftKey = FindLastKey(line, kLeft, pathStart);
    v.path = vb::Trim(line.mid(pathStart, leftKey - pathStart));
    qsizetype end = 0;
    const QString left = ValueToBlank(line, leftKey + kLeft.size(), end);
    const qsizetype topStart = FindKey(line, kTop, end) + kTop.size();
    v.left = ParseLayoutNumber(left);
    v.top = ParseLayoutNumber(line.mid(topStart));
    return v;
}

TextFontLineValues ParseTextFontLine(const QString& line)
{
    static const QString kName = QStringLiteral(".FontName=");
    static const QString kSize = QStringLiteral(".FontSize=");
    static const QString kColor = QStringLiteral(".FontColor=");
    static const QString kItalic = QStringLiteral(".FontItalic=");
    TextFontLineValues v;
    const qsizetype nameStart = FindKey(line, kName, 0) + kName.size();
    const qsizetype sizeKey = FindLastKey(line, kSize, nameStart);
    if (sizeKey - 1 < nameStart)
        Cut();
    v.name = line.mid(nameStart, sizeKey - 1 - nameStart);
    qsizetype end = 0;
    const QString size = ValueToBlank(line, sizeKey + kSize.size(), end);
    const qsizetype colorStart = FindKey(line, kColor, end) + kColor.size();
    const QString color = ValueToBlank(line, colorStart, end);
    const qsizetype italicStart = FindKey(line, kItalic, end) + kItalic.size();
    v.size = ParseLayoutNumber(size);
    v.color = ParseLayoutColor(color);
    v.italic = ParseLayoutBool(line.mid(italicStart));
    return v;
}

int CheckedLayoutLineIndex(const QString& line, int last)
{
    const int index = LayoutLineIndex(line);
    if (index < 0 || index > last)
        vb::Raise(vb::errSubscriptOutOfRange);
    return index;
}
