#include "platform/printer.h"

#include <QFontDatabase>
#include <QPrinterInfo>

#include "platform/errors.h"

namespace vb {
namespace {

bool g_noPrinters = false;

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
    static Printer printer;
    return printer;
}

void Printer::EnsureChosen() const
{
    if (g_noPrinters)
        Raise(errPrinterError);
    if (deviceName_.isEmpty() || !PrinterNames().contains(deviceName_))
        deviceName_ = DefaultPrinterName();
}

QString Printer::DeviceName() const
{
    EnsureChosen();
    return deviceName_;
}

bool Printer::IsPdf() const
{
    EnsureChosen();
    return deviceName_ == kPdfPrinterName;
}

int Printer::FontCount() const
{
    EnsureChosen();
    return static_cast<int>(PrintableFamilies().size());
}

QString Printer::Fonts(int index) const
{
    EnsureChosen();
    const QStringList& list = PrintableFamilies();
    if (index < 0 || index >= list.size())
        Raise(errSubscriptOutOfRange);
    return list[index];
}

QStringList Printer::FontList() const
{
    EnsureChosen();
    return PrintableFamilies();
}

bool SelectPrinter(const QString& deviceName)
{
    if (!PrinterNames().contains(deviceName))
        return false;
    ThePrinter().deviceName_ = deviceName;
    return true;
}

void SetNoPrintersForTesting(bool none)
{
    g_noPrinters = none;
    ThePrinter().deviceName_.clear();
}

}  // namespace vb
