/*
 * Runs the contract language editor, which holds the contract lines of the totals page in one text
 * box with font controls, clipboard import and copy, and a numbered line view. Form_Load fills the
 * box from the captions of frmP6's contract labels and fills the font lists; while loading_ is
 * set, the font handlers do nothing. Font changes and imports go through ParseTextStrings, which
 * reflows paragraphs and stores the box's wrapped lines in gContractLines. Show Line Count stashes
 * the real text and shows a locked, numbered listing until Resume Editing puts the text back, and
 * the font commands and export refuse to act while in that view. Export writes the wrapped lines
 * into the labels of frmP6 and frmP6_1 and into both label property tables, then closes the
 * window.
 */
#include "tools/frmEditor.h"
#include "platform/program_state.h"

#include <cmath>

#include "shared/core_state.h"
#include "document/page_guides.h"
#include "document/proposal_windows.h"
#include "shared/printer_state.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/text_font.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"
#include "tools/dialog_helpers.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct FrmEditorState {
    // The wrapped lines last taken by ParseTextStrings or by the export, and their count.
    QStringList contractLines{};
    int contractLineCount = 0;
    bool operator==(const FrmEditorState&) const = default;
};
FrmEditorState& TheFrmEditorState() { return vb::ProgramState<FrmEditorState>(); }

}  // namespace

QStringList& gContractLines = TheFrmEditorState().contractLines;
int& gContractLineCount = TheFrmEditorState().contractLineCount;

namespace {

// The text is split and joined on CRLF; the import uses vb::Clipboard::GetTextCrLf, so its lines
// arrive in this form.
const QString kCrLf = QStringLiteral("\r\n");
const QString kResumeFirst = QStringLiteral("Please click \"Resume Editing\" first.");
const QString kShowLineCount = QStringLiteral("Show Line Count");
const QString kResumeEditing = QStringLiteral("Resume Editing");
// The text box keeps this width: Form_Load sets it, and Form_Resize changes only its height.
constexpr double kTextBoxWidth = 11190;
// Index used for this page in gLabelProps and gFormatLabelProps.
constexpr int kPage6 = 5;

// Returns the first loaded form with that name, or null when none is loaded; every caller checks
// for null.
vb::Form* LoadedForm(const QString& name)
{
    for (vb::Form* form : vb::Forms())
        if (form->Name() == name && form->IsLoaded())
            return form;
    return nullptr;
}

// Rounds halves to the even number, as the size box's value is taken.
double RoundHalfEven(double value) { return std::nearbyint(value); }

// Copies label k of frmP6 into record (kPage6, k) of both tables, forcing bold off and marking it
// Changed and not Listed; the font name is not copied here, so UpdateMyContract sets it
// separately.
void WriteContractRecord(int k)
{
    const vb::Label& label = vb::Instance<frmP6>().lbl(k);
    // Passed over: the export goes on with its next step after a failing
    // one, so a record that cannot be written keeps what it had.
    for (LabelPropsTable* table : {&gLabelProps, &gFormatLabelProps}) {
        vb::Try([&] {
            LabelProps& r = (*table)(kPage6, k);
            r.Left = label.Left();
            r.Top = label.Top();
            r.Caption = label.Caption();
            r.FontBold = false;
            r.FontSize = label.FontSize();
            r.ForeColor = label.ForeColor();
            r.FontItalic = label.FontItalic();
            r.FontUnderline = label.FontUnderline();
            r.Changed = true;
            r.Listed = false;
        });
    }
}

}  // namespace

// Joins each non-empty line onto the one before when that one was non-empty as well, adding a
// blank only when neither side has one there; empty lines stay as paragraph breaks. E.g.
// "ab\r\ncd\r\n\r\nef" gives "ab cd\r\n\r\nef".
QString ReflowContractText(const QString& text)
{
    const QStringList lines = text.split(kCrLf);
    QStringList out;
    bool previousFilled = false;
    for (const QString& line : lines) {
        if (!line.isEmpty() && previousFilled) {
            QString& last = out.last();
            if (!last.endsWith(u' ') && !line.startsWith(u' '))
                last += u' ';
            last += line;
        } else {
            out << line;
        }
        previousFilled = !line.isEmpty();
    }
    return out.join(kCrLf);
}

