// Twips, colour numbers and screen metrics: the units the program code uses.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/unit_constants.h"

namespace vb {

// Twips per screen pixel (1440 / logical DPI; 15 at 96 DPI).
double TwipsPerPixelX();
double TwipsPerPixelY();
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(double pixels);
double PixelsToTwipsY(double pixels);

// Colour numbers are &H00BBGGRR; system colours have the top bit set
// (negative as a signed number) and index the system palette.
long RGB(int red, int green, int blue);
QColor ToQColor(long colour);
constexpr long vbBlack = 0x000000;
constexpr long vbWhite = 0xFFFFFF;
constexpr long vbRed = 0x0000FF;
constexpr long vbGreen = 0x00FF00;
constexpr long vbBlue = 0xFF0000;
constexpr long vbYellow = 0x00FFFF;
constexpr long vbCyan = 0xFFFF00;
constexpr long vbMagenta = 0xFF00FF;
constexpr long vbWindowBackground = static_cast<long>(static_cast<int>(0x80000005));
constexpr long vbWindowText = static_cast<long>(static_cast<int>(0x80000008));
constexpr long vbButtonFace = static_cast<long>(static_cast<int>(0x8000000F));
constexpr long vbButtonText = static_cast<long>(static_cast<int>(0x80000012));
constexpr long vbApplicationWorkspace = static_cast<long>(static_cast<int>(0x8000000C));
constexpr long vbHighlight = static_cast<long>(static_cast<int>(0x8000000D));
constexpr long vbInfoBackground = static_cast<long>(static_cast<int>(0x80000018));

// A font as the program describes it.
struct FontSpec {
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    QFont ToQFont() const;
    bool operator==(const FontSpec&) const = default;
};

// The metrics of one font, made again only when the font asked for differs
// from the last one: a control or surface that measures many texts in the
// same font measures with one set of metrics until its font changes.
class FontMetricsCache {
public:
    // `makeFont` turns the font description into the Qt font to measure with.
    using FontMaker = QFont (*)(const FontSpec&);
    explicit FontMetricsCache(FontMaker makeFont = &ScreenFontOf) : makeFont_(makeFont) {}
    const QFontMetricsF& For(const FontSpec& font);
    // Width and height in twips of a text in a font, as drawn on the screen.
    double WidthTwips(const FontSpec& font, const QString& text);
    double HeightTwips(const FontSpec& font, const QString& text);

    static QFont ScreenFontOf(const FontSpec& font) { return font.ToQFont(); }

private:
    FontMaker makeFont_;
    FontSpec font_;
    std::optional<QFontMetricsF> metrics_;
};

// Mouse pointers.
enum MousePointerKind {
    vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbSizePointer = 5, vbSizeNESW = 6,
    vbSizeNS = 7, vbSizeNWSE = 8, vbSizeWE = 9, vbUpArrow = 10, vbHourglass = 11, vbNoDrop = 12,
    vbArrowHourglass = 13, vbArrowQuestion = 14, vbSizeAll = 15, vbCustom = 99,
};
// The toolkit's cursor for a mouse pointer number.
QCursor CursorFor(int pointer);

// The screen.
namespace Screen {
double Width();   // twips
double Height();  // twips
int FontCount();
QString Fonts(int index);
QStringList FontList();
// Whether text in the font family `name` shows as the family's own: the
// family is installed under that name (letter case aside), or the system's
// font configuration resolves the name to a metric-compatible substitute
// (Liberation Serif for "Times New Roman", Liberation Sans for "Arial"...),
// whose letters take exactly the room of the original's. The name stays the
// name the program stores.
bool FontAvailable(const QString& name);
// Tests may pretend other installed families; an empty list restores the real ones.
void SetFontListForTesting(const QStringList& families);
int MousePointer();
void SetMousePointer(int pointer);  // also sets the application's cursor
// Tests may pretend another screen size (in pixels); 0, 0 restores the real one.
void SetSizeForTesting(int widthPixels, int heightPixels);
}  // namespace Screen

}  // namespace vb
