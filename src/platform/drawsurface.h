// Drawing in twips onto a form, a picture box or the printer, with the
// classic drawing state (CurrentX/Y, fore colour, font, draw width).
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <initializer_list>
#include <memory>

#include "platform/units.h"

namespace vb {

struct Picture;

class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    double CurrentX = 0;
    double CurrentY = 0;
    int DrawWidth = 1;  // pixels of the device (twips on the printer's scale)
    int DrawStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot

    long SurfaceForeColor() const { return foreColor_; }
    void SetSurfaceForeColor(long c) { foreColor_ = c; }
    const FontSpec& SurfaceFont() const { return font_; }
    void SetSurfaceFont(const FontSpec& f) { font_ = f; }

    // The drawing origin and scale: a point (x, y) in twips is drawn at
    // ((x - ScaleLeft) * Zoom, (y - ScaleTop) * Zoom) of the device's twips.
    double ScaleLeft = 0;
    double ScaleTop = 0;
    double Zoom = 1.0;

    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    void Cls();
    // Draws the text with its top-left corner at (CurrentX, CurrentY); then
    // moves to the start of the next line (CurrentX = ScaleLeft).
    void Print(const QString& text);
    // Draws the text at (CurrentX, CurrentY) and leaves CurrentX after it.
    void PrintInline(const QString& text);
    void Line(double x1, double y1, double x2, double y2, long colour, bool box = false, bool filled = false);
    void Line(double x1, double y1, double x2, double y2);  // in the fore colour
    void PaintPicture(const Picture& picture, double x, double y, double width = -1, double height = -1);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("X")) const;

    // The font used for drawing, sized in twips (1 point = 20 twips).
    QFont DrawingFont() const { return DrawingFontOf(font_); }
    static QFont DrawingFontOf(const FontSpec& font);

protected:
    // A painter whose coordinates are twips of the surface; null when the
    // surface cannot be drawn on. EndPaint is called after each operation.
    virtual QPainter* BeginPaint() = 0;
    virtual void EndPaint() {}
    virtual void ClearSurface() = 0;
    virtual void SurfaceChanged() {}

    long foreColor_ = vbBlack;
    FontSpec font_;

private:
    // Measuring follows the font; the metrics are made again when it changes.
    mutable FontMetricsCache metrics_{&DrawingFontOf};
};

// A surface that keeps what is drawn on it in an image (persistent drawing).
class ImageSurface : public DrawSurface {
public:
    const QImage& Canvas() const { return canvas_; }

protected:
    QPainter* BeginPaint() override;
    void EndPaint() override;
    void ClearSurface() override;

private:
    QImage canvas_;
    std::unique_ptr<QPainter> painter_;
};

// A small picture drawn in its own pixels (the toolbar's images, the page's
// marks): antialiased shapes on a transparent ground, colours as colour
// numbers. Shapes are outlined with the pen and filled with the fill colour.
class PictureCanvas {
public:
    struct Point {
        double x;
        double y;
    };
    static constexpr long kNone = -1;  // no pen, or no fill

    PictureCanvas(int width, int height);
    ~PictureCanvas();
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;

    void SetPen(long colour, double width = 1.0, bool roundEnds = false);
    void SetFill(long colour);
    void SetFont(const QString& name, int pixels, bool bold);

    void Line(Point from, Point to);
    void Polyline(std::initializer_list<Point> points);
    void Polygon(std::initializer_list<Point> points);
    void Rectangle(double left, double top, double width, double height, double corner = 0);
    void FillRectangle(double left, double top, double width, double height, long colour);
    void Ellipse(double left, double top, double width, double height);
    void Circle(Point centre, double radius);
    // The text centred in the rectangle, in the pen's colour.
    void CentredText(double left, double top, double width, double height, const QString& text);

    // A closed outline of straight and curved pieces, drawn with DrawPath.
    void PathStart(Point at);
    void PathLine(Point to);
    void PathCurve(Point control1, Point control2, Point to);
    void PathClose();
    void DrawPath();

    // Moves and turns what follows; Restore undoes them back to the last Save.
    void Translate(double dx, double dy);
    void Rotate(double degrees);
    void Save();
    void Restore();

    // Ends the drawing; the canvas draws nothing more afterwards.
    Picture TakePicture();

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    QPainterPath path_;
};

}  // namespace vb
