/*
 * Page 1's window is built in two steps. The constructor sets up the designed element of each
 * quantity-column control: hidden, borderless where it is a box, in the column colour, and given
 * only a size. It also sets up the hidden line template, the logo picture box with its mouse
 * events routed to the pic_ handlers, and the hidden selection band. Form_Load then applies the
 * run's settings when the window loads: snap step, logo visibility, the common text font and the
 * page's own fonts.
 */
#include "pages/frmP1.h"

#include "shared/main_window_face.h"
#include "shared/page_data.h"
#include "shared/text_font_state.h"
#include "pages/page_links.h"
#include "storage/preferences.h"

frmP1::frmP1() : RowPageWindow(QStringLiteral("frmP1"), 0, kPage1LastArea)
{
    SetCaption(QStringLiteral("Page 1"));
    SetBackColor(vb::vbWhite);

    // "Qty." and "Amt." are the placeholder texts the boxes hold when a row's columns are switched
    // on.
    vb::TextBox& qty = txtQty.Design();
    qty.SetBorderStyle(0);
    qty.SetBackColor(kColumnColor);
    qty.SetText(QStringLiteral("Qty."));
    qty.SetWidth(540);
    qty.SetHeight(255);
    // Keeps the selected text highlighted after the box loses the focus.
    qty.SetHideSelection(false);
    qty.SetVisible(false);

    vb::TextBox& amt = txtAmt.Design();
    amt.SetBorderStyle(0);
    amt.SetBackColor(kColumnColor);
    amt.SetText(QStringLiteral("Amt."));
    amt.SetWidth(1020);
    amt.SetHeight(255);
    amt.SetHideSelection(false);
    amt.SetVisible(false);

    vb::Label& at = lblAt.Design();
    at.SetCaption(QStringLiteral("@ $"));
    at.SetBackColor(kColumnColor);
    at.SetWidth(435);
    at.SetHeight(255);
    at.SetVisible(false);

    vb::Label& each = lblEach.Design();
    each.SetCaption(QStringLiteral("ea."));
    each.SetBackColor(kColumnColor);
    each.SetWidth(375);
    each.SetHeight(255);
    each.SetVisible(false);

    vb::Line& line = lne.Design();
    line.SetBorderColor(vb::vbBlack);
    line.SetVisible(false);

    // The logo: borderless on white, sized to its picture, at its design place.
    pic.SetBorderStyle(0);
    pic.SetBackColor(vb::vbWhite);
    pic.SetAutoSize(true);
    pic.Move(1080, 1080);
    // The picture box is a single control, so each lambda drops the leading index argument before
    // calling the page's handler.
    pic.Events.MouseDown = [this](int, int b, int s, double x, double y) { pic_MouseDown(b, s, x, y); };
    pic.Events.MouseMove = [this](int, int b, int s, double x, double y) { pic_MouseMove(b, s, x, y); };
    pic.Events.MouseUp = [this](int, int b, int s, double x, double y) { pic_MouseUp(b, s, x, y); };
    pic.Events.DblClick = [this](int) { pic_DblClick(); };

    shpSelect.SetBorderStyle(4);
    shpSelect.SetWidth(855);
    shpSelect.SetHeight(375);
    shpSelect.SetTag(kHideTag);
    shpSelect.SetVisible(false);
}

void frmP1::Form_Load()
{
    // The logo drag moves in steps of this size.
    gSnapStep = 180;
    AutoRedraw = true;
    pic.SetAutoSize(true);
    // The splash is still on the screen while the main window loads the pages.
    if (gPageDocument.hideSplash)
        gPageDocument.hideSplash();
    SetLeft(0);
    SetTop(0);
    SetFontName(gFontName);
    SetFontSize(gFontSize);
    SetFontItalic(gFontItalic);
    // The menu check and the logo's visibility both follow the preference. A hidden logo also gets
    // the Hide tag, the mark that the page's show routines use to leave a control hidden.
    MainWindow().mnuEditLogoVisible.SetChecked(gLogoVisible);
    pic.SetVisible(gLogoVisible);
    pic.SetTag(gLogoVisible ? QString() : kHideTag);
    Refresh();
    SetMyFonts();
}
