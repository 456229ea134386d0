/*
 * Builds the proposal as plain text from what the page controls show and writes it into the
 * proposals folder as ANSI text. TextReport walks page 1's general information, the item rows of
 * page 1 and of each item page below gPageCount, then page 6's totals and captions. SaveFileAsText
 * packs the rows and recalculates totals before checking the name and writing, and it reads three
 * shared flags. gCopyToClipboard must be set before it runs and is cleared after every call. The
 * two File menu commands chain it with opening the report or copying the written file to the
 * clipboard.
 */
#include "output/text_report.h"
#include "platform/program_state.h"

#include "shared/error_report.h"
#include "shared/desktop_open.h"
#include "shared/file_helpers.h"
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "document/page_switch.h"
#include "document/proposal_on_view.h"
#include "document/totals.h"
#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/item_page.h"
#include "pages/packing.h"
#include "shared/page_data.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/vbformat.h"
#include "document/file_name_prompts.h"
#include "storage/file_names.h"
#include "storage/file_writes.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct TextReportState {
    bool copyToClipboard = false;
    bool wordExport = false;
    QString wordReportFile{};
    bool operator==(const TextReportState&) const = default;
};
// The one program-wide instance; the globals below are references bound to its fields.
TextReportState& TheTextReportState() { return vb::ProgramState<TextReportState>(); }

}  // namespace

bool& gCopyToClipboard = TheTextReportState().copyToClipboard;
bool& gWordExport = TheTextReportState().wordExport;
QString& gWordReportFile = TheTextReportState().wordReportFile;

namespace {

// Reports use Windows line ends whatever the platform.
const QString kCrLf = QStringLiteral("\r\n");
const QString kTab = QStringLiteral("\t");
// Rule lines: 90 dashes under section headings, 45 under a bold item heading.
const QString kL90 = QString(90, QLatin1Char('-'));
const QString kL45 = QString(45, QLatin1Char('-'));

// The currency symbol and a space, e.g. "$ " when the symbol is "$".
QString Cur() { return gCurrencySymbol + QLatin1Char(' '); }

// A row whose column box was never loaded reads as empty instead of failing.
QString BoxText(const vb::ControlArray<vb::TextBox>& boxes, int i) { return boxes.Exists(i) ? boxes(i).Text() : QString(); }

// One item row: its text, quantity, unit amount and amount as the boxes show them.
void WriteRow(QString& out, const PageWindow& page, const vb::ControlArray<vb::TextBox>& qty,
              const vb::ControlArray<vb::TextBox>& amt, int row, int amountArea)
{
    const vb::TextBox& t = page.txt(row);
    const QString T = t.Text();
    const QString Q = BoxText(qty, row);
    // An empty row still takes two line breaks, so blank rows keep their spacing in the report.
    if (T.isEmpty() && Q.isEmpty()) {
        out += kCrLf + kCrLf;
        return;
    }
    // The "Qty." placeholder counts as no quantity, so a row whose columns show but were never
    // filled is written as plain text.
    if (!Q.isEmpty() && Q != QStringLiteral("Qty.")) {
        if (!T.isEmpty())
            out += QStringLiteral("Desc:") + kTab + kTab + kTab + T + kCrLf;
        out += QStringLiteral("Qty:") + kTab + kTab + kTab + Q + kCrLf;
        out += QStringLiteral("Amt Each:") + kTab + kTab + Cur() + BoxText(amt, row) + kCrLf;
    } else if (t.FontBold()) {
        out += T + kCrLf + kL45 + kCrLf;
    } else {
        out += T + kCrLf;
    }
    // The amount area sits a fixed offset after the row, e.g. row 12 of page 1 reads area 22.
    const QString A = page.txt(amountArea).Text();
    if (!A.isEmpty())
        out += QStringLiteral("Subtotal:") + kTab + kTab + Cur() + A + kCrLf + kCrLf;
}

void WritePair(QString& out, const frmP1& p1, int label, int area, int tabs)
{
    // Only the value is trimmed; the caption and the tab count align the values in a column.
    out += p1.lbl(label).Caption() + QStringLiteral(":") + kTab.repeated(tabs) + gPage1Texts[static_cast<size_t>(area)].trimmed()
        + kCrLf;
}

}  // namespace

