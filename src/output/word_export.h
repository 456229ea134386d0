// Handing the proposal's text to the word processor: the text report put into
// a new document for formatting, and the spelling check of the page texts
// (pages 1 to 5), whose corrected texts are written back into their areas.
#pragma once

#include <QString>
#include <memory>

namespace vb {
class WordProcessor;
}

// The automation object of the last export or spelling check; kept after an
// export (the word processor stays open), released after a finished check.
extern std::shared_ptr<vb::WordProcessor>& gWordObject;

// Reads the text report just written and puts it into a new document; any
// failure (no report, no word processor) is reported as "SaveAsWordDoc".
// Clears gWordExport in every case.
void SaveAsWordDoc();

// Sends every text area of pages 1 to 5 that holds more than one character
// to the word processor's spelling check, in page and area order, and writes
// the text it gives back into the area. Without a word processor: "Cannot
// find Microsoft Word which is necessary to perform SpellCheck.".
void SpellCheckAll();

// One area's text through the check; a failing call is passed over.
QString SpellCheckText(const QString& text);

// The File menu's Export Proposal to Word for Formatting: the report for the
// word processor, then SaveAsWordDoc.
void ExportProposalToWord();