// Drops the first empty line of each run and keeps the rest: "a\r\n\r\nb" gives "a\r\nb", and
// "a\r\n\r\n\r\nb" gives "a\r\n\r\nb". A single trailing CRLF is also dropped, since it yields one
// empty last line.
QString RemoveDoubleLineFeeds(const QString& text)
{
    const QStringList lines = text.split(kCrLf);
    QStringList out;
    bool inRun = false;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            if (inRun)
                out << line;
            inRun = true;  // the first empty line of each run goes
        } else {
            inRun = false;
            out << line;
        }
    }
    return out.join(kCrLf);
}

// Lays out the controls and wires the events; the quick editor frame stays hidden until Form_Load
// shows it. Key and mouse events in the box only refresh the position caption.
frmEditor::frmEditor() : vb::Form(QStringLiteral("frmEditor"))
{
    SetCaption(QStringLiteral("Contract Language Editor"));
    SetBorderStyle(2);
    SetWidth(12855);
    SetHeight(8310);

    picMain.SetBorderStyle(0);
    picMain.Move(0, 0, 12600, 900);
    framTop.SetContainer(&picMain);
    framTop.SetCaption(QStringLiteral("Font Management"));
    framTop.Move(120, 180, 12600, 615);
    for (vb::Control* c : std::initializer_list<vb::Control*>{&cmbFont, &cmbFontSize, &chkItalic, &lblMain})
        c->SetContainer(&framTop);
    cmbFont.SetSorted(true);
    cmbFont.SetText(QStringLiteral("Select Font Below"));
    cmbFont.Move(120, 240, 2295, 315);
    cmbFontSize.SetText(QStringLiteral("Font Size"));
    cmbFontSize.Move(2520, 240, 1755, 315);
    chkItalic.SetCaption(QStringLiteral("Italic"));
    chkItalic.Move(4380, 300, 900, 255);
    vb::FontSpec arial;
    arial.Name = QStringLiteral("Arial");
    arial.Size = 9.75;
    lblMain.SetFont(arial);
    lblMain.SetAutoSize(true);
    lblMain.SetCaption(QStringLiteral("Edit the Contract Language Below (as it is to appear on the Totals Page)"));
    lblMain.Move(5400, 300);

    framCharCount.SetCaption(
        QStringLiteral("Quick Editor - Adjust Contract Size and Language/Character and Line Counts"));
    framCharCount.Move(120, 900, 12600, 6000);
    framCharCount.SetVisible(false);
    for (vb::Control* c : std::initializer_list<vb::Control*>{&lblCharCount, &cmdImport, &cmdLines, &txtCharCount})
        c->SetContainer(&framCharCount);
    lblCharCount.SetAutoSize(true);
    lblCharCount.SetCaption(QStringLiteral("Character Count"));
    lblCharCount.Move(360, 360);
    cmdImport.SetCaption(QStringLiteral("Import Contract"));
    cmdImport.Move(300, 660, 1755, 255);
    cmdLines.SetCaption(kShowLineCount);
    cmdLines.Move(2100, 660, 1875, 255);
    txtCharCount.SetMultiLine(true);
    txtCharCount.SetScrollBars(2);
    txtCharCount.SetHideSelection(false);
    txtCharCount.SetBackColor(vb::vbWhite);
    txtCharCount.SetForeColor(vb::vbBlack);
    txtCharCount.Move(300, 960, kTextBoxWidth, 4800);

    cmbFont.Events.Click = [this](int) { cmbFont_Click(); };
    cmbFontSize.Events.Click = [this](int) { cmbFontSize_Click(); };
    chkItalic.Events.Click = [this](int) { chkItalic_Click(); };
    cmdImport.Events.Click = [this](int) { cmdImport_Click(); };
    cmdLines.Events.Click = [this](int) { cmdLines_Click(); };
    txtCharCount.Events.Change = [this](int) { txtCharCount_Change(); };
    txtCharCount.Events.KeyDown = [this](int, int&, int) { ShowCharCount(); };
    txtCharCount.Events.KeyUp = [this](int, int&, int) { ShowCharCount(); };
    txtCharCount.Events.MouseDown = [this](int, int, int, double, double) { ShowCharCount(); };
    mnuFileImport.Click = [this] { cmdImport_Click(); };
    mnuFileExportAndExit.Click = [this] { mnuFileExportAndExit_Click(); };
    mnuFileExit.Click = [this] { mnuFileExit_Click(); };
    mnuEditRemoveCRLF.Click = [this] { mnuEditRemoveCRLF_Click(); };
    mnuEditCopy.Click = [this] { mnuEditCopy_Click(); };
    mnuHelpContents.Click = [this] { mnuHelpContents_Click(); };
}

