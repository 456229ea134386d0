/*
 * Keeps the selected block of a row page and a memory of its contents that the block commands
 * copy, cut, move and paste with. A block is marked only by the back colour of its boxes: the
 * rectangle band or a click paints them, and FindSelectionRanges reads the colours back into a
 * left run of rows and an optional right run of amounts. CopySelectionToMemory must follow it,
 * since it reads the ranges it leaves. ClearSelectionMemory repaints all five pages and empties
 * both the ranges and the memory, whatever ended the selection.
 */
#include "document/block_memory.h"
#include "platform/program_state.h"

#include "shared/document_state.h"
#include "shared/error_report.h"
#include "pages/columns.h"
#include "shared/page_data.h"
#include "pages/page_links.h"
#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/units.h"
#include "shared/main_window_face.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct BlockMemoryState {
    // Slot 0 of each range is the block found on the page and -1 means none; slot 1 is the paste
    // destination, which the functions here never reset.
    std::array<int, 2> selFirst{-1, -1};
    std::array<int, 2> selLast{-1, -1};
    std::array<int, 2> selRightFirst{-1, -1};
    std::array<int, 2> selRightLast{-1, -1};
    bool rightRunSelected = false;
    bool selAtTop = false;
    bool selAtBottom = false;
    PageWindow* selPage = nullptr;
    // The memory vectors always hold at least one slot, so index 0 stays valid while nothing is
    // held.
    std::vector<QString> memText = std::vector<QString>(1);
    std::vector<bool> memBold = std::vector<bool>(1);
    std::vector<QString> memQty = std::vector<QString>(1);
    std::vector<QString> memAmt = std::vector<QString>(1);
    std::vector<QString> memRightText = std::vector<QString>(1);
    std::vector<bool> memRightBold = std::vector<bool>(1);
    std::vector<bool> memRightNoTax = std::vector<bool>(1);
    // Last index of the left and right memory, not a count: one remembered row gives 0.
    int memLeftLast = 0;
    int memRightLast = 0;
    bool memHeld = false;
    bool operator==(const BlockMemoryState&) const = default;
};
// Every global below is a reference into this one state object, so putting the state back also
// puts back every g variable.
BlockMemoryState& TheBlockMemoryState() { return vb::ProgramState<BlockMemoryState>(); }

}  // namespace

std::array<int, 2>& gSelFirst = TheBlockMemoryState().selFirst;
std::array<int, 2>& gSelLast = TheBlockMemoryState().selLast;
std::array<int, 2>& gSelRightFirst = TheBlockMemoryState().selRightFirst;
std::array<int, 2>& gSelRightLast = TheBlockMemoryState().selRightLast;
bool& gRightRunSelected = TheBlockMemoryState().rightRunSelected;
bool& gSelAtTop = TheBlockMemoryState().selAtTop;
bool& gSelAtBottom = TheBlockMemoryState().selAtBottom;
PageWindow*& gSelPage = TheBlockMemoryState().selPage;

std::vector<QString>& gMemText = TheBlockMemoryState().memText;
std::vector<bool>& gMemBold = TheBlockMemoryState().memBold;
std::vector<QString>& gMemQty = TheBlockMemoryState().memQty;
std::vector<QString>& gMemAmt = TheBlockMemoryState().memAmt;
std::vector<QString>& gMemRightText = TheBlockMemoryState().memRightText;
std::vector<bool>& gMemRightBold = TheBlockMemoryState().memRightBold;
std::vector<bool>& gMemRightNoTax = TheBlockMemoryState().memRightNoTax;
int& gMemLeftLast = TheBlockMemoryState().memLeftLast;
int& gMemRightLast = TheBlockMemoryState().memRightLast;
bool& gMemHeld = TheBlockMemoryState().memHeld;

