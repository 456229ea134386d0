// The text report: the proposal as plain Windows-1252 text with tab-aligned
// captions, written beside the proposals ("<name>.txt") or, for the
// clipboard, to "TempClipboardInfo.txt" of the proposals folder.
#pragma once

#include <QString>

extern bool& gCopyToClipboard;  // the next report goes to "TempClipboardInfo.txt"
extern bool& gWordExport;       // the next report is for the word processor: no checks, no messages
// The file of the proposals folder the report for the word processor is
// written to and read back from; chosen by the export command.
extern QString& gWordReportFile;

inline const QString kClipboardReportFile = QStringLiteral("TempClipboardInfo.txt");

// The report's whole text for the proposal as the pages show it now.
QString TextReport();

// Writes the report (see gCopyToClipboard and gWordExport) into the proposals
// folder: under ReportFileName() (document/proposal_on_view.h: the report of
// the proposal on view, never gTextFileName, which a text file opened with
// File > Open Text File names as well), "TempClipboardInfo.txt" or
// gWordReportFile. True when the file was written; false when a check refused it or
// writing failed (reported as "SaveFileAsText"). The folder proposals are
// saved into is not changed.
bool SaveFileAsText();

// Opens gTextFileName of `folder` (gCurrentFolder when empty) with the
// desktop's handler; a missing file opens nothing. Errors: "ReadTextFile".
void ReadTextFile(const QString& folder = {});

// Puts the whole of "TempClipboardInfo.txt" on the clipboard; a missing file
// leaves the clipboard as it was.
void CopyTextReportToClipboard();

// The File menu commands.
void SaveProposalAsSimpleTextFile();  // Save Proposal as Simple Text File
void CopyProposalToMemory();          // Copy Proposal to Memory
