/*
 * Attaches the main window's Text Box menu commands and the page-service hooks to the block
 * commands, and decides which menu items are enabled. Commands work on gCurrentForm or the active
 * page at gCurrentArea, or on the area last right-clicked. Most of them then call
 * BlockCommandEnded, which reruns UpdateEditMenuState. That picks a selection mode (box selection
 * with or without a clipboard, selected text, or nothing), first enables the whole item list, then
 * narrows it by mode, page, area and the area's Tag. The text property changes are written to both
 * gTextProps and gFormatTextProps.
 */
#include "core/text_box_commands.h"

#include "core/frmMain.h"
#include "document/block_commands.h"
#include "document/block_memory.h"
#include "document/block_undo.h"
#include "shared/document_state.h"
#include "pages/columns.h"
#include "pages/item_rows.h"
#include "shared/page_data.h"
#include "pages/page_links.h"
#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/units.h"
#include "platform/vbstrings.h"
#include "storage/layout_props.h"
#include "storage/terms_file.h"
#include "document/terms_reading.h"

namespace {

// Within this file, Main() is the main window instance, not the start procedure.
frmMain& Main() { return vb::Instance<frmMain>(); }

// May be null; callers check before use.
PageWindow* ActivePage() { return Main().ActiveForm(); }

// The area a command chosen from the menu works on: the one last
// right-clicked while it is on this page, else the page's current area.
int ClickedArea(PageWindow& page, int clicked)
{
    // Example: after a right-click on area 12 of this page, a menu command acts on area 12; after
    // one on another page, it acts on gCurrentArea.
    if (gCaseForm == &page && page.txt.Exists(clicked))
        return clicked;
    return gCurrentArea;
}

// Every block command ends with the Text Box menu showing the new state.
void BlockCommandEnded()
{
    // Only pages 0 to 4 with a current form refresh the menu.
    if (gCurrentPage < 0 || gCurrentPage > 4 || !gCurrentForm)
        return;
    // The mode comes back unused; only the menu's new state matters here.
    QString mode;
    UpdateEditMenuState(mode);
}

void SetBold(bool bold)
{
    PageWindow* page = ActivePage();
    if (!page)
        return;
    page->txt(gCurrentArea).SetFontBold(bold);
    TextAreaProps& record = gTextProps(gCurrentPage, gCurrentArea);
    // Changed is set only when the weight really differs, so Bold on an already bold area marks
    // nothing.
    if (record.FontBold != bold) {
        record.Changed = true;
        record.FontBold = bold;
        gFormatTextProps(gCurrentPage, gCurrentArea).FontBold = bold;
    }
    if (page->Name() == QLatin1String("frmP6"))
        PageWindowOf(6).txt(gCurrentArea).SetFontBold(bold);
    // Focus goes back to the area the command was chosen for, using gFocusArea as the
    // right-clicked candidate.
    page->txt(ClickedArea(*page, gFocusArea)).SetFocus();
}

void ConvertSelectedText(int mode)
{
    if (!gCurrentForm)
        return;
    PageWindow& page = *gCurrentForm;
    // The highlight is cleared before the selection is read.
    ClearTextAreaHighlight(page, gCurrentArea);
    vb::TextBox& area = page.txt(ClickedArea(page, gCaseArea));
    area.SetFocus();
    const int start = area.SelStart();
    const int length = area.SelLength();
    // The same start and length are selected again, so the converted text stays selected.
    area.SetSelText(vb::StrConv(area.SelText(), mode));
    area.SetSelStart(start);
    area.SetSelLength(length);
}

void SetTaxExempt(bool exempt)
{
    if (!gCurrentForm)
        return;
    TextAreaProps& record = gTextProps(gCurrentPage, gCurrentArea);
    // Both property records are marked, and the area shows its no-tax mark, before the totals are
    // flagged stale.
    record.TaxExempt = exempt;
    record.Changed = true;
    gFormatTextProps(gCurrentPage, gCurrentArea).TaxExempt = exempt;
    SetNoTaxMark(*gCurrentForm, gCurrentArea, exempt);
    if (PageWindow* page = ActivePage())
        page->txt(ClickedArea(*page, gFocusArea)).SetFocus();
    // The tax status feeds the totals, so the shown totals are marked out of date.
    ShowTotalsStale();
}

template <class Command>
void OnActivePage(Command command)
{
    // The menu is refreshed even when there is no active page.
    if (PageWindow* page = ActivePage())
        command(*page);
    BlockCommandEnded();
}

void MoveFromMenu(void (*move)(PageWindow&))
{
    OnActivePage([move](PageWindow& page) {
        move(page);
        // A move from the menu clears gMovePending and redraws the areas; the page-service moves
        // below do neither.
        gMovePending = false;
        RefreshTextAreas();
    });
}

void DeselectAllLabels()
{
    if (!gCurrentForm)
        return;
    // The loop runs 0 to gLabelMax inclusive and skips indices with no label.
    for (int i = 0; i <= gLabelMax; ++i) {
        if (!gCurrentForm->lbl.Exists(i))
            continue;
        vb::Label& label = gCurrentForm->lbl(i);
        label.SetBackColor(kButtonFaceColor);
        label.SetBackStyle(0);
    }
}

}  // namespace

