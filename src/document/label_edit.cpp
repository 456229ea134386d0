/*
 * Keeps an edit buffer for page labels (position, caption and five font properties, each font
 * property with a changed flag) and moves it between the labels on screen and three tables:
 * gLabelPropsSaved, the look to restore, and the proposal and format records gLabelProps and
 * gFormatLabelProps. A label counts as picked only while its back color is kPickedLabelColor, so
 * picking and unpicking are just color changes on the current page window gCurrentForm.
 * LoadLabelEditBuffer fills the buffer from one label; ApplyLabelProperties, StoreMovedLabel and
 * ApplyPropsToSelectedLabels write it back. For page index 5 each writer also updates the matching
 * label on LayoutPage6Copy.
 */
#include "document/label_edit.h"
#include "platform/program_state.h"

#include <vector>

#include "shared/document_state.h"
#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "platform/errors.h"
#include "document/layout_pages.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct LabelEditState {
    // The buffer's position, in the same units as the label's Left and Top; CommitMovedLabel sets
    // it to a moved label's new place.
    double labelNewLeft = 0;
    double labelNewTop = 0;
    QString labelCaption{};
    QString labelFont{};
    double labelSize = 0;
    bool labelBold = false;
    long labelColor = 0;
    bool labelItalic = false;
    bool labelUnderline = false;
    // One flag per font property: ApplyPropsToSelectedLabels takes a property from the buffer only
    // when its flag is set, then clears all six.
    bool labelFontChanged = false;
    bool labelSizeChanged = false;
    bool labelBoldChanged = false;
    bool labelColorChanged = false;
    bool labelItalicChanged = false;
    bool labelUnderlineChanged = false;
    // Copied into the proposal record's Changed flag when a single label is unselected.
    bool labelChanged = false;
    bool operator==(const LabelEditState&) const = default;
};
LabelEditState& TheLabelEditState() { return vb::ProgramState<LabelEditState>(); }

}  // namespace

// Each global is a reference bound once to a field of the single state object, so the names and
// the object share the same storage.
double& gLabelNewLeft = TheLabelEditState().labelNewLeft;
double& gLabelNewTop = TheLabelEditState().labelNewTop;
QString& gLabelCaption = TheLabelEditState().labelCaption;
QString& gLabelFont = TheLabelEditState().labelFont;
double& gLabelSize = TheLabelEditState().labelSize;
bool& gLabelBold = TheLabelEditState().labelBold;
long& gLabelColor = TheLabelEditState().labelColor;
bool& gLabelItalic = TheLabelEditState().labelItalic;
bool& gLabelUnderline = TheLabelEditState().labelUnderline;

bool& gLabelFontChanged = TheLabelEditState().labelFontChanged;
bool& gLabelSizeChanged = TheLabelEditState().labelSizeChanged;
bool& gLabelBoldChanged = TheLabelEditState().labelBoldChanged;
bool& gLabelColorChanged = TheLabelEditState().labelColorChanged;
bool& gLabelItalicChanged = TheLabelEditState().labelItalicChanged;
bool& gLabelUnderlineChanged = TheLabelEditState().labelUnderlineChanged;

bool& gLabelChanged = TheLabelEditState().labelChanged;