namespace {

// Back to the starting state of one empty slot per vector and no block held, so a paste is refused
// until the next copy.
void EmptyMemory()
{
    gMemLeftLast = 0;
    gMemRightLast = 0;
    gMemText.assign(1, QString());
    gMemBold.assign(1, false);
    gMemQty.assign(1, QString());
    gMemAmt.assign(1, QString());
    gMemRightText.assign(1, QString());
    gMemRightBold.assign(1, false);
    gMemRightNoTax.assign(1, false);
    gMemHeld = false;
}

void SetColours(vb::Control& c, long back, long fore)
{
    // Most boxes already have their colours; writing only what changes keeps
    // a clearing of five pages quick.
    if (c.BackColor() != back || c.ForeColor() != fore)
        c.SetColors(back, fore);
}

// The columns are painted only on a row that shows them. gSelectedCount counts painted areas only,
// and DeSelectAllControls counts it back down.
void SelectArea(const RowPage& rows, int i)
{
    PageWindow& page = *rows.window;
    SetColours(page.txt(i), kBlockSelectColor, vb::vbWhite);
    gBoxSelectMode = true;
    if (rows.IsRow(i) && rows.ShowsColumns(i)) {
        SetColours(rows.Qty(i), kBlockSelectColor, vb::vbWhite);
        SetColours(rows.Amt(i), kBlockSelectColor, vb::vbWhite);
    }
    ++gSelectedCount;
}

// Edges are inclusive: a box touching the band's border from inside still counts, but one crossing
// it does not.
bool InsideBand(const vb::Control& c, const vb::Shape& band)
{
    return c.Left() >= band.Left() && c.Top() >= band.Top() && c.Left() + c.Width() <= band.Left() + band.Width()
           && c.Top() + c.Height() <= band.Top() + band.Height();
}

// Only areas whose tag kind is Push, Stop or Amou may be taken into a band selection.
bool SelectableKind(const QString& tag)
{
    const QString kind = TagKind(tag);
    return kind == QLatin1String("Push") || kind == QLatin1String("Stop") || kind == QLatin1String("Amou");
}

// DeSelectAllControls ends in ClearSelectionMemory too, so both branches end with no selection and
// an empty memory.
void RefuseSelection(const QString& message)
{
    vb::MsgBox(message);
    if (PageWindow* active = MainWindow().ActiveForm())
        DeSelectAllControls(*active);
    else
        ClearSelectionMemory();
}

// The status bar and the "Clear Selected" button show that a block is selected.
void MarkSelection(bool selected)
{
    MainWindowFace& main = MainWindow();
    const long colour = selected ? kBlockSelectColor : vb::vbBlack;
    for (vb::Label* label : {&main.lblEvent, &main.lblCurPos, &main.lblTextNum, &main.lblDir, &main.lblTotal})
        label->SetForeColor(colour);
    main.cmdClearMem.SetBackColor(selected ? kBlockSelectColor : kButtonFaceColor);
    main.cmdClearMem.SetFontBold(selected);
}

}  // namespace

// Selection is judged by colour alone, so any code that paints an area kBlockSelectColor selects
// it.
bool IsBlockSelected(PageWindow& page, int i)
{
    return page.txt.Exists(i) && page.txt(i).BackColor() == kBlockSelectColor;
}

RowPage BlockRows(PageWindow& page)
{
    RowPage rows;
    // Raises error 5 rather than returning an empty RowPage, so callers never index into the row
    // arrays of a page without rows.
    if (!FindRowPage(page, &rows))
        vb::Raise(5);
    return rows;
}

