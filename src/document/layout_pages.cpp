/*
 * Maps page indexes 0 to 5 (pages 1 to 6) onto their control limits and quantity columns, walks
 * the layout tables for quantity rows and changed labels, and pushes label looks and the text font
 * onto the page windows. The walkers hand each record to a caller's function and mark it
 * afterwards, so one pass both lists and flags. Label looks go to page 6 and its client copy
 * together so the two windows stay alike.
 */
#include "document/layout_pages.h"

#include "pages/page_windows.h"
#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "shared/page_data.h"
#include "platform/errors.h"
#include "storage/layout_props.h"
#include "pages/columns.h"
#include "pages/item_rows.h"
#include "pages/text_font.h"
#include "shared/text_font_state.h"

PageWindow& LayoutPage6Copy()
{
    return vb::Instance<frmP6_1>();
}

// Out-of-range indexes give -1; for example, LayoutLastArea(6) is -1, so a loop from 0 up to it
// runs no times.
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

// Index 5 gives -1 here even though LayoutLastArea has a value for it.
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

// Example: area 15 on index 0 is a quantity row and area 5 is not; index 5 has no quantity rows at
// all.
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
    const RowPage rows = RowPageOfIndex(page);
    return {rows.txtQty, rows.txtAmt, rows.lblAt, rows.lblEach};
}

void ForEachQtyRow(TextPropsTable& props, const std::function<void(int page, int area, const TextAreaProps&)>& add)
{
    // Only indexes 0 to 4 are walked, each up to kLayoutLastArea rather than the page's own last
    // area.
    for (int page = 0; page <= 4; ++page) {
        for (int area = 0; area <= kLayoutLastArea; ++area) {
            TextAreaProps& rec = props(page, area);
            if (rec.QtyBox) {
                add(page, area, rec);
                // Cleared after add returns, so add still sees the record's pending mark.
                rec.QtyPending = false;
            }
        }
    }
}

void ForEachChangedLabel(LabelPropsTable& props,
                         const std::function<void(int page, int label, const LabelProps&)>& add)
{
    // Index 5 is included here, unlike the quantity walk, which stops at 4.
    for (int page = 0; page <= 5; ++page) {
        for (int label = 0; label <= kLayoutLastLabel; ++label) {
            LabelProps& rec = props(page, label);
            if (rec.Changed) {
                add(page, label, rec);
                // Set only after add returns, so add sees the record's earlier Listed value.
                rec.Listed = true;
            }
        }
    }
}

// The range is tested first, so ColumnsLoadedFlag is only asked about indexes 0 to 4.
bool PageColumnsLoaded(int page) { return page >= 0 && page <= 4 && RowPage::ColumnsLoadedFlag(page); }

void EnsurePageColumns(int page)
{
    const RowPage rows = RowPageOfIndex(page);
    // LoadColumns runs only when ColumnsLoaded reports false.
    if (!rows.ColumnsLoaded())
        rows.LoadColumns();
}

// Visibility, row geometry and Tag change together; the Tag marks which column controls are
// hidden.
void ShowRowColumns(int page, int area, bool show)
{
    const RowColumns c = PageRowColumns(page);
    (*c.txtQty)(area).SetVisible(show);
    (*c.txtAmt)(area).SetVisible(show);
    (*c.lblAt)(area).SetVisible(show);
    (*c.lblEach)(area).SetVisible(show);
    vb::TextBox& row = PageWindowOf(page).txt(area);
    // Example: show true gives Left 1440 and Width 6270; show false gives 900 and 8640.
    row.SetLeft(show ? kQtyRowLeft : kPlainRowLeft);
    row.SetWidth(show ? kQtyRowWidth : kPlainRowWidth);
    // The Tag is empty when the columns show and kHideTag when they are hidden.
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
    SetLabelLook(PageWindowOf(page).lbl(label), look);
    // Index 5 also updates the client copy, so both windows of page 6 carry the same look.
    if (page == 5)
        SetLabelLook(LayoutPage6Copy().lbl(label), look);
}

void CurrentLabelStyle(int page, int label, bool& italic, bool& underline)
{
    // Reads the live label on the page window, not the saved table.
    const vb::Label& l = PageWindowOf(page).lbl(label);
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
    // A line without style keeps the label's present italic and underline, read from the window
    // before any look is applied.
    if (v.hasStyle) {
        look.FontItalic = v.fontItalic;
        look.FontUnderline = v.fontUnderline;
    } else {
        // Fills both style fields of look through the reference parameters.
        CurrentLabelStyle(page, label, look.FontItalic, look.FontUnderline);
    }
    return look;
}

void ApplyTextFontLine(const QString& line)
{
    // Only name, size, color and italic are taken from the line.
    const TextFontLineValues v = ParseTextFontLine(line);
    gFontName = v.name;
    gFontSize = v.size;
    gFontColor = v.color;
    gFontItalic = v.italic;
    // ApplyTextFont takes no arguments, so the four globals must be set before it is called.
    ApplyTextFont();
}