namespace {

// Selection lives only in this color; nothing else records which labels are picked.
bool IsPicked(const vb::Label& label) { return label.BackColor() == kPickedLabelColor; }

// Back style 0 makes the label transparent again, which hides the button-face color set just
// before.
void Unpick(vb::Label& label, long foreColor)
{
    label.SetBackColor(kLabelButtonFace);
    label.SetForeColor(foreColor);
    label.SetBackStyle(0);
}

// The look of a label as a table record holds it (flags untouched).
void RecordLook(LabelProps& rec, const vb::Label& label)
{
    rec.Left = label.Left();
    rec.Top = label.Top();
    rec.Caption = label.Caption();
    rec.FontName = label.FontName();
    rec.FontSize = label.FontSize();
    rec.FontBold = label.FontBold();
    rec.ForeColor = label.ForeColor();
    rec.FontItalic = label.FontItalic();
    rec.FontUnderline = label.FontUnderline();
}

// The nine buffer fields into a record (flags untouched).
void BufferInto(LabelProps& rec)
{
    rec.Left = gLabelNewLeft;
    rec.Top = gLabelNewTop;
    rec.Caption = gLabelCaption;
    rec.FontName = gLabelFont;
    rec.FontSize = gLabelSize;
    rec.FontBold = gLabelBold;
    rec.ForeColor = gLabelColor;
    rec.FontItalic = gLabelItalic;
    rec.FontUnderline = gLabelUnderline;
}

// gLabelChanged is not touched here.
void ClearChangeFlags()
{
    gLabelFontChanged = gLabelSizeChanged = gLabelBoldChanged = false;
    gLabelColorChanged = gLabelItalicChanged = gLabelUnderlineChanged = false;
}

// The label count is the current page's layout count, not the window's own.
int LastLabelOfCurrentPage() { return LayoutLastLabel(gCurrentPage); }

}  // namespace

void LoadLabelEditBuffer()
{
    // With no current page window the buffer keeps its earlier values.
    if (!gCurrentForm)
        return;
    const vb::Label& label = gCurrentForm->lbl(gCurrentLabel);
    LabelProps& saved = gLabelPropsSaved(gCurrentPage, gCurrentLabel);
    // The saved record is refreshed from the label on screen first, so the buffer and the restore
    // look both start from what is shown; the record's flags stay as they were.
    RecordLook(saved, label);
    gLabelNewLeft = saved.Left;
    gLabelNewTop = saved.Top;
    gLabelCaption = saved.Caption;
    gLabelFont = saved.FontName;
    gLabelSize = saved.FontSize;
    gLabelBold = saved.FontBold;
    gLabelColor = saved.ForeColor;
    gLabelItalic = saved.FontItalic;
    gLabelUnderline = saved.FontUnderline;
}

bool MultipleLabelsSelected()
{
    // Counts picked labels over all six page windows and stops at the second one; for example, one
    // pick on page 0 and one on page 3 returns true while page 3 is scanned.
    int count = 0;
    for (int p = 0; p <= 5; ++p) {
        PageWindow& page = PageWindowOf(p);
        for (int i = 0; i <= LayoutLastLabel(p); ++i) {
            // Exists guards an index the window lacks; the count rises only for a picked label,
            // because && stops at the first false test.
            if (page.lbl.Exists(i) && IsPicked(page.lbl(i)) && ++count >= 2)
                return true;
        }
    }
    return false;
}

void SelectAllLabels()
{
    if (!gCurrentForm)
        return;
    PageWindow& form = *gCurrentForm;
    // The reference label is index 0 on the first page and index 1 on every other page.
    const vb::Label& ref = form.lbl(gCurrentPage == 0 ? 0 : 1);
    // Each flag stays true only while every label so far matches the reference in that property;
    // color is not compared.
    bool sameSize = true, sameBold = true, sameName = true, sameItalic = true, sameUnderline = true;
    const int last = LastLabelOfCurrentPage();
    for (int i = 0; i <= last; ++i) {
        const vb::Label& label = form.lbl(i);
        // Every label's look is saved before it is picked, so UnselectLabels can restore it.
        RecordLook(gLabelPropsSaved(gCurrentPage, i), label);
        sameSize = sameSize && label.FontSize() == ref.FontSize();
        sameBold = sameBold && label.FontBold() == ref.FontBold();
        sameName = sameName && label.FontName() == ref.FontName();
        sameItalic = sameItalic && label.FontItalic() == ref.FontItalic();
        sameUnderline = sameUnderline && label.FontUnderline() == ref.FontUnderline();
    }
    // A buffer field is taken from the reference only when all labels agree; otherwise it keeps
    // its earlier value.
    if (sameSize) gLabelSize = ref.FontSize();
    if (sameBold) gLabelBold = ref.FontBold();
    if (sameName) gLabelFont = ref.FontName();
    if (sameItalic) gLabelItalic = ref.FontItalic();
    if (sameUnderline) gLabelUnderline = ref.FontUnderline();
    // The currency labels beside the amount boxes are never picked.
    for (int i = 0; i <= last; ++i) {
        vb::Label& label = form.lbl(i);
        if (label.Caption() == gCurrencySymbol)
            continue;
        // Back style 1 makes the label opaque so the pick color shows.
        label.SetBackStyle(1);
        label.SetBackColor(kPickedLabelColor);
    }
}

