#include "tools/frmNotes.h"

#include <cmath>

#include "document/companion_files.h"
#include "document/page_guides.h"
#include "shared/printer_state.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/program_state.h"
#include "storage/footnotes_file.h"
#include "shared/proposal_state.h"
#include "tools/dialog_helpers.h"
#include "tools/tool_printing.h"

namespace {
constexpr double kNotesLeft = 540;
constexpr double kWidestPrintedBox = 11160;  // 7.75 inches
constexpr double kWideWindow = 11520;

// What this file keeps between calls, put back as a whole by the reset.
struct NotesWindowState {
    bool notesOpen = false;
    bool operator==(const NotesWindowState&) const = default;
};
}  // namespace

bool& gNotesOpen = vb::ProgramState<NotesWindowState>().notesOpen;

frmNotes::frmNotes() : vb::Form(QStringLiteral("frmNotes"))
{
    SetCaption(QStringLiteral("Footnotes for Event"));
    SetBorderStyle(2);
    // The window's size is its inside: the box designed at 120,300 fits it
    // with no resize.
    SetInnerSize(*this, 7890, 5310);

    vb::FontSpec small;
    small.Name = QStringLiteral("MS Sans Serif");
    small.Size = 8.25;
    lblFor.SetFont(small);
    lblFor.SetAutoSize(true);
    lblFor.SetCaption(QStringLiteral("Footnotes for:"));
    lblFor.Move(180, 60);
    lblEventName.SetFont(small);
    lblEventName.SetAutoSize(true);
    lblEventName.SetCaption(QStringLiteral("Event Name"));
    lblEventName.Move(1380, 60);

    txtNotes.SetMultiLine(true);
    txtNotes.SetScrollBars(2);
    vb::FontSpec notes;
    notes.Name = QStringLiteral("Tahoma");
    notes.Size = 9.75;
    txtNotes.SetFont(notes);
    txtNotes.SetBackColor(vb::vbWindowBackground);
    txtNotes.SetForeColor(vb::vbWindowText);
    txtNotes.Move(120, 300, 7635, 4875);

    txtNotes.Events.Change = [this](int) { txtNotes_Change(); };
    mnuFileSave.Click = [this] { mnuFileSave_Click(); };
    mnuFilePrint.Click = [this] { mnuFilePrint_Click(); };
}

void frmNotes::Form_Load()
{
    gNotesOpen = true;
    painted_ = false;
    ShowDesignedControls(*this);
    CenterForm(*this);
    // The box starts with the notes as last read or saved.
    txtNotes.SetText(gFootnoteSavedText);
    gFootnoteText = txtNotes.Text();
    savedText_ = gFootnoteSavedText;
}

void frmNotes::Form_Activate() { NotePainted(); }

void frmNotes::Form_Paint() { NotePainted(); }

void frmNotes::NotePainted()
{
    if (painted_)
        return;
    // The first paint is no size change: the box keeps its designed size
    // until the window's inside changes.
    painted_ = true;
    paintedInside_ = {ScaleWidth(), ScaleHeight()};
}

void frmNotes::Form_Resize()
{
    if (!painted_ || WindowState() == vb::vbMinimized)
        return;
    // The window system may report the size the window already has.
    if (std::pair(ScaleWidth(), ScaleHeight()) == paintedInside_)
        return;
    paintedInside_ = {-1, -1};
    txtNotes.SetVisible(false);
    txtNotes.SetWidth(std::max(0.0, ScaleWidth() - 225));
    txtNotes.SetHeight(std::max(0.0, ScaleHeight() - 420));
    // A printer takes at most 7.75 inches a line: the box wraps no wider,
    // so each printed line is a line of the box.
    if (gPrinterAvailable && Width() > kWideWindow)
        txtNotes.SetWidth(kWidestPrintedBox);
    txtNotes.SetVisible(true);
}

void frmNotes::Form_QueryUnload(int& cancel, int)
{
    if (txtNotes.Text() == savedText_)
        return;
    const int answer = vb::MsgBox(QStringLiteral("The Footnote File has been changed. Do you want to save it?"),
                                  vb::vbYesNoCancel, QStringLiteral("Footnotes have been Changed"));
    if (answer == vb::vbYes) {
        // A save that failed or was refused keeps the window and its text.
        if (!SaveShownNotes())
            cancel = 1;
    } else if (answer != vb::vbNo) {
        cancel = 1;
    }
}

void frmNotes::Form_Unload(int&)
{
    gNotesOpen = false;
    // Notes closed without saving are dropped.
    if (FootnotesOfProposalOnView())
        gFootnoteText = gFootnoteSavedText;
}

void frmNotes::txtNotes_Change()
{
    // Kept open while another proposal came on view, the window's notes are
    // its own proposal's, not those of the proposal now on view.
    if (FootnotesOfProposalOnView())
        gFootnoteText = txtNotes.Text();
}

bool frmNotes::SaveShownNotes()
{
    const QString text = txtNotes.Text();
    if (!SaveFootnotes(text))
        return false;
    savedText_ = text;
    return true;
}

void frmNotes::mnuFileSave_Click() { SaveShownNotes(); }

void frmNotes::mnuFilePrint_Click()
{
    // Kept open while another proposal came on view, the notes are those of
    // the proposal the window names.
    const QString name = FootnotesOfProposalOnView() ? gOnView.baseName : lblEventName.Caption();
    PrintToolDocument(QStringLiteral("Notes for ") + name, [this, &name](vb::Printer& printer) {
        vb::FontSpec font = printer.SurfaceFont();
        font.Name = txtNotes.FontName();
        font.Size = txtNotes.FontSize();
        printer.SetSurfaceFont(font);
        printer.CurrentX = kNotesLeft;
        printer.PrintContinued(QStringLiteral("Notes for ") + name);
        for (int i = 0; i < 2; ++i) {
            printer.CurrentX = kNotesLeft;
            printer.PrintContinued(QString());
        }
        for (const QString& line : txtNotes.WrappedLines()) {
            printer.CurrentX = kNotesLeft;
            printer.PrintContinued(line);
            // One and a half lines from the top of this one (which may have
            // moved to a new sheet).
            const double height = printer.TextHeight(line.isEmpty() ? QStringLiteral("X") : line);
            const double top = std::round(printer.CurrentY - height);
            printer.CurrentY = top + 1.5 * height;
        }
    });
}

void OpenFootnotesWindow()
{
    // A window kept open on another proposal is closed first, as its close
    // box does; kept open again, it stays with its own notes.
    if (gNotesOpen && !FootnotesOfProposalOnView() && !vb::Instance<frmNotes>().Unload(vb::vbFormControlMenu)) {
        vb::Instance<frmNotes>().Show();
        return;
    }
    frmNotes& notes = vb::Instance<frmNotes>();
    notes.lblEventName.SetCaption(gProposalBaseName);
    // The notes put into the box are the notes as read: the window asks
    // about them only once they are typed over, whoever read them in.
    gFootnotesWindow.setNotesText = [](const QString& text) {
        frmNotes& window = vb::Instance<frmNotes>();
        window.txtNotes.SetText(text);
        window.TakeSavedNotes();
    };
    gFootnotesWindow.show = [] { vb::Instance<frmNotes>().Show(); };
    OpenFootnoteFile();
    notes.TakeSavedNotes();
}

void frmNotes::TakeSavedNotes() { savedText_ = gFootnoteSavedText; }