void UpdateEditMenuState(QString& mode)
{
    frmMain& main = Main();
    PageWindow* page = gCurrentForm;
    vb::TextBox* area = page && page->txt.Exists(gCurrentArea) ? &page->txt(gCurrentArea) : nullptr;

    // Box selection takes precedence over selected text; within it, a filled box clipboard means
    // pasting is possible.
    if (gBoxSelectMode)
        mode = gBoxClipboard ? QStringLiteral("Enable Paste") : QStringLiteral("BoxesSelected");
    else if (area && area->SelLength() > 0)
        mode = QStringLiteral("OnlyTextSelected");
    else
        mode = QStringLiteral("NothingSelected");

    vb::Menu* items[] = {&main.mnuEditTextColumns, &main.mnuEditTextBold,     &main.mnuEditTextNormal,
                         &main.mnuEditTextSelLCase, &main.mnuEditTextSelPCase, &main.mnuEditTextSelUCase,
                         &main.mnuEditTextAddFUT,   &main.mnuEditTextEditFUT,  &main.mnuEditTextDeleteFUT,
                         &main.mnuEditTextDelete,   &main.mnuEditTextUndo,     &main.mnuEditTextCopy,
                         &main.mnuEditTextCut,      &main.mnuEditTextPaste,    &main.mnuEditTextMoveDown,
                         &main.mnuEditTextMoveUp,   &main.mnuEditTextDeselect};
    // Every item starts enabled and is narrowed below; the two tax items start disabled instead.
    for (vb::Menu* item : items)
        EnableMenuCommand(*item, true);
    main.mnuEditTextTaxExempt.SetEnabled(false);
    main.mnuEditTextTaxable.SetEnabled(false);

    const bool nothing = mode == QLatin1String("NothingSelected");
    const bool onlyText = mode == QLatin1String("OnlyTextSelected");
    const bool boxes = mode == QLatin1String("BoxesSelected");
    const bool paste = mode == QLatin1String("Enable Paste");

    // Row rule: the columns item for the item rows (page 1 from area 9).
    const int firstColumnRow = gCurrentPage == 0 ? 9 : 0;
    // Page 0 uses areas 9 to 19, pages 1 to 4 areas 0 to 32. Example: area 5 on page 0 is no
    // column row, so the item is disabled.
    const int lastColumnRow = gCurrentPage == 0 ? 19 : 32;
    const bool rowPage = gCurrentPage >= 0 && gCurrentPage <= 4;
    const bool columnRow = rowPage && gCurrentArea >= firstColumnRow && gCurrentArea <= lastColumnRow;
    if (boxes || !columnRow) {
        main.mnuEditTextColumns.SetEnabled(false);
    } else {
        RowPage rows;
        // With no page or no row page found, the caption offers Add Columns; the item stays
        // enabled from the loop above.
        const bool shows = page && FindRowPage(*page, &rows) && rows.ShowsColumns(gCurrentArea);
        main.mnuEditTextColumns.SetCaption(shows ? QStringLiteral("Remove Columns") : QStringLiteral("Add Columns"));
    }

    const bool bold = area && area->FontBold();
    // Bold and Normal exclude each other by the area's current weight, and show only with nothing
    // selected or in paste mode.
    EnableMenuCommand(main.mnuEditTextBold, (nothing || paste) && !bold);
    EnableMenuCommand(main.mnuEditTextNormal, (nothing || paste) && bold);
    for (vb::Menu* item : {&main.mnuEditTextSelLCase, &main.mnuEditTextSelPCase, &main.mnuEditTextSelUCase})
        EnableMenuCommand(*item, onlyText);
    // The hook is checked for being set before it is called; an unset hook counts as closed.
    const bool termsOpen = gTermsWindow.isOpen && gTermsWindow.isOpen();
    for (vb::Menu* item : {&main.mnuEditTextAddFUT, &main.mnuEditTextEditFUT, &main.mnuEditTextDeleteFUT})
        EnableMenuCommand(*item, onlyText && termsOpen);
    for (vb::Menu* item : {&main.mnuEditTextDelete, &main.mnuEditTextCopy, &main.mnuEditTextCut,
                           &main.mnuEditTextMoveDown, &main.mnuEditTextMoveUp})
        EnableMenuCommand(*item, boxes);
    main.mnuEditTextUndo.SetEnabled(false);
    EnableMenuCommand(main.mnuEditTextPaste, paste);
    EnableMenuCommand(main.mnuEditTextDeselect, boxes || paste);
    // Only areas whose Tag starts with these four letters offer the tax items.
    const bool amount = area && vb::Left(area->Tag(), 4) == QLatin1String("Amou");
    if ((nothing || paste) && amount) {
        main.mnuEditTextTaxExempt.SetEnabled(true);
        main.mnuEditTextTaxable.SetEnabled(true);
    }
    // Undo, disabled above, comes back only when an undo is available.
    if (gUndoAvailable)
        EnableMenuCommand(main.mnuEditTextUndo, true);
}