void SetRowColumns(const RowPage& rows, int i, const QString& qty, const QString& amt)
{
    // kHideTag passed as the quantity means "no columns on this row".
    if (!rows.txtQty->Exists(i)) {
        // Columns that were never built show nothing; build them for a row that gets some.
        if (qty == kHideTag)
            return;
        // The columns are loaded for the whole page at once, and only when a row actually needs
        // them.
        rows.LoadColumns();
    }
    const bool show = qty != kHideTag;
    // A hidden column keeps its Qty./Amt. placeholder text and kHideTag as its tag.
    // ColumnHoldsText and CopySelectionToMemory tell a hidden column apart by these.
    const QString tag = show ? QString() : kHideTag;
    vb::TextBox& q = rows.Qty(i);
    vb::TextBox& a = rows.Amt(i);
    q.SetText(show ? qty : QStringLiteral("Qty."));
    q.SetVisible(show);
    q.SetTag(tag);
    a.SetText(show ? amt : QStringLiteral("Amt."));
    a.SetVisible(show);
    a.SetTag(tag);
    for (vb::ControlArray<vb::Label>* labels : {rows.lblAt, rows.lblEach}) {
        (*labels)(i).SetVisible(show);
        (*labels)(i).SetTag(tag);
    }
    vb::TextBox& area = rows.Area(i);
    // With columns shown the area starts at 1440 and is 6270 wide, ending at 7710. Without them it
    // runs from 900 to 9540 and takes the room of the columns.
    area.SetLeft(show ? 1440 : 900);
    area.SetWidth(show ? 6270 : 8640);
}

void SetNoTaxMark(PageWindow& page, int i, bool visible)
{
    vb::Image& mark = page.imgNoTax(i);
    mark.SetVisible(visible);
    // kHideTag on the mark's tag records that it is off, matching how SetRowColumns tags hidden
    // columns.
    mark.SetTag(visible ? QString() : kHideTag);
}

void FindSelectionRanges(PageWindow& page)
{
    RowPage rows;
    const bool blockPage = FindRowPage(page, &rows);
    // The old ranges are dropped first, so a refused or empty selection leaves every slot-0 range
    // at -1 and gSelPage null.
    for (auto* range : {&gSelFirst, &gSelLast, &gSelRightFirst, &gSelRightLast})
        (*range)[0] = -1;
    gSelPage = nullptr;
    if (!blockPage)
        return;
    // The pending events are not let in here: a Shift release must not
    // complete a block move before the move has written anything.
    const int first = rows.firstRow;
    const int last = rows.lastRow;
    const int highest = WindowTagHighestIndex(page.Tag());

    int firstBlue = -1;
    for (int i = 0; i <= highest; ++i) {
        if (IsBlockSelected(page, i)) {
            firstBlue = i;
            break;
        }
    }
    // The first blue area lies past the last row, so only amounts are selected and there is no row
    // for them to belong to.
    if (firstBlue > last) {
        RefuseSelection(QStringLiteral("Cannot select Amount Areas only. Please copy Description Areas also."));
        return;
    }
    if (firstBlue >= 0) {
        gBoxSelectMode = true;
        gSelFirst[0] = firstBlue;
        vb::Try([&] { page.txt(firstBlue).SetFocus(); });  // only the focus

        // For example, with rows 0 to 9 (last 9) and blue areas 2, 3, 4 and 12, 13, the left run
        // is 2 to 4 and the right run is 12 to 13.
        int runEnd = firstBlue;
        while (runEnd + 1 <= highest && IsBlockSelected(page, runEnd + 1))
            ++runEnd;
        gSelLast[0] = std::min(runEnd, last);
        // If the last row is blue while the run stopped earlier, the left end is stretched to it,
        // and the gap check below then refuses the block.
        if (IsBlockSelected(page, last))
            gSelLast[0] = last;

        // The right run starts at the first blue area after the left run, even if it is still a
        // row. Its end is the last blue area on the page, and the check below covers any gaps
        // between.
        for (int i = gSelLast[0] + 1; i <= highest; ++i) {
            if (IsBlockSelected(page, i)) {
                gRightRunSelected = true;
                gSelRightFirst[0] = i;
                break;
            }
        }
        if (gSelRightFirst[0] >= 0) {
            for (int i = gSelRightFirst[0]; i <= highest; ++i) {
                if (IsBlockSelected(page, i))
                    gSelRightLast[0] = i;
            }
        }

        // A block is one unbroken run of rows with, after it, one unbroken run
        // of amounts: cut, move and paste then never touch an unselected area.
        bool unbroken = true;
        for (int i = gSelFirst[0]; i <= gSelLast[0]; ++i)
            unbroken = unbroken && IsBlockSelected(page, i);
        if (gSelRightFirst[0] >= 0) {
            // With blue areas 2, 3 and 5 on that page, the left run is 2 to 3 and the right run
            // starts at 5. Since 5 is not past row 9, the block is refused.
            unbroken = unbroken && gSelRightFirst[0] > last;
            for (int i = gSelRightFirst[0]; i <= gSelRightLast[0]; ++i)
                unbroken = unbroken && IsBlockSelected(page, i);
        }
        if (!unbroken) {
            RefuseSelection(kBlockGapMessage);
            return;
        }
        // gSelPage is set only for an accepted block, and CutSelectedTextAreas acts only on that
        // page.
        gSelPage = &page;
    }
    // These two flags decide whether a move is refused for lack of room.
    gSelAtTop = IsBlockSelected(page, first);
    gSelAtBottom = IsBlockSelected(page, last);
}

