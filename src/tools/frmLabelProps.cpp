/*
 * Edits the caption, font, size, colour and style of the current label, or of every picked label
 * on the current page, through one window whose state lives in shared globals such as gLabelSize
 * and gLabelBold. Form_Load adds size and colour buttons 1 to 8 beside the designed button 0,
 * fills the font list and shows the stored values. Each control stores its value and applies it at
 * once through ApplyToLabels. Form_Unload commits the edits to one label or to all picked ones;
 * after Cancel it clears the change flags and unselects instead. OpenLabelProperties creates the
 * window only when none is open.
 */
#include "tools/frmLabelProps.h"
#include "platform/program_state.h"

#include <cmath>

#include "shared/core_state.h"
#include "shared/error_report.h"
#include "shared/document_state.h"
#include "document/label_edit.h"
#include "shared/printer_state.h"
#include "pages/page_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/vbformat.h"
#include "document/layout_pages.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"
#include "tools/colour_picker_link.h"
#include "tools/dialog_helpers.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct FrmLabelPropsState {
    bool labelPropsOpen = false;
    // Set by OpenLabelProperties and cleared by Form_Unload unless the program is ending.
    frmLabelProps* labelPropsForm = nullptr;
    bool labelEditCancelled = false;
    bool operator==(const FrmLabelPropsState&) const = default;
};
FrmLabelPropsState& TheFrmLabelPropsState() { return vb::ProgramState<FrmLabelPropsState>(); }

}  // namespace

// These globals are references into the one state struct, so the reset that puts the struct back
// clears all three together.
bool& gLabelPropsOpen = TheFrmLabelPropsState().labelPropsOpen;
frmLabelProps*& gLabelPropsForm = TheFrmLabelPropsState().labelPropsForm;
bool& gLabelEditCancelled = TheFrmLabelPropsState().labelEditCancelled;

namespace {
// Nine captions: index 0 goes on the designed button and indices 1 to 8 on the buttons Form_Load
// adds, so the array must keep nine entries.
const char* const kSizes[] = {"6", "8", "10", "12", "14", "16", "18", "20", "24"};
constexpr double kPanelWidth = 4035;
constexpr double kTopHeight = 1455;
// The lower panel starts at 1500, which leaves 45 twips below the upper panel's 1455 height.
constexpr double kBottomHeight = 3135;

// A whole number, halves to the even neighbour.
double RoundHalfEven(double v) { return std::nearbyint(v); }
}  // namespace

