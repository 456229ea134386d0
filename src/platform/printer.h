// The printers: the installed printers (the system's print queues and one
// print-to-PDF printer that every machine has), the program's current printer
// and its font list. With no printer at all every question about the printer
// raises error 482 ("Printer error"), which the program relies on to fall back
// to the screen's fonts.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <QStringList>

#include "platform/drawsurface.h"

namespace vb {

// The name of the print-to-PDF printer that is always installed.
inline const QString kPdfPrinterName = QStringLiteral("Print to PDF");

// The program's printer. It starts as the system's default printer (the
// print-to-PDF printer when the system names none) and is changed with
// SelectPrinter.
//
// It is a drawing surface on a letter-size page in twips. The first drawing
// call opens a print job on the current printer; NewPage starts the next
// sheet and EndDoc sends the job (for the PDF printer: writes the file).
// The 12240 x 15840 twip page is mapped onto the paper's printable area, so
// ScaleLeft/ScaleTop (the printer offsets) shift the page on the sheet.
class Printer : public DrawSurface {
public:
    ~Printer() override;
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

    // Starts a new sheet of the open job (opens a job when none is open).
    void NewPage();
    // Prints one line of a running text (a list, notes) at CurrentX, CurrentY
    // as Print does, with each TAB taken to the next tab stop (every
    // kTabStepTwips from CurrentX). When the line would pass the bottom margin
    // the text continues on a new sheet, kPrintMarginTwips from its top, at
    // the same CurrentX.
    void PrintContinued(const QString& text);
    static constexpr double kPrintMarginTwips = 720;
    static constexpr double kTabStepTwips = 720;

    // Ends the open job: the sheets go to the printer, or into the PDF file.
    // Does nothing when no job is open.
    void EndDoc();
    // Drops the open job: nothing goes to the printer, no PDF file is written.
    void KillDoc();
    // Whether a job is open (something was drawn since the last EndDoc).
    bool JobOpen() const;

    // The name of the next job; the PDF printer names its file after it
    // ("<DocName>.pdf"; characters that cannot be in a file name become "_").
    QString DocName;
    // Where the PDF printer writes its files (ends in "/"; created when
    // missing). Empty: the system's documents folder.
    QString PdfFolder;
    // The PDF files written by EndDoc in this run, oldest first.
    const QStringList& PdfFilesWritten() const { return pdfFiles_; }
    void ClearPdfFilesWritten() { pdfFiles_.clear(); }

protected:
    QPainter* BeginPaint() override;
    void ClearSurface() override {}

private:
    friend bool SelectPrinter(const QString& deviceName);
    friend Printer& ThePrinter();
    friend void SetNoPrintersForTesting(bool none);
    void EnsureChosen() const;
    void RequireAPrinter() const;
    struct Job;
    std::unique_ptr<Job> job_;
    QStringList pdfFiles_;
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

// Tests: make a print job fail as a printer that goes away or a disk that is
// full would: at the first drawing of a job (kOpen) or when EndDoc sends it
// (kSend), for the jobs whose DocName the hook returns true for. The job
// raises 482 ("Printer error") and no PDF file is written. An empty function
// turns it off.
enum class PrintStep { kOpen, kSend };
void SetPrintFailureForTesting(std::function<bool(const QString& docName, PrintStep step)> fails);

}  // namespace vb
