#include "platform/shell_links.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/program_state.h"

namespace vb {

namespace {
// The tests' folders for the desktop entries, put back by the reset.
struct ShortcutFolderTestHooks {
    QString desktopOverride;
    QString applicationsOverride;
    bool operator==(const ShortcutFolderTestHooks&) const = default;
};
QString& g_desktopOverride = ProgramState<ShortcutFolderTestHooks>().desktopOverride;
QString& g_applicationsOverride = ProgramState<ShortcutFolderTestHooks>().applicationsOverride;

// A value of a desktop entry: the escapes of the entry format.
QString EscapeValue(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

// The program's path as one quoted argument of the Exec key: inside the
// quotes `"`, `` ` ``, `$` and `\` are escaped with a backslash, and "%"
// (a field code) is doubled.
QString QuoteExecArgument(const QString& path)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
}

QString PlaceFolder(ShortcutPlace place)
{
    if (place == ShortcutPlace::Desktop)
        return !g_desktopOverride.isEmpty() ? g_desktopOverride
                                            : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !g_applicationsOverride.isEmpty() ? g_applicationsOverride
                                             : QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}
}  // namespace

QString DesktopEntryText(const QString& displayName, const QString& target)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=") + EscapeValue(displayName)
        + QStringLiteral("\nExec=") + EscapeValue(QuoteExecArgument(target)) + QStringLiteral("\nPath=")
        + EscapeValue(QFileInfo(target).absolutePath()) + QStringLiteral("\nTerminal=false\n");
}

void CreateShellLink(ShortcutPlace place, const QString& displayName, const QString& target)
{
    const QString folder = PlaceFolder(place);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        Raise(errPathFileAccess);
    // The name becomes a file name: nothing in it may leave the folder.
    if (!IsSafeFileName(displayName))
        Raise(errBadFileName);
    const QByteArray text = DesktopEntryText(displayName, target).toUtf8();
    const QString path = QDir(folder).filePath(displayName + QStringLiteral(".desktop"));
    WriteAllBytes(path, text);
    // Desktops start only entries that may be run.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

void RemoveStaleShortcutFiles(const QStringList& displayNames, qint64 olderThanSeconds)
{
    const auto ours = [&](const QString& name) {
        QString target;
        return IsTemporaryFileName(name, &target) && target.endsWith(QStringLiteral(".desktop"))
               && displayNames.contains(target.chopped(8));
    };
    for (const ShortcutPlace place : {ShortcutPlace::Desktop, ShortcutPlace::Applications})
        RemoveStaleFiles(PlaceFolder(place), ours, olderThanSeconds);
}

void SetShortcutFoldersForTesting(const QString& desktop, const QString& applications)
{
    g_desktopOverride = desktop;
    g_applicationsOverride = applications;
}


}  // namespace vb
