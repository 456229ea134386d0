// The error reporter: a box for the user and the same text appended to
// "Error.log" in the program folder.
#pragma once

#include <QString>
#include <functional>

// Reports the error being handled (vb::Err()) as coming from `name`.
void ShowProgramError(const QString& name);
// Appends `text` unchanged at the end of "Error.log"; never fails towards its caller.
void AppendErrorLog(const QString& text);

// Run and report: runs `body` as a procedure with an error handler; an error
// it raises is reported through ShowProgramError with the procedure's name.
// Returns true when the body ran to its end. The one way to run a step whose
// failure the user must hear of; vb::Try is the one way to pass one over
// (platform/errors.h).
bool RunReported(const QString& name, const std::function<void()>& body);

// Has the layer tell the user of a lock file that stayed after its lock was
// let go (platform/file_lock.h). Start-up runs it with the seams.
void InstallLockLeftReport();