frmLabelProps::frmLabelProps() : vb::Form(QStringLiteral("frmLabelProps"))
{
    SetCaption(QStringLiteral("Label Properties"));
    SetBorderStyle(1);
    for (vb::PictureBox* panel : {&picTop, &picBottom}) {
        panel->SetBorderStyle(0);
        panel->SetBackColor(vb::vbButtonFace);
    }
    picTop.Move(0, 0, kPanelWidth, kTopHeight);
    picBottom.Move(0, 1500, kPanelWidth, kBottomHeight);

    for (vb::Control* c : std::initializer_list<vb::Control*>{&lblCaption, &txtCaption, &lblSize})
        c->SetContainer(&picTop);
    lblCaption.SetCaption(QStringLiteral("Label Caption"));
    lblCaption.Move(180, 60, 3000, 255);
    txtCaption.Move(120, 360, 3675, 285);
    lblSize.SetCaption(QStringLiteral("Current Font Size ="));
    lblSize.SetForeColor(0xC00000);
    lblSize.Move(180, 780, 3600, 255);
    // Element 0 of each button array is built here; the other elements are copies that Form_Load
    // creates and places to its right.
    vb::CommandButton& size = cmdSize.Design();
    size.SetContainer(&picTop);
    size.SetCaption(QString::fromLatin1(kSizes[0]));
    size.Move(120, 1080, 375, 255);

    for (vb::Control* c : std::initializer_list<vb::Control*>{&lblFontName, &lblFont, &lstFont, &chkBold, &chkItalic,
                                                              &chkUnderline, &cmdOK, &cmdColors, &cmdCancel})
        c->SetContainer(&picBottom);
    lblFontName.SetCaption(QStringLiteral("Current Font Name ="));
    lblFontName.SetForeColor(0xC00000);
    lblFontName.Move(120, 60, 3615, 255);
    lblFont.SetCaption(QStringLiteral("Choose Font Below"));
    lblFont.Move(120, 360, 3000, 255);
    lstFont.SetSorted(true);
    lstFont.Move(120, 600, 3675, 1230);
    vb::CommandButton& colour = cmdColor.Design();
    colour.SetContainer(&picBottom);
    colour.SetBackColor(kColourButtons[0].colour);
    colour.SetToolTipText(QString::fromLatin1(kColourButtons[0].tooltip));
    colour.SetCaption(QString());
    colour.Move(120, 1920, 315, 255);
    chkBold.SetCaption(QStringLiteral("Bold"));
    chkBold.Move(360, 2340, 1000, 255);
    chkItalic.SetCaption(QStringLiteral("Italic"));
    chkItalic.Move(1440, 2340, 1000, 255);
    chkUnderline.SetCaption(QStringLiteral("Underline"));
    chkUnderline.Move(2520, 2340, 1300, 255);
    cmdOK.SetCaption(QStringLiteral("OK"));
    cmdOK.Move(60, 2700, 1275, 255);
    cmdColors.SetCaption(QStringLiteral("More Colors"));
    cmdColors.Move(1380, 2700, 1215, 255);
    cmdCancel.SetCaption(QStringLiteral("Cancel"));
    cmdCancel.Move(2640, 2700, 1275, 255);
    PlaceLowerPanel(1500);

    txtCaption.Events.Change = [this](int) { txtCaption_Change(); };
    txtCaption.Events.KeyDown = [this](int, int& k, int s) { txtCaption_KeyDown(k, s); };
    cmdSize.Design().Events.Click = [this](int i) { cmdSize_Click(i); };
    cmdColor.Design().Events.Click = [this](int i) { cmdColor_Click(i); };
    lstFont.Events.Click = [this](int) { lstFont_Click(); };
    chkBold.Events.Click = [this](int) { chkBold_Click(); };
    chkItalic.Events.Click = [this](int) { chkItalic_Click(); };
    chkUnderline.Events.Click = [this](int) { chkUnderline_Click(); };
    cmdColors.Events.Click = [this](int) { cmdColors_Click(); };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
    cmdCancel.Events.Click = [this](int) { cmdCancel_Click(); };
}

void frmLabelProps::PlaceLowerPanel(double top)
{
    picBottom.SetTop(top);
    // The inside height follows the panel, so PlaceLowerPanel(1500) gives 1500 + 3135 = 4635
    // twips.
    SetInnerSize(*this, kPanelWidth, top + kBottomHeight);
}

