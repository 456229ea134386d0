// The file operations of the layout files, behind one small interface.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Replaces folder + name with `lines`, each followed by CR LF (no line: an
// empty file). An existing read-only or hidden file of that name is replaced
// too. Raises the file system's errors.
void WriteLayoutFile(const QString& folder, const QString& name, const QStringList& lines);
// The bytes WriteLayoutFile writes for `lines`.
QByteArray LayoutFileBytes(const QStringList& lines);

// The file's lines. Raises the file system's errors (53 when missing).
QStringList ReadLayoutFile(const QString& path);

// True when `folder` holds a normal (not hidden) file whose name is exactly
// `name`, letter case included.
bool NormalFileNamed(const QString& folder, const QString& name);

// Whether `folder` holds a file named `name`, letter case ignored.
bool LayoutFileExists(const QString& folder, const QString& name);
