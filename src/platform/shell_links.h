// Shortcuts to a program: desktop entries (".desktop" files) on the user's
// desktop and among the user's applications.
#pragma once

#include <QString>
#include <QStringList>

namespace vb {

enum class ShortcutPlace { Desktop, Applications };

// Writes a desktop entry named `displayName` that starts `target` with the
// single argument-free command line, into `place`. The file is named after
// the display name. Raises 75 "Path/File access error" (or the write's own
// error) when the folder cannot be made or the file cannot be written.
void CreateShellLink(ShortcutPlace place, const QString& displayName, const QString& target);

// Removes what a shortcut write killed half-way leaves in the desktop and
// applications folders: the hidden temporary file of an entry named one of
// `displayNames` (".Ambrovel.desktop.k3x9a0"), once nobody has written it for
// `olderThanSeconds`. Nothing else is touched; raises nothing.
void RemoveStaleShortcutFiles(const QStringList& displayNames, qint64 olderThanSeconds);

// The text of such an entry (tests compare it).
QString DesktopEntryText(const QString& displayName, const QString& target);

// Tests put the shortcuts into folders of their own.
void SetShortcutFoldersForTesting(const QString& desktop, const QString& applications);

}  // namespace vb