QString TextReport()
{
    frmP1& p1 = vb::Instance<frmP1>();
    frmP6& p6 = vb::Instance<frmP6>();
    QString out;
    out += gCompanyName + QStringLiteral(" - ") + gProposalSubtitle + kCrLf + kCrLf;
    out += QStringLiteral("General Information") + kCrLf + kL90 + kCrLf;
    for (const auto& [label, area] : std::initializer_list<std::pair<int, int>>{
             {9, 0}, {10, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {16, 6}, {17, 7}})
        WritePair(out, p1, label, area, label == 14 ? 1 : 2);
    out += kL90 + kCrLf + kCrLf;
    out += p1.lbl(18).Caption() + kCrLf + kL90 + kCrLf;
    WritePair(out, p1, 19, 8, 2);
    WritePair(out, p1, 20, 9, 2);
    out += kL90 + kCrLf + kCrLf;
    out += QStringLiteral("Proposal Specifics") + kCrLf + kL90 + kCrLf + kCrLf;
    // Page 1's item rows are areas 10 to 19, with their amounts in areas 20 to 29.
    for (int row = 10; row <= 19; ++row)
        WriteRow(out, p1, p1.txtQty, p1.txtAmt, row, row + 10);
    // Sets gPageCount, which the loop below reads.
    FindHighestPage();
    for (int number = 2; number <= 5; ++number) {
        // A page is written only while gPageCount is above its number; e.g. a gPageCount of 3
        // writes page 2 and stops at 3.
        if (gPageCount <= number)
            break;
        ItemPage& page = ItemPageWindow(number);
        for (int row = 0; row <= 32; ++row)
            WriteRow(out, page, page.txtQty, page.txtAmt, row, row + 33);
    }
    out += kCrLf + QStringLiteral("Grand Totals") + kCrLf + kL90 + kCrLf;
    out += QStringLiteral("Subtotal:") + kTab + kTab + Cur() + p6.txt(0).Text() + kCrLf;
    out += QStringLiteral("Taxable Amount:") + kTab + kTab + Cur() + p6.txt(1).Text() + kCrLf;
    out += QStringLiteral("Sales Tax:") + kTab + kTab + Cur() + p6.txt(2).Text() + kCrLf;
    out += QStringLiteral("Total:") + kTab + kTab + kTab + Cur() + p6.txt(3).Text() + kCrLf;
    out += QStringLiteral("Deposit Received:") + kTab + Cur() + p6.txt(4).Text() + kCrLf;
    out += QStringLiteral("Balance Due:") + kTab + kTab + Cur() + p6.txt(5).Text() + kCrLf + kL90 + kCrLf;
    for (int i = 13; i <= 46; ++i)
        if (!p6.lbl(i).Caption().isEmpty())
            out += p6.lbl(i).Caption() + kCrLf;
    out += p6.lbl(47).Caption() + kCrLf + kCrLf + kCrLf;
    // The captions come in pairs; each pair's second caption is followed by two blank lines.
    for (int i : {48, 49, 52, 53, 50, 51, 54, 55}) {
        const bool captionLine = i == 49 || i == 53 || i == 51 || i == 55;
        out += p6.lbl(i).Caption() + (captionLine ? kCrLf + kCrLf + kCrLf : kCrLf);
    }
    for (int i = 56; i <= 62; ++i)
        if (!p6.lbl(i).Caption().isEmpty())
            out += p6.lbl(i).Caption() + kCrLf;
    return out;
}

namespace {

void ShowClientNameArea()
{
    frmP1& p1 = vb::Instance<frmP1>();
    p1.Show();
    // A focus call that fails is passed over; the page is shown either way.
    vb::Try([&] { p1.txt(2).SetFocus(); });  // only the focus
}

}  // namespace

bool SaveFileAsText()
{
    bool written = false;
    // Captured before anything runs, because the success message below clears the global.
    const bool toClipboard = gCopyToClipboard;
    RunReported(QStringLiteral("SaveFileAsText"), [&] {
        // An old clipboard file is removed on every save, read-only or not.
        // CopyTextReportToClipboard then finds only a file this save wrote, or nothing.
        if (FileExists(gProposalsFolder, kClipboardReportFile)) {
            const QString temp = RealPathOf(gProposalsFolder, kClipboardReportFile);
            vb::ClearAttributes(temp);
            vb::Kill(temp);
        }
        // The proposal on view is written under its own name (none after an
        // open that failed: nothing is on view then); gTextFileName may name
        // a text file opened since.
        const QString name = toClipboard ? kClipboardReportFile : gWordExport ? gWordReportFile : ReportFileName();
        // The report goes into the proposals folder; the folder proposals are
        // opened from and saved into stays as it is.
        PackQtyAmtRows();
        RecalculateTotals();
        UpdateTotals();
        // Compared at two decimals, so float noise below a cent is no discrepancy. A real one only
        // warns; the save goes on.
        if (vb::Format(gCheckTotal, QStringLiteral("#########.00")) != vb::Format(gRunningTotal, QStringLiteral("#########.00"))) {
            MainWindow().cmdReCalc.SetBackColor(kRecalcNeededColor);
            vb::MsgBox(QStringLiteral("A descrepancy has occurred in calculating the totals. Please verify") + kCrLf
                       + QStringLiteral("the total amounts manually or press \"Recalculate\" to continue the") + kCrLf
                       + QStringLiteral("calculation without true verification. We apologize for the inconvenience."));
        }
        if (!gWordExport) {
            // A bare ".txt" is a report name with no client name before the extension.
            if (name.isEmpty() || name == QStringLiteral(".txt")) {
                vb::MsgBox(QStringLiteral("Please enter the client's name in the appropriate area and save again."));
                ShowClientNameArea();
                UpdatePageButtons(0);
                return;
            }
            if (IllegalFileName(name)) {
                ShowClientNameArea();
                return;
            }
            if (FileExists(gProposalsFolder, name)) {
                ShowDuplicateFileOptions(gProposalsFolder, name);
                // The cancel flag is cleared here so the next save is not refused too.
                if (gSaveCancelled) {
                    gSaveCancelled = false;
                    return;
                }
            }
        } else if (!IsLegalFileName(name) && !vb::IsTemporaryFileName(name)) {
            vb::Raise(vb::errBadFileNameOrNumber);
        }
        ReplaceFileAtomically(gProposalsFolder, name, vb::ToAnsi(TextReport()));
        // Reached only when the write returned, so a throwing write leaves the result false.
        written = true;
        if (!gWordExport) {
            if (gCopyToClipboard) {
                gCopyToClipboard = false;
                vb::MsgBox(QStringLiteral("Proposal copied to memory."));
            } else {
                vb::MsgBox(QStringLiteral("File was saved as ") + name);
            }
        }
    });
    // Cleared after every call, including refused or failed ones, so the flag lasts for one report
    // only.
    gCopyToClipboard = false;
    return written;
}

void ReadTextFile(const QString& folder)
{
    RunReported(QStringLiteral("ReadTextFile"), [&] {
        // An empty folder argument means gCurrentFolder.
        const QString from = folder.isEmpty() ? gCurrentFolder : folder;
        if (gTextFileName.isEmpty() || !FileExists(from, gTextFileName))
            return;
        // The report's viewer opens over the floating terms window otherwise.
        OpenWithDesktop(RealPathOf(from, gTextFileName), {QStringLiteral("frmFUT")});
    });
}

void CopyTextReportToClipboard()
{
    if (!FileExists(gProposalsFolder, kClipboardReportFile))
        return;
    const QString path = RealPathOf(gProposalsFolder, kClipboardReportFile);
    vb::ClearAttributes(path);
    // Decoded from ANSI, matching how SaveFileAsText wrote it.
    const QString text = vb::FromAnsi(ReadFileBytes(path));
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(text);
}

void SaveProposalAsSimpleTextFile()
{
    // Only a report that was written is opened: a refused or failed write
    // must not open an old report as if it were the new one.
    if (!SaveFileAsText())
        return;
    // Points gTextFileName at the report just written so ReadTextFile opens that file from the
    // proposals folder.
    gTextFileName = ReportFileName();
    ReadTextFile(gProposalsFolder);
}

void CopyProposalToMemory()
{
    // Must be set before SaveFileAsText, which reads it at its start to pick the clipboard file.
    gCopyToClipboard = true;
    if (SaveFileAsText())
        CopyTextReportToClipboard();
}
