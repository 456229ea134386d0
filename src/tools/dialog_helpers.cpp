#include "tools/dialog_helpers.h"

#include "platform/control.h"

void SetInnerSize(vb::Form& form, double width, double height)
{
    form.SetWidth(width);
    form.SetHeight(height);
    form.SetWidth(width + (width - form.ScaleWidth()));
    form.SetHeight(height + (height - form.ScaleHeight()));
}

void ShowDesignedControls(vb::Form& form)
{
    for (vb::Control* c : form.Controls())
        if (c->Visible())
            c->SetVisible(true);
}
