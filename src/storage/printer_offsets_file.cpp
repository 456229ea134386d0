#include "storage/printer_offsets_file.h"

#include "platform/errors.h"
#include "platform/program_state.h"
#include "platform/files.h"
#include "platform/unit_constants.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "platform/ansi.h"
#include "shared/file_helpers.h"
#include "storage/preferences.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct PrinterOffsetsFileState {
    FileBytesAsRead asRead{};
    bool operator==(const PrinterOffsetsFileState&) const = default;
};
PrinterOffsetsFileState& TheOffsetsFileState() { return vb::ProgramState<PrinterOffsetsFileState>(); }

const QString kXKey = QStringLiteral("Printer X Offset:");
const QString kYKey = QStringLiteral("Printer Y Offset:");
const QString kCrLf = QStringLiteral("\r\n");

QString InchesText(double twips)
{
    // The offsets are single-precision inch values, written in their shortest form.
    return vb::CStrSingle(static_cast<float>(twips / vb::kTwipsPerInch));
}

}  // namespace

double OffsetTwips(const QString& inches) { return vb::CDbl(inches) * vb::kTwipsPerInch; }

QString PrinterOffsetsText(double offsetXTwips, double offsetYTwips)
{
    return kXKey + InchesText(offsetXTwips) + kCrLf + kYKey + InchesText(offsetYTwips);
}

void WritePrinterOffsetsFile(const PrinterOffsets& offsets)
{
    // Without a proposals folder (no preferences read) there is nowhere to write.
    if (gProposalsFolder.isEmpty())
        vb::Raise(vb::errPathNotFound);
    const QString real = vb::ResolveName(gProposalsFolder, PrinterOffsetsFile);
    if (!real.isEmpty())
        vb::ClearAttributes(gProposalsFolder + real);
    // Replaced whole: a failed write leaves the old file.
    const QString text = PrinterOffsetsText(offsets.x, offsets.y);
    vb::WriteAllText(gProposalsFolder + (real.isEmpty() ? PrinterOffsetsFile : real), text);
    TheOffsetsFileState().asRead = FileBytesAsRead{true, true, vb::ToAnsi(text)};
}

const FileBytesAsRead& PrinterOffsetsFileAsRead() { return TheOffsetsFileState().asRead; }

PrinterOffsetTexts ReadPrinterOffsetsFile()
{
    PrinterOffsetTexts texts;
    if (gProposalsFolder.isEmpty())
        return texts;
    // Taken first: a file saved after it shows as changed when the offsets are saved.
    TheOffsetsFileState().asRead = FileBytesNow(gProposalsFolder, PrinterOffsetsFile);
    if (!FileExists(gProposalsFolder, PrinterOffsetsFile))
        return texts;
    const QString real = vb::ResolveName(gProposalsFolder, PrinterOffsetsFile);
    const QString text = vb::ReadAllText(gProposalsFolder + real);
    const qsizetype x = vb::InStr(text, kXKey);
    if (x == 0)
        return texts;
    const qsizetype start = x + kXKey.size();
    const qsizetype lineEnd = vb::InStr(text, kCrLf);
    if (lineEnd == 0)
        return texts;
    texts.x = vb::Mid(text, start, lineEnd - start);
    const qsizetype y = vb::InStr(text, kYKey);
    if (y > 0)
        texts.y = vb::Mid(text, y + kYKey.size());
    return texts;
}