void UnselectLabels()
{
    if (!gCurrentForm)
        return;
    PageWindow& form = *gCurrentForm;
    // With several picks only the current page's picked labels are restored, and only their fore
    // color and fonts; captions stay as they are.
    if (MultipleLabelsSelected()) {
        for (int i = 0; i <= LastLabelOfCurrentPage(); ++i) {
            vb::Label& label = form.lbl(i);
            if (!IsPicked(label))
                continue;
            const LabelProps& saved = gLabelPropsSaved(gCurrentPage, i);
            Unpick(label, saved.ForeColor);
            label.SetFontName(saved.FontName);
            label.SetFontBold(saved.FontBold);
            label.SetFontSize(saved.FontSize);
            label.SetFontItalic(saved.FontItalic);
            label.SetFontUnderline(saved.FontUnderline);
        }
        return;
    }
    // With one pick the current label also gets its saved caption back, and its proposal record's
    // Changed flag becomes gLabelChanged.
    vb::Label& label = form.lbl(gCurrentLabel);
    const LabelProps& saved = gLabelPropsSaved(gCurrentPage, gCurrentLabel);
    label.SetCaption(saved.Caption);
    label.SetFontSize(saved.FontSize);
    label.SetFontBold(saved.FontBold);
    label.SetFontName(saved.FontName);
    label.SetForeColor(saved.ForeColor);
    label.SetFontItalic(saved.FontItalic);
    label.SetFontUnderline(saved.FontUnderline);
    label.SetBackColor(kLabelButtonFace);
    label.SetBackStyle(0);
    gLabelProps(gCurrentPage, gCurrentLabel).Changed = gLabelChanged;
}

void DeselectAllLabels()
{
    if (!gCurrentForm)
        return;
    // Only the pick color goes; fonts and captions keep whatever the edit left on them.
    for (int i = 0; i <= LastLabelOfCurrentPage(); ++i) {
        vb::Label& label = gCurrentForm->lbl(i);
        label.SetBackColor(kLabelButtonFace);
        label.SetBackStyle(0);
    }
}

void ApplyLabelProperties(int label)
{
    const int page = gCurrentPage;
    // The format and proposal records both take the whole buffer, are marked Changed and have
    // Listed cleared.
    for (LabelProps* rec : {&gFormatLabelProps(page, label), &gLabelProps(page, label)}) {
        BufferInto(*rec);
        rec->Changed = true;
        rec->Listed = false;
    }
    // The restore look takes the buffer too, but its flags are left alone.
    BufferInto(gLabelPropsSaved(page, label));
    // The label on screen only loses its pick and takes the buffered fore color; its other
    // properties are not set here.
    if (gCurrentForm)
        Unpick(gCurrentForm->lbl(label), gLabelPropsSaved(page, label).ForeColor);
    if (page == 5) {
        // The buffer is copied into a temporary record so the copy page's label gets the same nine
        // values.
        LabelProps look;
        BufferInto(look);
        vb::Label& copy = LayoutPage6Copy().lbl(label);
        copy.Move(look.Left, look.Top);
        copy.SetCaption(look.Caption);
        copy.SetFontName(look.FontName);
        copy.SetFontBold(look.FontBold);
        copy.SetFontSize(look.FontSize);
        copy.SetForeColor(look.ForeColor);
        copy.SetFontItalic(look.FontItalic);
        copy.SetFontUnderline(look.FontUnderline);
    }
}