void frmEditor::Form_Load()
{
    // Set first: filling the box and the combo boxes below would otherwise run the change and font
    // handlers, marking the text unexported or changing the font.
    loading_ = true;
    lineView_ = false;
    notExported_ = false;
    exporting_ = false;
    stash_.clear();
    // Remembers which proposal the window was loaded for, so the export can tell whether another
    // one has come on view since.
    proposal_ = ProposalTurn();
    // Each step of the layout on opening is passed over when it fails: the
    // window opens with what could be placed.
    vb::Try([this] {
        // A screen at least 1024 pixels wide takes the editor maximised.
        if (vb::Screen::Width() / gTwipsPerPixelX >= 1024)
            SetWindowState(vb::vbMaximized);
        else
            SetWidth(12000);
    });
    // A loaded frmFUT is minimised while the editor is open; Form_Unload restores it unless
    // gPrefMinimizeFUT is set.
    vb::Try([] {
        if (vb::Form* terms = LoadedForm(QStringLiteral("frmFUT")))
            terms->SetWindowState(vb::vbMinimized);
    });
    SetEditorFont(gFontName, gFontSize, gFontItalic);
    vb::Try([this] {
        // Sizes follow the client area, and std::max keeps each one from going negative on a small
        // window.
        picMain.SetWidth(std::max(0.0, ScaleWidth() - 255));
        picMain.SetHeight(900);
        // The frame lies on the strip: no wider than the strip lets it show.
        framTop.SetWidth(std::max(0.0, picMain.Width() - 120));
        framCharCount.SetTop(900);
        framCharCount.SetWidth(std::max(0.0, ScaleWidth() - 120));
        framCharCount.SetHeight(std::max(0.0, ScaleHeight() - 1500));
        txtCharCount.SetWidth(kTextBoxWidth);
        txtCharCount.SetHeight(std::max(0.0, framCharCount.Height() - 1200));
    });
    ShowDesignedControls(*this);
    vb::KeepWithin(*this, framTop);
    framCharCount.SetVisible(true);
    for (vb::Control* c : std::initializer_list<vb::Control*>{&lblCharCount, &cmdImport, &cmdLines, &txtCharCount})
        c->SetVisible(true);

    QStringList captions;
    const frmP6& page6 = vb::Instance<frmP6>();
    // One caption per contract slot, empty for a slot with no label, so the box starts with
    // kContractSlots CRLF-joined lines, trailing empty ones included.
    for (int k = kFirstContractLabel; k < kFirstContractLabel + kContractSlots; ++k)
        captions << (page6.lbl.Exists(k) ? page6.lbl(k).Caption() : QString());
    // Set quietly, so that loaded text does not count as an unexported change.
    SetTextQuietly(captions.join(kCrLf));
    cmdLines.SetCaption(kShowLineCount);
    txtCharCount.SetLocked(false);
    lblCharCount.SetCaption(QStringLiteral("Current Position = 0. Text contains ")
                            + QString::number(txtCharCount.Text().size()) + QStringLiteral(" characters."));

    // The font lists; the guard keeps the font controls still meanwhile.
    cmbFont.Clear();
    for (int i = 0; i <= gFontLast && i < gFontNames.size(); ++i) {
        vb::DoEvents();
        cmbFont.AddItem(gFontNames[i]);
    }
    cmbFontSize.Clear();
    for (const char* size : {"6", "7", "8", "9", "10", "12"})
        cmbFontSize.AddItem(QString::fromLatin1(size));
    // Set after the lists are filled and while loading_ is still true, so these do not trigger
    // font changes.
    cmbFont.SetText(gFontName);
    cmbFontSize.SetText(vb::CStrNum(gFontSize));
    chkItalic.SetValue(gFontItalic ? 1 : 0);
    ShowFontCaption();
    loading_ = false;
}

