/*
 * Two small helpers: aligning a twips value to whole pixels, and a box showing a window's
 * rectangle.
 */
#include "tools/dialog_helpers.h"

#include <cmath>

#include "platform/dialogs.h"
#include "platform/vbformat.h"

// Example: 100 twips at 15 per pixel is 6.67 pixels, which rounds to 7, giving 105 twips.
double OnWholePixels(double twips, double perPixel) { return std::round(twips / perPixel) * perPixel; }

void ShowWindowRectangle(const vb::Form& form)
{
    const auto text = [](double v) { return vb::CStrSingle(static_cast<float>(v)); };
    vb::MsgBox(QStringLiteral("Left = ") + text(form.Left()) + QStringLiteral(": Top = ") + text(form.Top()) +
               QStringLiteral(": Width = ") + text(form.Width()) + QStringLiteral(": Height = ") + text(form.Height()));
}