void frmLabelProps::Form_Load()
{
    loading_ = true;
    gLabelPropsOpen = true;
    // Button i sits at 120 + 420 * i, so button 8 starts at 3480 and, at 375 wide, ends at 3855,
    // inside the 4035-wide panel.
    for (int i = 1; i < 9; ++i) {
        cmdSize.Load(i);
        cmdSize(i).SetCaption(QString::fromLatin1(kSizes[i]));
        cmdSize(i).SetLeft(120 + 420 * i);
        cmdSize(i).SetVisible(true);
        cmdColor.Load(i);
        cmdColor(i).SetBackColor(kColourButtons[i].colour);
        cmdColor(i).SetToolTipText(QString::fromLatin1(kColourButtons[i].tooltip));
        cmdColor(i).SetLeft(120 + 420 * i);
        cmdColor(i).SetVisible(true);
    }
    ShowDesignedControls(*this);
    // Any error while filling the window is reported as LoadLabelProps; loading_ is still cleared
    // afterwards, so the boxes respond to clicks.
    vb::TryCatch(
        [this] {
            // Both bounds hold: the list stops at gFontLast or at the end of gFontNames, whichever
            // comes first.
            for (int i = 0; i <= gFontLast && i < gFontNames.size(); ++i)
                lstFont.AddItem(gFontNames.at(i));
            // The change flags start false, so only properties edited in this session are marked.
            gLabelFontChanged = gLabelSizeChanged = gLabelBoldChanged = false;
            gLabelColorChanged = gLabelItalicChanged = gLabelUnderlineChanged = false;
            // A caption belongs to one label, so the box is disabled while several labels are
            // picked.
            if (MultipleLabelsSelected()) {
                txtCaption.SetEnabled(false);
            } else {
                gLabelChanged = gLabelProps(gCurrentPage, gCurrentLabel).Changed;
                // The label's values are read into the edit buffer only when the label does not
                // show the picked colour.
                if (gCurrentForm && gCurrentForm->lbl(gCurrentLabel).BackColor() != kPickedLabelColor)
                    LoadLabelEditBuffer();
                txtCaption.SetText(gLabelCaption);
                txtCaption.SetSelStart(0);
                txtCaption.SetSelLength(static_cast<int>(gLabelCaption.size()));
            }
            chkBold.SetValue(gLabelBold ? 1 : 0);
            chkItalic.SetValue(gLabelItalic ? 1 : 0);
            chkUnderline.SetValue(gLabelUnderline ? 1 : 0);
            lblFontName.SetCaption(QStringLiteral("Font = ") + gLabelFont);
            // A size such as 8.5 shows as 8 and 9.5 as 10, since halves round to the even
            // neighbour.
            lblSize.SetCaption(QStringLiteral("Label Font Size = ") + vb::CStrNum(RoundHalfEven(gLabelSize)));
        },
        [] { ShowProgramError(QStringLiteral("LoadLabelProps")); });
    loading_ = false;
}

template <typename Set>
void frmLabelProps::ApplyToLabels(bool& changeFlag, Set set)
{
    // With no page window nothing is applied and the change flag is left as it was.
    if (!gCurrentForm)
        return;
    if (!MultipleLabelsSelected()) {
        set(gCurrentForm->lbl(gCurrentLabel));
        return;
    }
    // Only the several-label path sets the flag; a single label is committed from the globals by
    // ApplyLabelProperties at unload.
    changeFlag = true;
    // The bound is inclusive: LayoutLastLabel is the index of the last label, not the count.
    for (int i = 0; i <= LayoutLastLabel(gCurrentPage); ++i) {
        vb::Label& label = gCurrentForm->lbl(i);
        // Labels showing the currency symbol keep their own look even when picked.
        if (label.BackColor() == kPickedLabelColor && label.Caption() != gCurrencySymbol)
            set(label);
    }
}

void frmLabelProps::txtCaption_Change()
{
    const QString text = txtCaption.Text();
    // A caption is one line of a layout file: a line break or another control
    // character would split it or end it.
    if (HoldsControlCharacter(text)) {
        vb::MsgBox(QStringLiteral("A label caption can't hold a line break or other control character."),
                   vb::vbOKOnly | vb::vbExclamation);
        // The rejected text is replaced by the last accepted caption.
        txtCaption.SetText(gLabelCaption);
        return;
    }
    gLabelCaption = text;
    if (gCurrentForm && !MultipleLabelsSelected())
        gCurrentForm->lbl(gCurrentLabel).SetCaption(gLabelCaption);
}

void frmLabelProps::txtCaption_KeyDown(int& KeyCode, int)
{
    // Enter (key code 13) moves the focus from the caption to the first size button.
    if (KeyCode == 13)
        cmdSize(0).SetFocus();
}

