/*
 * Repaints the overflow marks of the window in front in two passes. First, each text area up to
 * the highest index in the window's tag is coloured by AreaOverflows. Then, on item pages only,
 * the quantity and amount boxes of rows whose columns show are coloured by comparing their text
 * width, in the window's font, with the box width.
 */
#include "pages/overflow.h"

#include "shared/main_window_face.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "pages/item_rows.h"
#include "shared/page_data.h"
#include "platform/errors.h"
#include "platform/vbstrings.h"

void ShowTextOverflow()
{
    // Every step that fails is passed over and the next one runs: an area
    // that cannot be measured keeps its colour.
    PageWindow* w = MainWindow().ActiveForm();
    if (!w)
        return;
    const int n = WindowTagHighestIndex(w->Tag());
    for (int i = 0; i <= n; ++i) {
        vb::Try([&] {
            vb::TextBox& area = w->txt(i);
            gAreaLimit = TagLimit(area.Tag());
            gAreaWidth = area.Width();
            area.SetBackColor(AreaOverflows(*w, i) ? kOverflowColor : kAreaColor);
            area.SetForeColor(vb::vbBlack);
        });
    }
    RowPage rows;
    if (!FindRowPage(*w, &rows))
        return;
    // Page 1's rows end at 19; every other item page's rows end at 32.
    const int m = w->Name() == QLatin1String("frmP1") ? 19 : 32;
    for (int i = 0; i <= m; ++i) {
        vb::Try([&] {
            if (!rows.txtQty->Exists(i) || !rows.Qty(i).Visible())
                return;
            for (vb::TextBox* box : {&rows.Qty(i), &rows.Amt(i)}) {
                box->SetBackColor(w->TextWidth(box->Text()) > box->Width() ? kOverflowColor : kColumnColor);
                box->SetForeColor(vb::vbBlack);
            }
        });
    }
}
