#include "platform/printer.h"

#include <cmath>

#include <QDir>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <memory>

#include "platform/errors.h"
#include "platform/program_state.h"

namespace vb {
namespace {

// The printer a run chose and the tests' stand-ins for a machine without
// printers and a failing print step, put back by the reset.
struct PrinterState {
    QString deviceName;  // "" until first asked, then the chosen printer
    bool noPrinters = false;
    TestHook<bool(const QString&, PrintStep)> printFailure;
    bool operator==(const PrinterState&) const = default;
};
PrinterState& ThePrinterState() { return ProgramState<PrinterState>(); }
bool& g_noPrinters = ThePrinterState().noPrinters;

// The system's print queues (CUPS), as the print system lists them.
QStringList SystemPrinterNames()
{
    QStringList names;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        if (!info.isNull() && !info.printerName().isEmpty() && info.printerName() != kPdfPrinterName)
            names << info.printerName();
    return names;
}

// The families a printer can print: outline fonts only, since a page is
// rendered at the printer's resolution (and a PDF embeds outlines).
const QStringList& PrintableFamilies()
{
    static const QStringList families = [] {
        QStringList list;
        for (const QString& family : QFontDatabase::families())
            if (QFontDatabase::isScalable(family))
                list << family;
        return list;
    }();
    return families;
}

}  // namespace

QStringList PrinterNames()
{
    if (g_noPrinters)
        return {};
    QStringList names = SystemPrinterNames();
    names << kPdfPrinterName;
    return names;
}

int PrinterCount() { return static_cast<int>(PrinterNames().size()); }

QString DefaultPrinterName()
{
    if (g_noPrinters)
        Raise(errPrinterError);
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (!def.isNull() && !def.printerName().isEmpty())
        return def.printerName();
    return kPdfPrinterName;
}

Printer& ThePrinter()
{
    // Kept across the reset: the one printer object; the printer a run chose
    // is kept in PrinterState.
    static Printer printer;
    return printer;
}

// Every installed printer prints the same fonts, so the font questions only
// need a printer to exist (and need not ask the print system which it is).
void Printer::RequireAPrinter() const
{
    if (g_noPrinters)
        Raise(errPrinterError);
}

void Printer::EnsureChosen() const
{
    if (g_noPrinters)
        Raise(errPrinterError);
    // The default printer is looked up once; asking the print system on
    // every question would cost a query per font of a font list.
    if (ThePrinterState().deviceName.isEmpty())
        ThePrinterState().deviceName = DefaultPrinterName();
}

QString Printer::DeviceName() const
{
    EnsureChosen();
    return ThePrinterState().deviceName;
}

bool Printer::IsPdf() const
{
    EnsureChosen();
    return ThePrinterState().deviceName == kPdfPrinterName;
}

int Printer::FontCount() const
{
    RequireAPrinter();
    return static_cast<int>(PrintableFamilies().size());
}

QString Printer::Fonts(int index) const
{
    RequireAPrinter();
    const QStringList& list = PrintableFamilies();
    if (index < 0 || index >= list.size())
        Raise(errSubscriptOutOfRange);
    return list[index];
}

QStringList Printer::FontList() const
{
    RequireAPrinter();
    return PrintableFamilies();
}

bool SelectPrinter(const QString& deviceName)
{
    if (!PrinterNames().contains(deviceName))
        return false;
    ThePrinterState().deviceName = deviceName;
    return true;
}

namespace {
TestHook<bool(const QString&, PrintStep)>& g_printFailure = ThePrinterState().printFailure;

bool PrintStepFails(const QString& docName, PrintStep step) { return g_printFailure && g_printFailure(docName, step); }
}  // namespace

void SetPrintFailureForTesting(std::function<bool(const QString& docName, PrintStep step)> fails)
{
    g_printFailure = std::move(fails);
}


void SetNoPrintersForTesting(bool none)
{
    g_noPrinters = none;
    ThePrinterState().deviceName.clear();
}


// ---- Print jobs ----------------------------------------------------------------------

// One open print job: the device it draws on and the painter, whose
// coordinates are twips of the letter page.
struct Printer::Job {
    std::unique_ptr<QSaveFile> file;   // the PDF printer's output, renamed into place by EndDoc
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    QString path;
};

namespace {

// A job name as a file name: no folder separators, no characters a file
// system refuses, never empty.
QString PdfFileNameFor(const QString& docName)
{
    QString name;
    for (const QChar c : docName)
        name += (c < QChar(32) || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QChar('_') : c;
    name = name.trimmed();
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        name = QStringLiteral("Document");
    return name + QStringLiteral(".pdf");
}

}  // namespace

Printer::~Printer()
{
    // A job still open at the end of the run is discarded, not half-written.
    if (job_)
        job_->painter.end();
}

bool Printer::JobOpen() const { return job_ != nullptr; }

QPainter* Printer::BeginPaint()
{
    if (job_)
        return &job_->painter;
    EnsureChosen();  // 482 without a printer
    if (PrintStepFails(DocName, PrintStep::kOpen))
        Raise(errPrinterError);
    auto job = std::make_unique<Job>();
    QPaintDevice* device = nullptr;
    if (ThePrinterState().deviceName == kPdfPrinterName) {
        QString folder = PdfFolder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
            : PdfFolder;
        if (!QDir().mkpath(folder))
            Raise(errPrinterError);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        job->path = folder + PdfFileNameFor(DocName);
        job->file = std::make_unique<QSaveFile>(job->path);
        if (!job->file->open(QIODevice::WriteOnly))
            Raise(errPrinterError);
        job->pdf = std::make_unique<QPdfWriter>(job->file.get());
        job->pdf->setCreator(QStringLiteral("Ambrovel"));
        job->pdf->setTitle(DocName);
        job->pdf->setResolution(1200);
        job->pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        device = job->pdf.get();
    } else {
        job->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        job->printer->setPrinterName(ThePrinterState().deviceName);
        job->printer->setPageSize(QPageSize(QPageSize::Letter));
        job->printer->setDocName(DocName);
        if (!job->printer->isValid())
            Raise(errPrinterError);
        device = job->printer.get();
    }
    if (!job->painter.begin(device))
        Raise(errPrinterError);
    // The letter page fills the printable area of the sheet.
    job->painter.scale(device->width() / ScaleWidth(), device->height() / ScaleHeight());
    job->painter.setRenderHint(QPainter::Antialiasing);
    job->painter.setRenderHint(QPainter::TextAntialiasing);
    job_ = std::move(job);
    return &job_->painter;
}

void Printer::NewPage()
{
    if (!job_) {
        BeginPaint();
        return;
    }
    const QTransform t = job_->painter.transform();
    if (job_->pdf)
        job_->pdf->newPage();
    else
        job_->printer->newPage();
    job_->painter.setTransform(t);
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

void Printer::PrintContinued(const QString& text)
{
    const double left = CurrentX;
    const QString measured = text.isEmpty() ? QStringLiteral("X") : QString(text).replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (CurrentY + TextHeight(measured) > ScaleTop + ScaleHeight() - kPrintMarginTwips
        && CurrentY > ScaleTop + kPrintMarginTwips) {
        NewPage();
        CurrentY = ScaleTop + kPrintMarginTwips;
    }
    const double y = CurrentY;
    CurrentX = left;
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            // The next stop to the right of what was printed.
            const double done = CurrentX - left;
            CurrentX = left + (std::floor(done / kTabStepTwips) + 1) * kTabStepTwips;
        }
        if (!pieces[i].isEmpty())
            PrintInline(pieces[i]);
    }
    CurrentX = ScaleLeft;
    CurrentY = y + TextHeight(measured);
}

void Printer::EndDoc()
{
    if (!job_)
        return;
    std::unique_ptr<Job> job = std::move(job_);
    job->painter.end();
    // A job that cannot be sent is dropped; the PDF file is not written.
    if (PrintStepFails(DocName, PrintStep::kSend))
        Raise(errPrinterError);
    if (job->pdf) {
        job->pdf.reset();  // flushes the document into the file
        if (!job->file->commit())
            Raise(errPrinterError);
        pdfFiles_ << job->path;
    }
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::KillDoc()
{
    if (job_) {
        job_->painter.end();
        job_.reset();  // the PDF printer's file is never committed
    }
    CurrentX = 0;
    CurrentY = 0;
}

}  // namespace vb
