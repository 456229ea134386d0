#include "document/layout_pages.h"

#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "shared/page_data.h"
#include "platform/errors.h"
#include "storage/layout_props.h"
#include "pages/columns.h"
#include "pages/text_font.h"
#include "shared/text_font_state.h"

PageWindow& LayoutPageWindow(int page)
{
    switch (page) {
    case 0:
        return vb::Instance<frmP1>();
    case 1:
    case 2:
    case 3:
    case 4:
        return ItemPageWindow(page + 1);
    case 5:
        return vb::Instance<frmP6>();
    default:
        vb::Raise(vb::errSubscriptOutOfRange);
    }
}

PageWindow& LayoutPage6Copy()
{
    return vb::Instance<frmP6_1>();
}

int LayoutLastArea(int page)
{
    if (page == 0)
        return kPage1LastArea;
    if (page >= 1 && page <= 4)
        return kItemPageLastArea;
    if (page == 5)
        return kPage6LastArea;
    return -1;
}

int LastListedArea(int page)
{
    return page >= 0 && page <= 4 ? LayoutLastArea(page) : -1;
}

int LayoutLastLabel(int page)
{
    if (page == 0)
        return 33;
    if (page >= 1 && page <= 4)
        return 36;
    if (page == 5)
        return 64;
    return -1;
}

bool IsQtyRow(int page, int area)
{
    if (page == 0)
        return area >= 10 && area <= 19;
    if (page >= 1 && page <= 4)
        return area >= 0 && area <= 32;
    return false;
}

RowColumns PageRowColumns(int page)
{
    if (page == 0) {
        frmP1& p = vb::Instance<frmP1>();
        return {&p.txtQty, &p.txtAmt, &p.lblAt, &p.lblEach};
    }
    if (page >= 1 && page <= 4) {
        ItemPage& p = ItemPageWindow(page + 1);
        return {&p.txtQty, &p.txtAmt, &p.lblAt, &p.lblEach};
    }
    vb::Raise(vb::errSubscriptOutOfRange);
}

bool PageColumnsLoaded(int page)
{
    switch (page) {
    case 0:
        return gPage1ColumnsLoaded;
    case 1:
        return gPage2ColumnsLoaded;
    case 2:
        return gPage3ColumnsLoaded;
    case 3:
        return gPage4ColumnsLoaded;
    case 4:
        return gPage5ColumnsLoaded;
    default:
        return false;
    }
}

void EnsurePageColumns(int page)
{
    if (PageColumnsLoaded(page))
        return;
    switch (page) {
    case 0:
        LoadPage1Columns();
        break;
    case 1:
        LoadPage2Columns();
        break;
    case 2:
        LoadPage3Columns();
        break;
    case 3:
        LoadPage4Columns();
        break;
    case 4:
        LoadPage5Columns();
        break;
    default:
        vb::Raise(vb::errSubscriptOutOfRange);
    }
}

void ShowRowColumns(int page, int area, bool show)
{
    const RowColumns c = PageRowColumns(page);
    (*c.txtQty)(area).SetVisible(show);
    (*c.txtAmt)(area).SetVisible(show);
    (*c.lblAt)(area).SetVisible(show);
    (*c.lblEach)(area).SetVisible(show);
    vb::TextBox& row = LayoutPageWindow(page).txt(area);
    row.SetLeft(show ? kQtyRowLeft : kPlainRowLeft);
    row.SetWidth(show ? kQtyRowWidth : kPlainRowWidth);
    const QString tag = show ? QString() : kHideTag;
    (*c.txtQty)(area).SetTag(tag);
    (*c.txtAmt)(area).SetTag(tag);
    (*c.lblAt)(area).SetTag(tag);
    (*c.lblEach)(area).SetTag(tag);
}

namespace {

void SetLabelLook(vb::Label& l, const LabelProps& look)
{
    l.SetLeft(look.Left);
    l.SetTop(look.Top);
    l.SetCaption(look.Caption);
    l.SetFontName(look.FontName);
    l.SetFontBold(look.FontBold);
    l.SetFontSize(look.FontSize);
    l.SetForeColor(look.ForeColor);
    l.SetFontItalic(look.FontItalic);
    l.SetFontUnderline(look.FontUnderline);
}

}  // namespace

void ApplyLabelLook(int page, int label, const LabelProps& look)
{
    SetLabelLook(LayoutPageWindow(page).lbl(label), look);
    if (page == 5)
        SetLabelLook(LayoutPage6Copy().lbl(label), look);
}

void CurrentLabelStyle(int page, int label, bool& italic, bool& underline)
{
    const vb::Label& l = LayoutPageWindow(page).lbl(label);
    italic = l.FontItalic();
    underline = l.FontUnderline();
}

LabelProps LabelLookFromLine(int page, int label, const LabelLineValues& v)
{
    LabelProps look;
    look.Left = v.left;
    look.Top = v.top;
    look.Caption = v.caption;
    look.FontName = v.fontName;
    look.FontBold = v.fontBold;
    look.FontSize = v.fontSize;
    look.ForeColor = v.foreColor;
    if (v.hasStyle) {
        look.FontItalic = v.fontItalic;
        look.FontUnderline = v.fontUnderline;
    } else {
        CurrentLabelStyle(page, label, look.FontItalic, look.FontUnderline);
    }
    return look;
}

void ApplyTextFontLine(const QString& line)
{
    const TextFontLineValues v = ParseTextFontLine(line);
    gFontName = v.name;
    gFontSize = v.size;
    gFontColor = v.color;
    gFontItalic = v.italic;
    ApplyTextFont();
}
