// The line grammar shared by property files (".qpf") and format files
// (".fmt"): building each kind of line from layout values, and taking a line
// apart again. Every line names a page ("frmP1" to "frmP6", or "UDP" for the
// common text font), a kind of control and mostly a control index, then
// "key=value" fields; keys after the first begin with a blank. There is no
// quoting: text values stand unchanged up to the end of their field.
#pragma once

#include <QString>
#include <QStringList>

#include "storage/layout_props.h"

// The line lists: the property file and the format file being built or read.
// The "last" index names the last line, -1 when the list is empty; writers
// and readers keep it equal to the list's size minus one.
extern QStringList& gPropLines;
extern int& gPropLineLast;
extern QStringList& gFormatLines;
extern int& gFormatLineLast;

// Empties one list (last index -1).
void ClearPropLines();
void ClearFormatLines();

// ---- Values ------------------------------------------------------------------

// A text value as it goes into a line: CR and LF removed, so that one value
// can never become two lines.
QString LayoutText(const QString& text);
// Positions and sizes: the shortest general form of a single-precision
// number, en-US, no leading blank ("1440", "7.5", "-720").
QString LayoutNumber(double value);
// Colours: signed 32-bit decimal (system colours are negative).
QString LayoutColor(long color);
// "True" or "False".
QString LayoutBool(bool value);

// Reading values back; each raises run-time error 13 when the text does not
// convert. Numbers are taken as single-precision, en-US.
double ParseLayoutNumber(const QString& text);
long ParseLayoutColor(const QString& text);
bool ParseLayoutBool(const QString& text);  // "True"/"False" in any case, or a number (not 0 = True)

// ---- Building lines (page is the page index 0 to 5) ---------------------------

QString BoldAreaLine(int page, int area);                           // frmPn.txt(i).FontBold=True
QString AreaTextLine(int page, int area, const QString& text);      // frmPn.txt(i).Text=...
QString TaxExemptLine(int page, int area);                          // frmPn.txt(i).TaxExempt=True
QString PropertyQtyLine(int page, int area);                        // frmPn.txq(i).QtyBox=True
QString FormatQtyLine(int page, int area, const QString& qty, const QString& amt);
QString LabelLine(int page, int label, const LabelProps& p);        // nine values
QString LogoLine(const QString& path, double left, double top);     // frmP1.pic.Picture=...
QString TextFontLine(const QString& name, double size, long color, bool italic);  // UDP.FontName=...

// ---- Taking lines apart ------------------------------------------------------

// The page index 0 to 5 that the first five characters name ("frmP1" to
// "frmP6"); -1 when they name no page.
int LayoutLinePage(const QString& line);
// "txt", "txq", "lbl" or "pic" (characters 7 to 9 of a line that begins
// with "frm"), "UDP" for a line that begins with "UDP", otherwise "".
QString LayoutLineKind(const QString& line);
// The control index between the first "(" and the first ")"; raises 13 when
// it is missing or not a whole number.
int LayoutLineIndex(const QString& line);
// The line's index when it lies in 0..last; raises 9 otherwise.
int CheckedLayoutLineIndex(const QString& line, int last);

// The error a line raises when it is cut short: a key or the blank that ends
// a value is missing. A value that is there but does not convert raises 13.
constexpr int kLayoutLineCut = 5;

// An area line: bold, template text or tax-exempt (the key follows the index).
struct AreaLineValues {
    enum Key { FontBold, Text, TaxExempt } key = FontBold;
    bool value = false;  // FontBold and TaxExempt
    QString text;        // Text: everything after the key, unchanged
};
AreaLineValues ParseAreaLine(const QString& line);

// A quantity-row line; the short form (property file) ends after QtyBox, the
// long form (format file) carries the quantity and unit-amount texts.
struct QtyLineValues {
    bool qtyBox = false;
    QString qty;
    QString amt;
};
QtyLineValues ParseShortQtyLine(const QString& line);
QtyLineValues ParseLongQtyLine(const QString& line);

// A label line with nine values, or the older form with seven that ends
// after the colour (hasStyle false: italic and underline not read).
struct LabelLineValues {
    double left = 0;
    double top = 0;
    QString caption;
    QString fontName;
    bool fontBold = false;
    double fontSize = 0;
    long foreColor = 0;
    bool hasStyle = false;
    bool fontItalic = false;
    bool fontUnderline = false;
};
LabelLineValues ParseLabelLine(const QString& line);

// The logo line: the path (trimmed) and the logo's place in twips.
struct LogoLineValues {
    QString path;
    double left = 0;
    double top = 0;
};
LogoLineValues ParseLogoLine(const QString& line);

// The common text font line.
struct TextFontLineValues {
    QString name;
    double size = 0;
    long color = 0;
    bool italic = false;
};
TextFontLineValues ParseTextFontLine(const QString& line);
