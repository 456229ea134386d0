// Printing a tool window's contents (the event dates list, the deposits, the
// footnotes) on the program's printer, one line after another from half an
// inch below the top; a line that would pass the bottom margin continues on
// a new sheet.
#pragma once

#include <QString>
#include <functional>

namespace vb {
class Printer;
}

// Runs `print` on the program's printer as one document named `docName` and
// ends the document. Without a usable printer it only says "Could not find
// Printer.". An error stops the printing without a message; what was printed
// before it is still sent.
void PrintToolDocument(const QString& docName, const std::function<void(vb::Printer&)>& print);
