/*
 * Sizes a window by its inside and fits controls back within a panel or frame. KeepWithin marks
 * each control it moves with a "keptWithin" widget property, so a later call first undoes its own
 * change before measuring again.
 */
#include "platform/form_layout.h"

#include "platform/control.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace vb {

void SetInnerSize(Form& form, double width, double height)
{
    form.SetWidth(width);
    form.SetHeight(height);
    // The first pass sets the outer size to the wanted inside; the shortfall the inside then shows
    // is the frame. For example, width 4800 with ScaleWidth reading 4680 gives an outer width of
    // 4920.
    form.SetWidth(width + (width - form.ScaleWidth()));
    form.SetHeight(height + (height - form.ScaleHeight()));
}

void KeepWithin(Form& form, Control& holder)
{
    constexpr double kMargin = 60;
    const double limit = holder.Width() - kMargin;
    const auto inHolder = [&holder](const Control* c) { return c->Container() == &holder && c->Visible(); };
    for (Control* c : form.Controls()) {
        QWidget* w = c->ExistingWidget();
        if (!inHolder(c) || !w)
            continue;
        // A control moved here before goes back to its own place first (the
        // bar may have grown since); one the program has placed anew since
        // keeps that place as its own.
        const QVariant kept = w->property("keptWithin");
        // The list holds the own left, own font size, placed left and placed font size; they are
        // restored only if the program has not changed the control since.
        if (kept.isValid()) {
            const QList<QVariant> v = kept.toList();
            if (c->Left() == v[2].toDouble() && c->FontSize() == v[3].toDouble()) {
                c->SetFontSize(v[1].toDouble());
                c->SetLeft(v[0].toDouble());
            }
            w->setProperty("keptWithin", QVariant());
        }
        if (c->Left() + c->Width() <= limit)
            continue;
        const double ownLeft = c->Left();
        const double ownSize = c->FontSize();
        double leftmost = 0;
        for (const Control* o : form.Controls()) {
            // Only controls overlapping vertically count as neighbours; the move stops a margin
            // past the right edge of the nearest one on the left.
            const bool beside = o->Top() < c->Top() + c->Height() && c->Top() < o->Top() + o->Height();
            if (o != c && inHolder(o) && beside && o->Left() + o->Width() <= c->Left())
                leftmost = std::max(leftmost, o->Left() + o->Width() + kMargin);
        }
        c->SetLeft(std::max(leftmost, std::min(c->Left(), limit - c->Width())));
        while (c->Left() + c->Width() > limit && c->FontSize() > 6) {
            const double width = c->Width();
            c->SetFontSize(std::max(6.0, c->FontSize() - 0.5));
            // A control whose width ignores its font would never fit, so shrinking stops.
            if (c->Width() == width)
                break;
        }
        w->setProperty("keptWithin", QList<QVariant>{ownLeft, ownSize, c->Left(), c->FontSize()});
    }
}

void ShowDesignedControls(Form& form)
{
    // Controls marked hidden stay hidden.
    for (Control* c : form.Controls())
        if (c->Visible())
            c->SetVisible(true);
}

}  // namespace vb
