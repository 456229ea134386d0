#include "platform/form_layout.h"

#include "platform/control.h"

namespace vb {

void SetInnerSize(Form& form, double width, double height)
{
    form.SetWidth(width);
    form.SetHeight(height);
    form.SetWidth(width + (width - form.ScaleWidth()));
    form.SetHeight(height + (height - form.ScaleHeight()));
}

void ShowDesignedControls(Form& form)
{
    for (Control* c : form.Controls())
        if (c->Visible())
            c->SetVisible(true);
}

}  // namespace vb
