// The printers: the installed printers (the system's print queues and one
// print-to-PDF printer that every machine has), the program's current printer
// and its font list. With no printer at all every question about the printer
// raises error 482 ("Printer error"), which the program relies on to fall back
// to the screen's fonts.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/drawsurface.h"

namespace vb {

// The name of the print-to-PDF printer that is always installed.
inline const QString kPdfPrinterName = QStringLiteral("Print to PDF");

// The program's printer. It starts as the system's default printer (the
// print-to-PDF printer when the system names none) and is changed with
// SelectPrinter.
//
// It is a drawing surface on a letter-size page in twips; putting the drawing
// on paper (pages, end of document, the PDF file) is added on top of this
// class. Until then nothing drawn on it is kept.
class Printer : public DrawSurface {
public:
    // The device name of the current printer; raises 482 when there is none.
    QString DeviceName() const;
    // Whether the current printer is the print-to-PDF printer (482 when none).
    bool IsPdf() const;

    // The fonts this printer can print, in the order it lists them: the
    // system's scalable font families. FontCount and Fonts raise 482 when
    // there is no printer; Fonts raises 9 for an index out of range.
    int FontCount() const;
    QString Fonts(int index) const;
    QStringList FontList() const;

    // A letter-size page: 12240 by 15840 twips.
    double ScaleWidth() const override { return 12240; }
    double ScaleHeight() const override { return 15840; }

protected:
    QPainter* BeginPaint() override { return nullptr; }
    void ClearSurface() override {}

private:
    friend bool SelectPrinter(const QString& deviceName);
    friend Printer& ThePrinter();
    friend void SetNoPrintersForTesting(bool none);
    void EnsureChosen() const;
    mutable QString deviceName_;  // "" until first asked, then the chosen printer
};

// The program's printer (one object for the whole run).
Printer& ThePrinter();

// The device names of the installed printers, in the platform's order: the
// system's print queues, then the print-to-PDF printer. Empty when the machine
// has no printer at all.
QStringList PrinterNames();
int PrinterCount();

// The device name of the system's default printer; raises 482 when there is
// no printer.
QString DefaultPrinterName();

// Makes the installed printer whose device name equals `deviceName` exactly
// the program's printer. False (nothing changed) when no printer has that name.
bool SelectPrinter(const QString& deviceName);

// Tests: pretend the machine has no printer at all (not even the PDF printer).
// Turning it off again makes the default printer current.
void SetNoPrintersForTesting(bool none);

}  // namespace vb
