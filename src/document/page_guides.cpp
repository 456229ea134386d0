/*
 * Draws layout guides onto a page form (lines at every eighth of its size and a dot grid at the
 * snap step) and centres a window on the screen.
 */
#include "document/page_guides.h"

#include "shared/error_report.h"
#include "shared/document_state.h"
#include "shared/page_data.h"
#include "platform/controls.h"
#include "platform/units.h"

void DrawCenterLines(vb::Form& page)
{
    const double w = page.ScaleWidth();
    const double h = page.ScaleHeight();
    for (int k = 1; k <= 7; ++k) {
        // k equal to 4 is the half-way line, drawn red; for example, a width of 8000 gives x
        // values 1000, 2000 up to 7000.
        const double x = w * k / 8;
        page.Line(x, 0, x, h, k == 4 ? vb::vbRed : vb::vbGreen);
    }
    for (int k = 1; k <= 7; ++k) {
        const double y = h * k / 8;
        page.Line(0, y, w, y, k == 4 ? vb::vbRed : vb::vbGreen);
    }
}

void DrawGrid(vb::Form& page)
{
    RunReported(QStringLiteral("DrawGrid"), [&page] {
        const double s = gSnapStep;
        // A step of 0 or less would never reach the end of a row.
        if (!(s > 0))
            return;
        // Rows stop before one step from the bottom edge.
        const double maxY = page.ScaleHeight() - s;
        const double maxX = page.ScaleWidth() - s;
        const double dot = vb::TwipsPerPixelX();
        const long colour = page.ForeColor();
        double x = s;
        double y = s;
        // x moves one step at a time and wraps back to s, while y steps down; with a step of 120
        // and a width of 600, dots fall at x 120 to 600 before the row wraps.
        while (y < maxY) {
            page.Line(x, y, x + dot, y + dot, colour, true, true);
            if (x <= maxX) {
                x += s;
            } else {
                x = s;
                y += s;
            }
        }
    });
}

void CenterForm(vb::Form& window)
{
    // A minimised window keeps its place.
    if (window.WindowState() == vb::vbMinimized)
        return;
    window.SetLeft(vb::Screen::Width() / 2 - window.Width() / 2);
    window.SetTop(vb::Screen::Height() / 2 - window.Height() / 2);
}