// Called by CommitMovedLabel after it has set the buffer's position, so the buffer's other fields
// must already hold the label's look.
void StoreMovedLabel(int label)
{
    const int page = gCurrentPage;
    LabelProps& format = gFormatLabelProps(page, label);
    BufferInto(format);
    format.Changed = true;
    format.Listed = false;
    LabelProps& proposal = gLabelProps(page, label);
    BufferInto(proposal);
    // Changed is not set on the proposal record here; CommitMovedLabel sets it before this runs.
    proposal.Listed = false;
    LabelProps& saved = gLabelPropsSaved(page, label);
    // The restore look keeps its old position while it takes the buffer's caption and fonts.
    const double keepLeft = saved.Left, keepTop = saved.Top;
    BufferInto(saved);
    saved.Left = keepLeft;
    saved.Top = keepTop;
    // The copy page's label is moved and takes caption, name, bold, size and color; its italic and
    // underline stay as they were.
    if (page == 5) {
        vb::Label& copy = LayoutPage6Copy().lbl(label);
        copy.Move(gLabelNewLeft, gLabelNewTop);
        copy.SetCaption(gLabelCaption);
        copy.SetFontName(gLabelFont);
        copy.SetFontBold(gLabelBold);
        copy.SetFontSize(gLabelSize);
        copy.SetForeColor(gLabelColor);
    }
}

void ApplyPropsToSelectedLabels()
{
    if (!gCurrentForm)
        return;
    PageWindow& form = *gCurrentForm;
    const int page = gCurrentPage;
    for (int i = 0; i <= LastLabelOfCurrentPage(); ++i) {
        vb::Label& label = form.lbl(i);
        if (!IsPicked(label))
            continue;
        LabelProps& format = gFormatLabelProps(page, i);
        LabelProps& proposal = gLabelProps(page, i);
        LabelProps& saved = gLabelPropsSaved(page, i);
        // Each property from the buffer when the edit changed it, else back
        // from the label's saved look.
        if (gLabelFontChanged) saved.FontName = gLabelFont;
        if (gLabelBoldChanged) saved.FontBold = gLabelBold;
        if (gLabelSizeChanged) saved.FontSize = gLabelSize;
        if (gLabelColorChanged) saved.ForeColor = gLabelColor;
        if (gLabelItalicChanged) saved.FontItalic = gLabelItalic;
        if (gLabelUnderlineChanged) saved.FontUnderline = gLabelUnderline;
        label.SetFontName(saved.FontName);
        label.SetFontBold(saved.FontBold);
        label.SetFontSize(saved.FontSize);
        label.SetForeColor(saved.ForeColor);
        label.SetFontItalic(saved.FontItalic);
        label.SetFontUnderline(saved.FontUnderline);
        // Position and caption are not edited here, so they are read from the label itself.
        saved.Left = label.Left();
        saved.Top = label.Top();
        saved.Caption = label.Caption();
        // Both records copy the label's final look, are marked Changed and have Listed cleared.
        for (LabelProps* rec : {&format, &proposal}) {
            RecordLook(*rec, label);
            rec->Changed = true;
            rec->Listed = false;
        }
        Unpick(label, saved.ForeColor);
    }
    // On page index 5 every label of the copy page takes its twin's fonts, caption and color,
    // picked or not; positions are not copied.
    if (page == 5) {
        PageWindow& copyPage = LayoutPage6Copy();
        for (int i = 0; i <= LayoutLastLabel(5); ++i) {
            const vb::Label& from = form.lbl(i);
            vb::Label& copy = copyPage.lbl(i);
            copy.SetFontName(from.FontName());
            copy.SetFontBold(from.FontBold());
            copy.SetFontSize(from.FontSize());
            copy.SetFontItalic(from.FontItalic());
            copy.SetFontUnderline(from.FontUnderline());
            copy.SetCaption(from.Caption());
            copy.SetForeColor(from.ForeColor());
        }
    }
    // Clearing the flags means the next edit starts with no property marked as changed.
    ClearChangeFlags();
}

// For example, left 1440 and top 720 make both records' Left and Top 1440 and 720 through
// StoreMovedLabel, while the restore look keeps the position it had.
void CommitMovedLabel(int label, double left, double top)
{
    gLabelNewLeft = left;
    gLabelNewTop = top;
    gLabelProps(gCurrentPage, label).Changed = true;
    gFormatLabelProps(gCurrentPage, label).Changed = true;
    StoreMovedLabel(label);
}
