// What every fuzz target shares: a hidden application (offscreen), dialogs
// answered at once without being shown (the safe answer: OK, No, Cancel),
// modal windows not waited for, and a program folder in a temporary folder
// whose proposals folder the readers read from. Each target writes the input
// into the file its reader reads and calls the reader as the program does.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Sets everything up once (later calls do nothing) and resets the program
// state of the previous input.
void Prepare();

// Prepare, then a new run of the program: every window unloaded, the program
// state put back (ResetProgramState) and the main window opened again, so
// that nothing of the previous input's run reaches this one.
void StartOver();

// The program folder and its proposals folder, each ending in "/".
QString ProgramFolder();
QString ProposalsFolder();

// Replaces `path` with the input bytes.
void WriteInput(const QString& path, const uint8_t* data, size_t size);

// Ends the run at once (abort, with `why` on stderr) unless `held`: a
// harness whose reader did not see the input fuzzes nothing.
void Require(bool held, const QString& why);
// Require that `read`, the file the reader takes its bytes from, is
// `written`, the file the input went into.
void RequireSameFile(const QString& written, const QString& read);

// Forgets the dialogs answered and the error being handled, and deletes the
// windows closed, as the event loop does after a command.
void Finish();

}  // namespace fuzz