void CopySelectionToMemory(PageWindow& page)
{
    if (gSelLast[0] < 0) {
        vb::MsgBox(QStringLiteral("Nothing Selected"));
        return;
    }
    RowPage rows;
    if (!FindRowPage(page, &rows))
        return;
    // Without a right run both right ends are -1, so gMemRightLast is 0 and one empty right slot
    // is kept.
    gMemLeftLast = gSelLast[0] - gSelFirst[0];
    gMemRightLast = gSelRightLast[0] - gSelRightFirst[0];
    const size_t left = static_cast<size_t>(gMemLeftLast) + 1;
    const size_t right = static_cast<size_t>(gMemRightLast) + 1;
    gMemText.assign(left, QString());
    gMemBold.assign(left, false);
    gMemQty.assign(left, QString());
    gMemAmt.assign(left, QString());
    gMemRightText.assign(right, QString());
    gMemRightBold.assign(right, false);
    gMemRightNoTax.assign(right, false);
    // The copy goes on with its next step after a failing one: an area that
    // cannot be read leaves its slot of the memory empty.
    for (int k = 0; k <= gMemLeftLast; ++k) {
        const int a = gSelFirst[0] + k;
        const size_t e = static_cast<size_t>(k);
        vb::Try([&] {
            gMemText[e] = page.txt(a).Text();
            gMemBold[e] = page.txt(a).FontBold();
        });
        vb::Try([&] {
            // A column is copied only while it exists and its tag is empty, meaning it is shown.
            // Any other row is remembered as kHideTag, so a paste hides that row's columns.
            if (rows.txtQty->Exists(a) && rows.Qty(a).Tag().isEmpty()) {
                gMemQty[e] = rows.Qty(a).Text();
                gMemAmt[e] = rows.Amt(a).Text();
            } else {
                gMemQty[e] = kHideTag;
                gMemAmt[e].clear();
            }
        });
    }
    // The memory counts as held once the left run is read, even if reading the amounts below
    // fails.
    gMemHeld = true;
    if (gRightRunSelected) {
        for (int k = 0; k <= gMemRightLast; ++k) {
            const int a = gSelRightFirst[0] + k;
            const size_t e = static_cast<size_t>(k);
            vb::Try([&] {
                gMemRightText[e] = page.txt(a).Text();
                gMemRightBold[e] = page.txt(a).FontBold();
                gMemRightNoTax[e] = page.imgNoTax(a).Visible();
            });
        }
    }
}