// Skipped while minimised and during Form_Load, which sizes the controls itself. Each size is
// applied only when it is not negative; e.g. a height of 2000 gives the frame 500 but leaves the
// text box alone, since 500 - 1200 is negative.
void frmEditor::Form_Resize()
{
    if (WindowState() == vb::vbMinimized || loading_)
        return;
    const double width = ScaleWidth();
    const double height = ScaleHeight();
    if (width - 255 >= 0)
        picMain.SetWidth(width - 255);
    if (width - 120 >= 0)
        framCharCount.SetWidth(width - 120);
    if (height - 1500 >= 0) {
        framCharCount.SetHeight(height - 1500);
        if (height - 1500 - 1200 >= 0)
            txtCharCount.SetHeight(height - 1500 - 1200);
    }
}

// True for Yes; only No keeps the window.
bool frmEditor::ExitUnexported()
{
    return vb::MsgBox(QStringLiteral("The Contract Language has not been exported to the proposal. Exit anyway?"),
                      vb::vbYesNo, QStringLiteral("Contract Language has been Changed"))
           != vb::vbNo;
}

void frmEditor::Form_QueryUnload(int& cancel, int)
{
    // No question while the export closes the window itself, or when nothing is unexported.
    if (exporting_ || !notExported_)
        return;
    if (!ExitUnexported())
        cancel = 1;
}

void frmEditor::Form_Unload(int&)
{
    // The clipboard is the user's: what Copy Contract to Memory put there stays.
    if (vb::Form* terms = LoadedForm(QStringLiteral("frmFUT")); terms && !gPrefMinimizeFUT)
        terms->SetWindowState(vb::vbNormal);
    notExported_ = false;
    exporting_ = false;
}

void frmEditor::SetEditorFont(const QString& name, double size, bool italic)
{
    // The fields are stored before the attempt, so the caption and the export use the requested
    // font even when the window could not take it.
    fontName_ = name;
    fontSize_ = size;
    fontItalic_ = italic;
    // Passed over: a font the window cannot take leaves the one it shows;
    // the font controls go on with their next step.
    vb::Try([&] {
        // Starts from the current font so that attributes not set here carry over.
        vb::FontSpec font = SurfaceFont();
        font.Name = name;
        font.Size = size;
        font.Italic = italic;
        font.Bold = false;
        SetFont(font);
        txtCharCount.SetFont(font);
    });
}

void frmEditor::ShowFontCaption()
{
    framTop.SetCaption(QStringLiteral("Manage Fonts Below - Current Font = ") + fontName_
                       + QStringLiteral(", Font Size = ") + vb::CStrNum(fontSize_));
}

void frmEditor::ShowCharCount()
{
    lblCharCount.SetCaption(QStringLiteral("Current Position = ") + QString::number(txtCharCount.SelStart())
                            + QStringLiteral(". Text contains ") + QString::number(txtCharCount.Text().size())
                            + QStringLiteral(" characters."));
}

