// How the layout files reach the page windows: the controls that exist on
// each page and an item row's quantity columns (the window of a page index is
// PageWindowOf, pages/page_window.h).
#pragma once

#include <functional>

#include "storage/layout_lines.h"
#include "storage/layout_props.h"

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "storage/layout_props.h"

#include "pages/page_windows.h"

// The client copy of page 6.
PageWindow& LayoutPage6Copy();

// Highest text-area index of a page (29, 65 or 5); -1 for no page.
int LayoutLastArea(int page);
// Highest text-area index that a layout line may name: as LayoutLastArea
// for pages 1 to 5; -1 for page 6, whose areas the layout files never carry.
int LastListedArea(int page);
// Highest label index of a page (33, 36 or 64); -1 for no page.
int LayoutLastLabel(int page);
// Whether `area` is an item row that can show quantity columns: rows 10 to
// 19 on page index 0, 0 to 32 on page indexes 1 to 4.
bool IsQtyRow(int page, int area);

// The quantity columns of an item page (page index 0 to 4).
struct RowColumns {
    vb::ControlArray<vb::TextBox>* txtQty = nullptr;
    vb::ControlArray<vb::TextBox>* txtAmt = nullptr;
    vb::ControlArray<vb::Label>* lblAt = nullptr;
    vb::ControlArray<vb::Label>* lblEach = nullptr;
};
RowColumns PageRowColumns(int page);

// The walks the proposal's property lines and the format's lines share. Each
// item row that shows its quantity columns in `props` (page index 0 to 4, in
// area order) goes to `add`, and its pending mark is cleared after.
void ForEachQtyRow(TextPropsTable& props, const std::function<void(int page, int area, const TextAreaProps&)>& add);
// Each label changed in `props` (page index 0 to 5, in label order) goes to
// `add`, and is marked as listed after.
void ForEachChangedLabel(LabelPropsTable& props,
                         const std::function<void(int page, int label, const LabelProps&)>& add);

// The page's columns-loaded flag, and building the columns when they were
// never built (page index 0 to 4).
bool PageColumnsLoaded(int page);
void EnsurePageColumns(int page);

// Shows or hides an item row's quantity columns as the layout files do:
// with them the row is 1440 twips from the left and 6270 wide and the four
// column controls have an empty Tag; without them 900 and 8640, tagged "Hide".
void ShowRowColumns(int page, int area, bool show);

// Gives label `label` of page `page` the nine look values of `look` (Left,
// Top, Caption, font name, FontBold, FontSize, ForeColor, FontItalic,
// FontUnderline, in this order); on page 6 the client copy's label too.
void ApplyLabelLook(int page, int label, const LabelProps& look);
// The label's current italic and underline (for a label line of the older
// form, which carries neither).
void CurrentLabelStyle(int page, int label, bool& italic, bool& underline);

// The look a label line gives label `label` of page `page`; a line of the
// older form, without italic and underline, keeps the label's own.
LabelProps LabelLookFromLine(int page, int label, const LabelLineValues& v);

// Takes the common text font of a text-font line ("UDP") of a property or
// format file and applies it to every text area.
void ApplyTextFontLine(const QString& line);

// Row geometry with and without quantity columns.
constexpr double kQtyRowLeft = 1440;
constexpr double kQtyRowWidth = 6270;
constexpr double kPlainRowLeft = 900;
constexpr double kPlainRowWidth = 8640;