void AttachTextBoxCommands(frmMain& main)
{
    main.mnuEditTextColumns.Click = ToggleQtyAmtColumns;
    main.mnuEditTextBold.Click = [] { SetBold(true); };
    main.mnuEditTextNormal.Click = [] { SetBold(false); };
    main.mnuEditTextSelLCase.Click = [] { ConvertSelectedText(vb::vbLowerCase); };
    main.mnuEditTextSelPCase.Click = [] { ConvertSelectedText(vb::vbProperCase); };
    main.mnuEditTextSelUCase.Click = [] { ConvertSelectedText(vb::vbUpperCase); };
    main.mnuEditTextDelete.Click = [] { OnActivePage(DeleteTextContents); };
    main.mnuEditTextUndo.Click = [] {
        UndoDelete();
        BlockCommandEnded();
    };
    main.mnuEditTextCopy.Click = [] {
        CopySelectedTextAreas();
        BlockCommandEnded();
    };
    main.mnuEditTextCut.Click = [] { OnActivePage(CutSelectedTextAreas); };
    main.mnuEditTextPaste.Click = [] {
        if (gCurrentForm)
            PasteTextAreas(*gCurrentForm);
        BlockCommandEnded();
    };
    main.mnuEditTextMoveDown.Click = [] { MoveFromMenu(MoveContentsDown); };
    main.mnuEditTextMoveUp.Click = [] { MoveFromMenu(MoveContentsUp); };
    main.mnuEditTextTaxExempt.Click = [] { SetTaxExempt(true); };
    main.mnuEditTextTaxable.Click = [] { SetTaxExempt(false); };
    main.mnuEditTextDeselect.Click = [] { OnActivePage([](PageWindow& page) { DeSelectAllControls(page); }); };
    main.mnuEditLabelDeselectAll.Click = DeselectAllLabels;

    // These hooks let the page windows use this file's menu logic and block commands; their moves
    // refresh the menu afterwards.
    gPageServices.updateEditMenuState = UpdateEditMenuState;
    gPageServices.selectTextAreasInRectangle = SelectTextAreasInRectangle;
    gPageServices.moveContentsDown = [](PageWindow& page) {
        MoveContentsDown(page);
        BlockCommandEnded();
    };
    gPageServices.moveContentsUp = [](PageWindow& page) {
        MoveContentsUp(page);
        BlockCommandEnded();
    };
    // The page argument is ignored; all text areas are refreshed.
    gPageServices.refreshTextAreas = [](int) { RefreshTextAreas(); };
}