// quiet_ brackets the change so txtCharCount_Change treats program-made text (the loaded captions,
// the listing, the restored stash) as no edit.
void frmEditor::SetTextQuietly(const QString& text)
{
    quiet_ = true;
    txtCharCount.SetText(text);
    quiet_ = false;
}

bool frmEditor::RefusedInLineView()
{
    if (!lineView_)
        return false;
    vb::MsgBox(kResumeFirst);
    return true;
}

void frmEditor::txtCharCount_Change()
{
    // Only edits made in the editable view count as unexported changes.
    if (!quiet_ && !loading_ && !lineView_)
        notExported_ = true;
}

void frmEditor::cmbFont_Click()
{
    if (loading_ || RefusedInLineView())
        return;
    SetEditorFont(cmbFont.Text(), fontSize_, fontItalic_);
    ShowFontCaption();
    notExported_ = true;
    ParseTextStrings();
}

void frmEditor::cmbFontSize_Click()
{
    if (loading_ || RefusedInLineView())
        return;
    // Text that is not a number changes nothing except the reparse; a number is rounded, e.g.
    // "9.5" gives 10.
    const QString text = cmbFontSize.Text();
    if (vb::IsNumeric(text)) {
        SetEditorFont(fontName_, RoundHalfEven(vb::CDbl(text)), fontItalic_);
        ShowFontCaption();
        notExported_ = true;
    }
    ParseTextStrings();
}

void frmEditor::chkItalic_Click()
{
    if (loading_ || RefusedInLineView())
        return;
    SetEditorFont(fontName_, fontSize_, chkItalic.Value() == 1);
    notExported_ = true;
    ParseTextStrings();
}

// The reflowed text replaces the box only when it differs; that replacement is not quiet, so
// outside loading and the line view it marks the text unexported. The stored lines are those of
// the box as it wraps them.
void frmEditor::ParseTextStrings()
{
    const QString reflowed = ReflowContractText(txtCharCount.Text());
    if (reflowed != txtCharCount.Text())
        txtCharCount.SetText(reflowed);
    gContractLines = txtCharCount.WrappedLines();
    gContractLineCount = static_cast<int>(gContractLines.size());
}

void frmEditor::cmdImport_Click()
{
    const QString text = vb::Clipboard::GetTextCrLf();
    // An empty clipboard leaves the text as it is.
    if (text.isEmpty())
        return;
    txtCharCount.SetText(QString());
    txtCharCount.SetText(text);
    ParseTextStrings();
}

// Entering the view stashes the real text before the listing overwrites it and locks the box;
// leaving it unlocks the box, clears the red background and restores the stash quietly.
void frmEditor::cmdLines_Click()
{
    if (!lineView_) {
        cmdLines.SetCaption(kResumeEditing);
        stash_ = txtCharCount.Text();
        lineView_ = true;
        LoadLineNumbers();
        txtCharCount.SetLocked(true);
    } else {
        cmdLines.SetCaption(kShowLineCount);
        txtCharCount.SetLocked(false);
        lineView_ = false;
        txtCharCount.SetBackColor(vb::vbWhite);
        SetTextQuietly(stash_);
    }
}

void frmEditor::LoadLineNumbers()
{
    // Taken from the current text before the listing replaces it; e.g. wrapped lines "Terms" and
    // "apply" give "1 Terms\r\n2 apply\r\n".
    const QStringList lines = txtCharCount.WrappedLines();
    QString listing;
    for (qsizetype i = 0; i < lines.size(); ++i)
        listing += QString::number(i + 1) + QStringLiteral(" ") + lines[i] + kCrLf;
    SetTextQuietly(listing);
    // More lines than the page has contract lines: red.
    txtCharCount.SetBackColor(lines.size() > kContractSlots ? vb::vbRed : vb::vbWhite);
}

// Not quiet: outside the line view, the rewrite counts as an unexported change.
void frmEditor::ReplaceLinefeeds() { txtCharCount.SetText(RemoveDoubleLineFeeds(txtCharCount.Text())); }

