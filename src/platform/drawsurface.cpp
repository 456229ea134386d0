#include "platform/drawsurface.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/controls.h"

namespace vb {

QFont DrawSurface::DrawingFontOf(const FontSpec& font)
{
    QFont f(font.Name);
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
    const int lines = std::max<int>(1, text.count(QLatin1Char('\n')) + 1);
    return metrics_.For(font_).height() * lines;
}

void DrawSurface::PrintInline(const QString& text)
{
    if (QPainter* p = BeginPaint()) {
        p->setFont(DrawingFont());
        p->setPen(ToQColor(foreColor_));
        const double ascent = metrics_.For(font_).ascent();
        p->drawText(QPointF((CurrentX - ScaleLeft) * Zoom, (CurrentY - ScaleTop) * Zoom + ascent * Zoom), text);
        EndPaint();
        SurfaceChanged();
    }
    CurrentX += TextWidth(text);
}

void DrawSurface::Print(const QString& text)
{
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
    CurrentX = x2;
    CurrentY = y2;
}

void DrawSurface::PaintPicture(const Picture& picture, double x, double y, double width, double height)
{
    if (picture.IsEmpty())
        return;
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
    const int w = std::max(1, TwipsToPixelsX(ScaleWidth()));
    const int h = std::max(1, TwipsToPixelsY(ScaleHeight()));
    if (canvas_.width() < w || canvas_.height() < h) {
        QImage grown(std::max(w, canvas_.width()), std::max(h, canvas_.height()), QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!canvas_.isNull()) {
            QPainter copy(&grown);
            copy.drawImage(0, 0, canvas_);
        }
        canvas_ = grown;
    }
    painter_ = std::make_unique<QPainter>(&canvas_);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->scale(1.0 / TwipsPerPixelX(), 1.0 / TwipsPerPixelY());
    return painter_.get();
}

void ImageSurface::EndPaint() { painter_.reset(); }

void ImageSurface::ClearSurface()
{
    if (!canvas_.isNull())
        canvas_.fill(Qt::transparent);
}

}  // namespace vb
