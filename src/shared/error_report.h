// The error reporter: a box for the user and the same text appended to
// "Error.log" in the program folder.
#pragma once

#include <QString>
#include <functional>

// Reports the error being handled (vb::Err()) as coming from `name`.
void ShowProgramError(const QString& name);
// Appends `text` unchanged at the end of "Error.log"; never fails towards its caller.
void AppendErrorLog(const QString& text);
// An entry of "Error.log" (the error box shows the same text) is five lines,
// each ending in CRLF: the date and time `when` ("General Date"), the
// procedure `name` the error occurred in, the error's `number`, its
// description, and an empty line. This is the entry up to its description;
// the description and kErrorLogEntryEnd complete it. A line break in
// `name` is a blank there, so that the entry keeps its five lines.
QString ErrorLogEntryHead(const QString& when, const QString& name, int number);
// Makes each line break (CR, LF) of `text` from `from` on a blank, in place:
// a text that comes from a file name stays on its line of an entry.
void BlankLineBreaks(QString& text, qsizetype from = 0);
inline constexpr QLatin1String kErrorLogEntryEnd("\r\n\r\n");

// Run and report: runs `body` as a procedure with an error handler; an error
// it raises is reported through ShowProgramError with the procedure's name.
// Returns true when the body ran to its end. The one way to run a step whose
// failure the user must hear of; vb::Try is the one way to pass one over
// (platform/errors.h).
bool RunReported(const QString& name, const std::function<void()>& body);

// Has the layer tell the user of a lock file that stayed after its lock was
// let go (platform/file_lock.h). Start-up runs it with the seams.
void InstallLockLeftReport();
