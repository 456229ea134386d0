// Connects the editing handlers of the page windows to element 0 of their
// control arrays; the column and page builders load the other elements as
// copies of element 0, handlers included.
#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/item_page.h"

namespace {

// Page 1 and the item pages share this wiring; each lambda holds a reference to `p`, so the window
// must outlive the events of its control arrays' element 0.
template <class Page>
void WireRowPage(Page& p)
{
    vb::ControlEvents& t = p.txt.Design().Events;
    t.Change = [&p](int i) { p.txt_Change(i); };
    t.KeyDown = [&p](int i, int& k, int s) { p.txt_KeyDown(i, k, s); };
    t.KeyPress = [&p](int i, int& a) { p.txt_KeyPress(i, a); };
    t.KeyUp = [&p](int i, int& k, int s) { p.txt_KeyUp(i, k, s); };
    t.GotFocus = [&p](int i) { p.txt_GotFocus(i); };
    t.LostFocus = [&p](int i) { p.txt_LostFocus(i); };
    t.MouseDown = [&p](int i, int b, int s, double x, double y) { p.txt_MouseDown(i, b, s, x, y); };
    t.MouseUp = [&p](int i, int b, int s, double x, double y) { p.txt_MouseUp(i, b, s, x, y); };
    // A double-click on an item row's area toggles the quantity and unit-amount columns on the
    // item pages.
    t.DblClick = [&p](int i) { p.txt_DblClick(i); };
    t.DragDrop = [&p](int i, vb::Control* src, double x, double y) { p.txt_DragDrop(i, src, x, y); };
    // A visible no-tax image makes a row's taxable amount 0 when its amount is taken in, so its
    // clicks go to the page as well.
    p.imgNoTax.Design().Events.Click = [&p](int i) { p.imgNoTax_Click(i); };

    // The quantity and unit-amount boxes get six events each, with no key-up, mouse-up or drop
    // handler.
    vb::ControlEvents& q = p.txtQty.Design().Events;
    q.Change = [&p](int i) { p.txtQty_Change(i); };
    q.GotFocus = [&p](int i) { p.txtQty_GotFocus(i); };
    q.KeyDown = [&p](int i, int& k, int s) { p.txtQty_KeyDown(i, k, s); };
    q.KeyPress = [&p](int i, int& a) { p.txtQty_KeyPress(i, a); };
    q.LostFocus = [&p](int i) { p.txtQty_LostFocus(i); };
    q.MouseDown = [&p](int i, int b, int s, double x, double y) { p.txtQty_MouseDown(i, b, s, x, y); };

    vb::ControlEvents& a = p.txtAmt.Design().Events;
    a.Change = [&p](int i) { p.txtAmt_Change(i); };
    a.GotFocus = [&p](int i) { p.txtAmt_GotFocus(i); };
    a.KeyDown = [&p](int i, int& k, int s) { p.txtAmt_KeyDown(i, k, s); };
    a.KeyPress = [&p](int i, int& c) { p.txtAmt_KeyPress(i, c); };
    a.LostFocus = [&p](int i) { p.txtAmt_LostFocus(i); };
    a.MouseDown = [&p](int i, int b, int s, double x, double y) { p.txtAmt_MouseDown(i, b, s, x, y); };
}

}  // namespace

// Always returns true; nothing in the wiring reports a failure.
bool RowPageWindow::WireEditingEvents()
{
    WireRowPage(*this);
    return true;
}

// Page 6 wires only its totals boxes: they have no double-click and no quantity or unit-amount
// columns. The handlers capture `this`, so the window must outlive them.
bool frmP6::WireEditingEvents()
{
    vb::ControlEvents& t = txt.Design().Events;
    t.Change = [this](int i) { txt_Change(i); };
    t.DragDrop = [this](int i, vb::Control* src, double x, double y) { txt_DragDrop(i, src, x, y); };
    t.GotFocus = [this](int i) { txt_GotFocus(i); };
    t.KeyDown = [this](int i, int& k, int s) { txt_KeyDown(i, k, s); };
    t.KeyPress = [this](int i, int& a) { txt_KeyPress(i, a); };
    t.KeyUp = [this](int i, int& k, int s) { txt_KeyUp(i, k, s); };
    t.LostFocus = [this](int i) { txt_LostFocus(i); };
    t.MouseDown = [this](int i, int b, int s, double x, double y) { txt_MouseDown(i, b, s, x, y); };
    t.MouseUp = [this](int i, int b, int s, double x, double y) { txt_MouseUp(i, b, s, x, y); };
    return true;
}
