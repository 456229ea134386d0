/*
 * Converts between the program's units and Qt's: twips to and from pixels at the primary screen's
 * logical DPI, colour numbers to QColor, mouse pointer numbers to cursors, and font descriptions
 * to QFont and its measurements. Screen-wide values come from the primary screen and the font
 * database: the size in twips, the installed families, and whether a family will show as itself.
 * Tests can set a size or font list in ScreenTestHooks to replace them. That struct and the
 * pointer shown are registered program states, so the reset clears the test overrides and takes a
 * left-behind override cursor off the screen.
 */
#include "platform/units.h"

#include "platform/program_state.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <cmath>

namespace vb {

QCursor CursorFor(int pointer)
{
    // Numbers with no case, vbDefault and vbArrow among them, fall to the plain arrow;
    // vbSizePointer and vbSizeAll give the same cursor.
    switch (pointer) {
    case vbCrosshair: return QCursor(Qt::CrossCursor);
    case vbIbeam: return QCursor(Qt::IBeamCursor);
    case vbSizePointer:
    case vbSizeAll: return QCursor(Qt::SizeAllCursor);
    case vbSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case vbSizeNS: return QCursor(Qt::SizeVerCursor);
    case vbSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case vbSizeWE: return QCursor(Qt::SizeHorCursor);
    case vbUpArrow: return QCursor(Qt::UpArrowCursor);
    case vbHourglass: return QCursor(Qt::WaitCursor);
    case vbNoDrop: return QCursor(Qt::ForbiddenCursor);
    case vbArrowHourglass: return QCursor(Qt::BusyCursor);
    case vbArrowQuestion: return QCursor(Qt::WhatsThisCursor);
    case vbCustom: return QCursor(Qt::PointingHandCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

namespace {

double LogicalDpiX()
{
    if (auto* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchX();
    // With no primary screen, 96 DPI is assumed, which makes 15 twips per pixel.
    return 96.0;
}

double LogicalDpiY()
{
    if (auto* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchY();
    return 96.0;
}

// The tests' screen size and font list, put back by the reset.
struct ScreenTestHooks {
    // Zero for either dimension means the real screen is measured in that direction.
    int testScreenW = 0;
    int testScreenH = 0;
    QStringList testFonts;
    bool operator==(const ScreenTestHooks&) const = default;
};
int& g_testScreenW = ProgramState<ScreenTestHooks>().testScreenW;
int& g_testScreenH = ProgramState<ScreenTestHooks>().testScreenH;
// The pointer shown over the whole program. Assigning one shows it, so the
// reset, which assigns the start value, also takes a pointer a case left
// behind (the hourglass) off the screen.
class ScreenPointer {
public:
    ScreenPointer() = default;
    ScreenPointer(const ScreenPointer&) = default;
    // The reset assigns ScreenPointerState{}. That struct's move assignment falls back to this
    // copy assignment, because a user-declared copy assignment suppresses the implicit move. So
    // the start kind 0 is shown and the override cursor is removed.
    ScreenPointer& operator=(const ScreenPointer& other)
    {
        Show(other.kind_);
        return *this;
    }
    bool operator==(const ScreenPointer&) const = default;

    int Kind() const { return kind_; }
    void Show(int kind)
    {
        kind_ = kind;
        // Qt stacks override cursors; popping all of them keeps at most one on the stack, the one
        // for the current kind.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        if (kind != 0)
            QApplication::setOverrideCursor(CursorFor(kind));
    }

private:
    int kind_ = 0;
};

struct ScreenPointerState {
    ScreenPointer pointer;
    bool operator==(const ScreenPointerState&) const = default;
};
ScreenPointer& g_screenPointer = ProgramState<ScreenPointerState>().pointer;

}  // namespace

// At 96 DPI, 1440 / 96 = 15 twips per pixel; at 120 DPI it is 12.
double TwipsPerPixelX() { return kTwipsPerInch / LogicalDpiX(); }
double TwipsPerPixelY() { return kTwipsPerInch / LogicalDpiY(); }
// Results are rounded to the nearest pixel: 1440 twips at 96 DPI is 96 pixels, and 20 twips is
// 1.33, which gives 1.
int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double PixelsToTwipsX(double pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(double pixels) { return pixels * TwipsPerPixelY(); }

long RGB(int red, int green, int blue)
{
    // Each part is masked to 0–255 and packed with blue highest: RGB(255, 128, 0) is 0x0080FF.
    return (static_cast<long>(blue & 255) << 16) | (static_cast<long>(green & 255) << 8) | (red & 255);
}

QColor ToQColor(long colour)
{
    // Only the low 32 bits count, so a negative system colour number held in a wider long still
    // has its top bit at bit 31.
    const unsigned long bits = static_cast<unsigned long>(colour) & 0xFFFFFFFFul;
    if (bits & 0x80000000ul) {
        const QPalette pal = QApplication::palette();
        // The low byte picks the palette role: 0x05 (vbWindowBackground) is Base and 0x0F
        // (vbButtonFace) is Button. Any index without a case gets the window colour.
        switch (bits & 0xFF) {
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0C: return pal.color(QPalette::Mid);
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x18: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Window);
        }
    }
    // Red sits in the low byte: 0x0080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(bits & 255), static_cast<int>((bits >> 8) & 255),
                  static_cast<int>((bits >> 16) & 255));
}

QFont FontSpec::ToQFont() const
{
    QFont f(Name);
    // A size of zero or less falls back to the default of 8.25 points.
    f.setPointSizeF(Size > 0 ? Size : 8.25);
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setStrikeOut(Strikethrough);
    return f;
}

const QFontMetricsF& FontMetricsCache::For(const FontSpec& font)
{
    // The metrics are rebuilt when none exist yet or when the font differs in any field.
    // Rebuilding replaces the object, so a reference from an earlier call no longer holds after a
    // call with another font.
    if (!metrics_ || !(font == font_)) {
        metrics_.emplace(makeFont_(font));
        font_ = font;
    }
    return *metrics_;
}

double FontMetricsCache::WidthTwips(const FontSpec& font, const QString& text)
{
    // The advance is in pixels; multiplying by twips per pixel gives twips, so 40 pixels at 96 DPI
    // is 600 twips.
    return For(font).horizontalAdvance(text) * TwipsPerPixelX();
}

double FontMetricsCache::HeightTwips(const FontSpec& font, const QString& text)
{
    // Each '\n' adds a line, a trailing one included: "a\nb" is two lines and "" is one.
    const int lines = std::max<int>(1, text.count(QLatin1Char('\n')) + 1);
    return For(font).height() * lines * TwipsPerPixelY();
}

namespace Screen {

double Width()
{
    // A test size is in pixels and is converted like the real one: 1024 pixels at 96 DPI is 15360
    // twips.
    if (g_testScreenW)
        return g_testScreenW * TwipsPerPixelX();
    auto* s = QGuiApplication::primaryScreen();
    // Without a primary screen, a screen of 1024 by 768 pixels is assumed.
    return (s ? s->geometry().width() : 1024) * TwipsPerPixelX();
}

double Height()
{
    if (g_testScreenH)
        return g_testScreenH * TwipsPerPixelY();
    auto* s = QGuiApplication::primaryScreen();
    return (s ? s->geometry().height() : 768) * TwipsPerPixelY();
}

namespace {
// This is the same ScreenTestHooks instance as the size overrides, so one reset clears both.
QStringList& g_testFonts = ProgramState<ScreenTestHooks>().testFonts;

// Families with the same letter widths, as the font configuration's
// metric aliases pair them.
const struct {
    const char* original;
    // A family with only one substitute fills the second slot with an empty name, which the lookup
    // skips.
    const char* substitutes[2];
} kMetricCompatible[] = {
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
    {"Times", {"Liberation Serif", "Tinos"}},
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Helvetica", {"Liberation Sans", "Arimo"}},
    {"Arial Narrow", {"Liberation Sans Narrow", ""}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
    {"Courier", {"Liberation Mono", "Cousine"}},
    {"Cambria", {"Caladea", ""}},
    {"Calibri", {"Carlito", ""}},
};
}  // namespace

QStringList FontList()
{
    // A non-empty test list replaces the real families; an empty list, the start value, means no
    // override is set.
    if (!g_testFonts.isEmpty())
        return g_testFonts;
    // Kept across the reset: the installed fonts, read once.
    static QStringList families = QFontDatabase::families();
    return families;
}

void SetFontListForTesting(const QStringList& families) { g_testFonts = families; }


bool FontAvailable(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QStringList installed = FontList();
    // The list here is FontList's, so a test list applies; the match ignores letter case.
    if (installed.contains(name, Qt::CaseInsensitive))
        return true;
    // The family the font configuration draws the name with.
    const QString resolved = QFontInfo(QFont(name)).family();
    // A name that resolves to a family outside the list cannot show as any listed family.
    if (!installed.contains(resolved, Qt::CaseInsensitive))
        return false;
    // Only a listed pair counts: "Arial" resolved to an installed "Liberation Sans" gives true,
    // while resolved to any other family it gives false.
    for (const auto& pair : kMetricCompatible) {
        if (name.compare(QLatin1String(pair.original), Qt::CaseInsensitive) != 0)
            continue;
        for (const char* substitute : pair.substitutes)
            if (*substitute && resolved.compare(QLatin1String(substitute), Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

int FontCount() { return static_cast<int>(FontList().size()); }

QString Fonts(int index)
{
    const QStringList& list = FontList();
    // Indexes start at 0; an index out of range gives an empty string rather than an error.
    return (index >= 0 && index < list.size()) ? list[index] : QString();
}

// Returns the kind last shown, which the reset puts back to 0.
int MousePointer() { return g_screenPointer.Kind(); }

void SetMousePointer(int pointer) { g_screenPointer.Show(pointer); }

void SetSizeForTesting(int widthPixels, int heightPixels)
{
    g_testScreenW = widthPixels;
    g_testScreenH = heightPixels;
}


}  // namespace Screen
}  // namespace vb