// The selection is rebuilt from scratch: every earlier selection on all five pages is cleared
// before the band's contents are taken.
void SelectTextAreasInRectangle()
{
    PageWindow* active = MainWindow().ActiveForm();
    if (!active)
        return;
    PageWindow& page = *active;
    ClearSelectionMemory();
    RowPage rows;
    vb::Shape* band = page.SelectionBand();
    if (!band || !FindRowPage(page, &rows))
        return;
    int selected = 0;
    if (band->Visible()) {
        // A control whose properties cannot be read is passed over and the
        // next one is looked at.
        for (vb::Control* c : page.Controls()) {
            vb::Try([&] {
                // Only text boxes of the txt array can join a block, so column boxes inside the
                // band are skipped here and painted through SelectArea instead.
                if (c->Name() != QLatin1String("txt") || !dynamic_cast<vb::TextBox*>(c))
                    return;
                if (!InsideBand(*c, *band) || !SelectableKind(c->Tag()))
                    return;
                SelectArea(rows, c->Index());
                ++selected;
            });
        }
    }
    if (selected > 0) {
        MarkSelection(true);
        QString mode;
        if (gPageServices.updateEditMenuState)
            gPageServices.updateEditMenuState(mode);
        MainWindow().mnuEditTextDeselect.SetEnabled(true);
    }
    // The band is hidden whether or not it caught anything.
    band->SetVisible(false);
    // gBoxSelectMode is set by SelectArea, so the ranges and the memory are taken only when at
    // least one area was painted.
    if (gBoxSelectMode) {
        FindSelectionRanges(page);
        CopySelectionToMemory(page);
    }
}

void ClearSelectionMemory()
{
    // BlockRows raises for any of pages 0 to 4 that is not a row page, so all five must be row
    // pages here.
    for (int p = 0; p <= 4; ++p) {
        PageWindow& page = PageWindowOf(p);
        RowPage rows = BlockRows(page);
        for (int i = 0; i <= rows.lastArea; ++i) {
            if (page.txt.Exists(i))
                SetColours(page.txt(i), kAreaColor, vb::vbBlack);
        }
        if (!rows.ColumnsLoaded())
            continue;
        for (int i = 0; i <= rows.lastColumn; ++i) {
            // Hidden columns are left with their own colours, and only visible ones go back to the
            // column grey.
            if (!rows.txtQty->Exists(i) || rows.Qty(i).Tag() == kHideTag)
                continue;
            SetColours(rows.Qty(i), kColumnColor, vb::vbBlack);
            SetColours(rows.Amt(i), kColumnColor, vb::vbBlack);
        }
    }
    // Only slot 0 of the ranges is reset; the paste destination in slot 1 is left as it was.
    for (auto* range : {&gSelFirst, &gSelLast, &gSelRightFirst, &gSelRightLast})
        (*range)[0] = -1;
    gSelPage = nullptr;
    EmptyMemory();
    gBoxSelectMode = false;
    gRightRunSelected = false;
    gBoxClipboard = false;
    gLineComputing = false;
    MarkSelection(false);
    // Whatever ended the selection (the Clear Selected button, a refused
    // band, a finished block command), the Text Box menu follows it.
    if (gPageServices.updateEditMenuState && gCurrentForm && gCurrentPage >= 0 && gCurrentPage <= 4) {
        QString mode;
        gPageServices.updateEditMenuState(mode);
    }
}

// Only the back colour changes; the fore colour stays whatever it was, white after a selection.
void ClearTextAreaHighlight(PageWindow& page, int area) { page.txt(area).SetBackColor(kAreaColor); }

void DeSelectAllControls(vb::Form& page)
{
    RunReported(QStringLiteral("DeSelectAllControls"), [&page] {
        // The walk may stop early; copy the order first so nothing shifts under it.
        const std::vector<vb::Control*> controls = page.Controls();
        // A selected txt box goes back to area grey and any other selected text box to column
        // grey. The walk stops once the count of painted areas reaches zero.
        for (vb::Control* c : controls) {
            auto* box = dynamic_cast<vb::TextBox*>(c);
            if (!box || box->BackColor() != kBlockSelectColor)
                continue;
            if (box->Name() == QStringLiteral("txt")) {
                box->SetBackColor(kAreaColor);
                box->SetForeColor(vb::vbBlack);
                --gSelectedCount;
                if (gSelectedCount == 0)
                    break;
            } else {
                box->SetBackColor(kColumnColor);
                box->SetForeColor(vb::vbBlack);
            }
        }
        // Runs even after an early stop, and repaints every area and shown column of the five
        // pages, so boxes the walk skipped end unselected too.
        ClearSelectionMemory();
    });
}