void frmLabelProps::cmdSize_Click(int Index)
{
    // The size is read from the button's caption, so clicking the button captioned "14" sets the
    // size to 14.
    gLabelSize = vb::Val(cmdSize(Index).Caption());
    ApplyToLabels(gLabelSizeChanged, [](vb::Label& l) { l.SetFontSize(gLabelSize); });
    lblSize.SetCaption(QStringLiteral("Label Font Size = ") + vb::CStrNum(gLabelSize));
}

void frmLabelProps::cmdColor_Click(int Index)
{
    // Reading the colour and applying it go on past errors: a label that
    // cannot take the colour keeps its own.
    vb::Try([&] {
        gLabelColor = cmdColor(Index).BackColor();
        ApplyToLabels(gLabelColorChanged, [](vb::Label& l) { l.SetForeColor(gLabelColor); });
    });
}

void frmLabelProps::lstFont_Click()
{
    if (lstFont.ListIndex() < 0)
        return;
    gLabelFont = lstFont.List(lstFont.ListIndex());
    ApplyToLabels(gLabelFontChanged, [](vb::Label& l) { l.SetFontName(gLabelFont); });
    lblFontName.SetCaption(QStringLiteral("Font = ") + gLabelFont);
    // The caption handler runs again, setting the current label's caption from the box after the
    // font change.
    if (gCurrentForm && !MultipleLabelsSelected())
        txtCaption_Change();
}

void frmLabelProps::chkBold_Click()
{
    // Form_Load sets these boxes from the stored values; this guard keeps those settings from
    // being applied as edits.
    if (loading_)
        return;
    gLabelBold = chkBold.Value() != 0;
    ApplyToLabels(gLabelBoldChanged, [](vb::Label& l) { l.SetFontBold(gLabelBold); });
}

void frmLabelProps::chkItalic_Click()
{
    if (loading_)
        return;
    gLabelItalic = chkItalic.Value() != 0;
    ApplyToLabels(gLabelItalicChanged, [](vb::Label& l) { l.SetFontItalic(gLabelItalic); });
}

void frmLabelProps::chkUnderline_Click()
{
    if (loading_)
        return;
    gLabelUnderline = chkUnderline.Value() != 0;
    ApplyToLabels(gLabelUnderlineChanged, [](vb::Label& l) { l.SetFontUnderline(gLabelUnderline); });
}

void frmLabelProps::cmdColors_Click()
{
    // Form_Unload clears this flag again and closes the picker it opened.
    gColorForLabels = true;
    ShowColourPicker(ColourTarget::Labels);
}

void frmLabelProps::cmdOK_Click() { Unload(); }

void frmLabelProps::cmdCancel_Click()
{
    // Form_Unload reads this flag and clears it.
    gLabelEditCancelled = true;
    Unload();
}

void frmLabelProps::Form_Unload(int&)
{
    gColorForLabels = false;
    // The picker working for this window closes with it.
    CloseColourPickerOf(ColourTarget::Labels);
    // While the program ends nothing is committed, and gLabelPropsOpen and gLabelPropsForm are
    // left as they are.
    if (gProgramEnding)
        return;
    // Cancel commits nothing: the flags are cleared and the labels are unselected.
    if (gLabelEditCancelled) {
        gLabelEditCancelled = false;
        gLabelFontChanged = gLabelSizeChanged = gLabelBoldChanged = false;
        gLabelColorChanged = gLabelItalicChanged = gLabelUnderlineChanged = false;
        UnselectLabels();
    } else if (MultipleLabelsSelected()) {
        ApplyPropsToSelectedLabels();
    } else {
        ApplyLabelProperties(gCurrentLabel);
    }
    gLabelPropsForm = nullptr;
    gLabelPropsOpen = false;
}

void OpenLabelProperties()
{
    // A second request while the window is open does nothing, not even bring the window forward.
    if (gLabelPropsOpen)
        return;
    frmLabelProps& window = vb::Instance<frmLabelProps>();
    gLabelPropsForm = &window;
    // The lower panel is placed again on each open, so a window reused from an earlier open starts
    // with the same layout.
    window.PlaceLowerPanel(1500);
    window.Show();
}
