// Program-wide services: the program's folder, the single-instance check,
// the computer's name, yielding to the event loop, the clipboard and the
// shell's "open".
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vb {

// The folder of the executable (no trailing separator), as the system gives it.
QString AppPath();
// Tests point the program at a folder of their own.
void SetAppPathForTesting(const QString& path);

// True when another instance of the program holds the instance lock. The
// first call takes the lock for this process when it is free.
bool PrevInstance(const QString& programKey = QStringLiteral("Ambrovel"));

// The computer's network name.
QString ComputerName();

// Yields to the event loop once.
void DoEvents();

namespace Clipboard {
QString GetText();
// The clipboard's text with every line end (CR LF, a lone LF or a lone CR)
// made CR LF, as the program's own texts have them: for imports.
QString GetTextCrLf();
// The clipboard's text as a list import reads it. A program that copies a
// file's bytes as they stand puts them there undecoded: bytes that are valid
// UTF-8 are read as UTF-8, any others as Windows-1252, the code page of the
// program's own files (a Windows-1252 text with accented letters is almost
// never valid UTF-8). A byte-order mark at the front is dropped.
QString GetListText();
void SetText(const QString& text);
void Clear();
}  // namespace Clipboard

// Opens a document or address with the desktop's handler; false when no
// handler took it. Tests record the requests instead of opening anything,
// and may have every request fail as where no handler is installed.
bool ShellOpen(const QString& target);
void SetShellRecorderForTesting(std::function<void(const QString&)> recorder);
void SetShellFailureForTesting(bool fails);

}  // namespace vb
