/*
 * DrawSurface draws text, lines, boxes and pictures at coordinates in twips measured from
 * ScaleLeft and ScaleTop and multiplied by Zoom, moving CurrentX and CurrentY as it goes. The
 * painting itself goes through BeginPaint, EndPaint, ClearSurface and SurfaceChanged. ImageSurface
 * supplies these over a QImage canvas that grows to the surface's size, and its painter is scaled
 * so that twip coordinates land on pixels. PictureCanvas is separate: it draws in plain pixel
 * coordinates on an image of fixed size, using one painter for its whole life and one current
 * path, until TakePicture ends that painter.
 */
#include "platform/drawsurface.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/controls.h"

namespace vb {

QFont DrawSurface::DrawingFontOf(const FontSpec& font)
{
    QFont f(font.Name);
    // The size in points times 20 becomes a "pixel" size in the painter's twip units (8.25 gives
    // 165). The painter's scale turns that into screen pixels. The floor of 1 keeps a zero size
    // from producing an invalid font.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * 20))));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.Strikethrough);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void DrawSurface::Cls()
{
    ClearSurface();
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
    SurfaceChanged();
}

double DrawSurface::TextWidth(const QString& text) const { return metrics_.For(font_).horizontalAdvance(text); }

double DrawSurface::TextHeight(const QString& text) const
{
    // Counts lines as line breaks plus one: "a\nb" is two lines, and an empty text still counts as
    // one.
    const int lines = std::max<int>(1, text.count(QLatin1Char('\n')) + 1);
    return metrics_.For(font_).height() * lines;
}

void DrawSurface::PrintInline(const QString& text)
{
    if (QPainter* p = BeginPaint()) {
        p->setFont(DrawingFont());
        p->setPen(ToQColor(foreColor_));
        const double ascent = metrics_.For(font_).ascent();
        // drawText places the baseline at the point given, so the ascent is added to put the
        // text's top at CurrentY.
        p->drawText(QPointF((CurrentX - ScaleLeft) * Zoom, (CurrentY - ScaleTop) * Zoom + ascent * Zoom), text);
        EndPaint();
        SurfaceChanged();
    }
    // The cursor moves on even when BeginPaint gave no painter.
    CurrentX += TextWidth(text);
}

void DrawSurface::Print(const QString& text)
{
    // The starting y is kept here because PrintInline does not change CurrentY. The next line then
    // starts at ScaleLeft, one text height below.
    const double y = CurrentY;
    PrintInline(text);
    CurrentX = ScaleLeft;
    CurrentY = y + TextHeight(text);
}

void DrawSurface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void DrawSurface::Line(double x1, double y1, double x2, double y2, long colour, bool box, bool filled)
{
    if (QPainter* p = BeginPaint()) {
        QPen pen(ToQColor(colour));
        // A DrawWidth below 1 counts as 1; DrawWidth 2 at Zoom 1 gives a pen 30 units wide. A
        // DrawStyle other than 1, 2 or 3 stays solid.
        pen.setWidthF(std::max(1, DrawWidth) * 15.0 * Zoom);
        switch (DrawStyle) {
        case 1: pen.setStyle(Qt::DashLine); break;
        case 2: pen.setStyle(Qt::DotLine); break;
        case 3: pen.setStyle(Qt::DashDotLine); break;
        default: break;
        }
        p->setPen(pen);
        const QPointF a((x1 - ScaleLeft) * Zoom, (y1 - ScaleTop) * Zoom);
        const QPointF b((x2 - ScaleLeft) * Zoom, (y2 - ScaleTop) * Zoom);
        if (box) {
            // Normalized so a box given from any corner to its opposite corner fills the same
            // rectangle.
            const QRectF r = QRectF(a, b).normalized();
            if (filled)
                p->fillRect(r, ToQColor(colour));
            else
                p->drawRect(r);
        } else {
            p->drawLine(a, b);
        }
        EndPaint();
        SurfaceChanged();
    }
    // As with Print, the current point moves to the end point whether or not anything was painted.
    CurrentX = x2;
    CurrentY = y2;
}

void DrawSurface::PaintPicture(const Picture& picture, double x, double y, double width, double height)
{
    if (picture.IsEmpty())
        return;
    // A negative width or height means the picture's own size in twips.
    if (width < 0) width = picture.WidthTwips();
    if (height < 0) height = picture.HeightTwips();
    if (QPainter* p = BeginPaint()) {
        p->drawImage(QRectF((x - ScaleLeft) * Zoom, (y - ScaleTop) * Zoom, width * Zoom, height * Zoom), picture.image);
        EndPaint();
        SurfaceChanged();
    }
}

QPainter* ImageSurface::BeginPaint()
{
    // The surface's size in pixels, at least 1×1, so a zero-sized control still gets a canvas to
    // paint on.
    const int w = std::max(1, TwipsToPixelsX(ScaleWidth()));
    const int h = std::max(1, TwipsToPixelsY(ScaleHeight()));
    // The canvas only ever grows. Earlier drawing is copied into the top-left corner and the new
    // area starts transparent.
    if (canvas_.width() < w || canvas_.height() < h) {
        QImage grown(std::max(w, canvas_.width()), std::max(h, canvas_.height()), QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!canvas_.isNull()) {
            QPainter copy(&grown);
            copy.drawImage(0, 0, canvas_);
        }
        canvas_ = grown;
    }
    // The painter stays alive until EndPaint, so each BeginPaint must be matched by an EndPaint
    // before the next one.
    painter_ = std::make_unique<QPainter>(&canvas_);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->scale(1.0 / TwipsPerPixelX(), 1.0 / TwipsPerPixelY());
    return painter_.get();
}

void ImageSurface::EndPaint() { painter_.reset(); }

void ImageSurface::ClearSurface()
{
    // A canvas not yet created stays null; the first BeginPaint creates it.
    if (!canvas_.isNull())
        canvas_.fill(Qt::transparent);
}

PictureCanvas::PictureCanvas(int width, int height)
    : image_(width, height, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::transparent);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing);
}