void frmEditor::mnuEditRemoveCRLF_Click() { ReplaceLinefeeds(); }

void frmEditor::mnuEditCopy_Click()
{
    // Passed over: Copy Contract to Memory ignores its errors; a clipboard
    // that cannot be written keeps what it had.
    vb::Try([] { vb::Clipboard::Clear(); });
    vb::Try([this] { vb::Clipboard::SetText(txtCharCount.Text()); });
}

void frmEditor::mnuHelpContents_Click()
{
    vb::MsgBox(QStringLiteral("Type or import the contract language, choose its font, and use \"Show Line Count\" "
                              "to see that it fits the 35 lines of the totals page. Then choose File > Export "
                              "Contents to Proposal and Exit."));
}

void frmEditor::mnuFileExit_Click() { Unload(); }

void frmEditor::mnuFileExportAndExit_Click() { UpdateMyContract(); }

// Refuses in the line view, where the box holds the numbered listing instead of the contract.
void frmEditor::UpdateMyContract()
{
    if (RefusedInLineView())
        return;
    // The window was kept open while another client's proposal came on
    // view: its text is not that proposal's contract and never goes into it.
    if (proposal_ != ProposalTurn()) {
        if (ExitUnexported()) {
            notExported_ = false;
            Unload();
        }
        return;
    }
    // gContractLines is updated even when the line count check below then refuses the export.
    const QStringList lines = txtCharCount.WrappedLines();
    gContractLines = lines;
    gContractLineCount = static_cast<int>(lines.size());
    if (lines.size() > kContractSlots) {
        vb::MsgBox(QStringLiteral("You have developed more than 35 lines for the contract language.") + kCrLf
                   + QStringLiteral("Eliminate unnecessary line feeds or choose a smaller font. Use") + kCrLf
                   + QStringLiteral("\"Show Line Count\" to keep track of the number of lines."));
        vb::Try([this] { txtCharCount.SetFocus(); });  // only the focus
        return;
    }
    frmP6& page6 = vb::Instance<frmP6>();
    frmP6_1& copy = vb::Instance<frmP6_1>();
    const int n = static_cast<int>(lines.size());
    // Every step below is passed over when it fails: a label that cannot
    // take a setting keeps its old value, and its records are still written
    // from what it then shows.
    for (int i = 0; i < n; ++i) {
        const int k = kFirstContractLabel + i;
        for (vb::Label* label : {&page6.lbl(k), &copy.lbl(k)}) {
            vb::Try([&] { label->SetCaption(lines[i]); });
            vb::Try([&] { label->SetFontName(fontName_); });
            vb::Try([&] { label->SetFontItalic(fontItalic_); });
            vb::Try([&] { label->SetFontSize(fontSize_); });
            vb::Try([&] { label->SetFontBold(false); });
        }
        WriteContractRecord(k);
        for (LabelPropsTable* table : {&gLabelProps, &gFormatLabelProps})
            vb::Try([&] { (*table)(kPage6, k).FontName = fontName_; });
    }
    // Slots after the last line get empty captions, so a shorter contract leaves no earlier lines
    // behind.
    for (int k = kFirstContractLabel + n; k < kFirstContractLabel + kContractSlots; ++k) {
        for (vb::Label* label : {&page6.lbl(k), &copy.lbl(k)})
            vb::Try([&] { label->SetCaption(QString()); });
        WriteContractRecord(k);
        for (LabelPropsTable* table : {&gLabelProps, &gFormatLabelProps})
            vb::Try([&] { (*table)(kPage6, k).FontName = fontName_; });
    }
    notExported_ = false;
    // Set before Unload so that Form_QueryUnload lets the close through without asking.
    exporting_ = true;
    Unload();
}

// Shows the single frmEditor instance that vb::Instance returns.
void OpenContractEditor() { vb::Instance<frmEditor>().Show(); }
