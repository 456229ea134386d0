// What makes a file a program this machine can start: an ELF executable of
// the right kind whose parts the loader reads all lie inside the file.
// Kestrove checks an upgrade with it before the upgrade takes the place of
// the program.
#pragma once

#include <QByteArray>
#include <functional>

namespace vb {

// Reads `count` bytes at `offset` of the file being checked; fewer (or none)
// when the file ends first.
using ReadFileRange = std::function<QByteArray(qint64 offset, qint64 count)>;

// True when the file of `size` bytes that `read` reads is an ELF program of
// the kind of `model` (the first 20 bytes of a program of this machine: its
// class, byte order and machine): an executable (ET_EXEC), or a
// position-independent one (ET_DYN) that names its program interpreter
// (PT_INTERP), which a shared library does not; its program header table and
// the file part of every segment it lists lie inside the file, and at least
// one segment is loaded. A program cut short, a library, an object file or
// another machine's program is none.
bool IsRunnableProgram(qint64 size, const ReadFileRange& read, const QByteArray& model);

}  // namespace vb