PictureCanvas::~PictureCanvas() = default;

void PictureCanvas::SetPen(long colour, double width, bool roundEnds)
{
    // kNone turns off outlines, so shapes drawn afterwards show only their fill.
    if (colour == kNone) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    // Round ends give round caps and joins; otherwise the pen uses square caps with bevelled
    // joins.
    painter_->setPen(QPen(ToQColor(colour), width, Qt::SolidLine, roundEnds ? Qt::RoundCap : Qt::SquareCap,
                          roundEnds ? Qt::RoundJoin : Qt::BevelJoin));
}

void PictureCanvas::SetFill(long colour)
{
    if (colour == kNone)
        painter_->setBrush(Qt::NoBrush);
    else
        painter_->setBrush(ToQColor(colour));
}

void PictureCanvas::SetFont(const QString& name, int pixels, bool bold)
{
    QFont font(name);
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter_->setFont(font);
}

void PictureCanvas::Line(Point from, Point to) { painter_->drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y)); }

namespace {
QPolygonF ToPolygon(std::initializer_list<PictureCanvas::Point> points)
{
    QPolygonF polygon;
    for (const PictureCanvas::Point& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}
}  // namespace

void PictureCanvas::Polyline(std::initializer_list<Point> points) { painter_->drawPolyline(ToPolygon(points)); }

void PictureCanvas::Polygon(std::initializer_list<Point> points) { painter_->drawPolygon(ToPolygon(points)); }

void PictureCanvas::Rectangle(double left, double top, double width, double height, double corner)
{
    // A corner of zero or less draws a sharp-cornered rectangle.
    if (corner > 0)
        painter_->drawRoundedRect(QRectF(left, top, width, height), corner, corner);
    else
        painter_->drawRect(QRectF(left, top, width, height));
}

void PictureCanvas::FillRectangle(double left, double top, double width, double height, long colour)
{
    painter_->fillRect(QRectF(left, top, width, height), ToQColor(colour));
}

void PictureCanvas::Ellipse(double left, double top, double width, double height)
{
    painter_->drawEllipse(QRectF(left, top, width, height));
}

void PictureCanvas::Circle(Point centre, double radius) { painter_->drawEllipse(QPointF(centre.x, centre.y), radius, radius); }

void PictureCanvas::CentredText(double left, double top, double width, double height, const QString& text)
{
    painter_->drawText(QRectF(left, top, width, height), Qt::AlignCenter, text);
}

void PictureCanvas::PathStart(Point at)
{
    // Starting a path throws away the previous one. PathLine, PathCurve and PathClose extend it,
    // and DrawPath paints it with the current pen and brush.
    path_ = QPainterPath();
    path_.moveTo(at.x, at.y);
}

void PictureCanvas::PathLine(Point to) { path_.lineTo(to.x, to.y); }

void PictureCanvas::PathCurve(Point control1, Point control2, Point to)
{
    path_.cubicTo(control1.x, control1.y, control2.x, control2.y, to.x, to.y);
}

void PictureCanvas::PathClose() { path_.closeSubpath(); }

void PictureCanvas::DrawPath() { painter_->drawPath(path_); }

void PictureCanvas::Translate(double dx, double dy) { painter_->translate(dx, dy); }

void PictureCanvas::Rotate(double degrees) { painter_->rotate(degrees); }

void PictureCanvas::Save() { painter_->save(); }

void PictureCanvas::Restore() { painter_->restore(); }

Picture PictureCanvas::TakePicture()
{
    // Ending the painter finishes the image; no drawing may follow TakePicture. The returned
    // Picture has no path.
    painter_->end();
    Picture picture;
    picture.image = image_;
    return picture;
}

}  // namespace vb
