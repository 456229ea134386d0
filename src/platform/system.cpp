/*
 * Answers program-wide requests through Qt: the executable's folder, whether another instance
 * runs, the host name, one turn of the event loop, clipboard text, and opening a document or
 * address. The values tests substitute, and the instance lock this run took, live in one
 * SystemState registered with the program-state reset and are reached through the references
 * below. Assigning that state its start values clears every override, recorder and failure flag,
 * and drops the lock. When a test hook is set, it is checked before the real service is asked.
 */
#include "platform/system.h"
#include "platform/program_state.h"

#include "platform/ansi.h"
#include "platform/form.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLockFile>
#include <QMimeData>
#include <QStringDecoder>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

namespace vb {
namespace {
// The program folder, shell and single-instance lock of this run, with the
// tests' stand-ins for them, put back by the reset.
struct SystemState {
    QString appPathOverride;
    TestHook<void(const QString&)> shellRecorder;
    bool shellFails = false;
    // The lock is held for the rest of the run once PrevInstance wins it. Destroying it at the
    // reset lets go of the lock, because QLockFile unlocks on destruction.
    std::unique_ptr<QLockFile> instanceLock;
    bool operator==(const SystemState&) const = default;
};
SystemState& TheSystemState() { return ProgramState<SystemState>(); }
QString& g_appPathOverride = TheSystemState().appPathOverride;
TestHook<void(const QString&)>& g_shellRecorder = TheSystemState().shellRecorder;
bool& g_shellFails = TheSystemState().shellFails;
std::unique_ptr<QLockFile>& g_instanceLock = TheSystemState().instanceLock;
}  // namespace

QString AppPath()
{
    if (!g_appPathOverride.isEmpty())
        return g_appPathOverride;
    return QCoreApplication::applicationDirPath();
}

void SetAppPathForTesting(const QString& path) { g_appPathOverride = path; }


bool PrevInstance(const QString& programKey)
{
    // This process already holds the lock, so no other instance can hold it; later calls never try
    // again.
    if (g_instanceLock)
        return false;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(dir + QLatin1Char('/') + programKey + QStringLiteral(".instance.lock"));
    lock->setStaleLockTime(0);  // a lock is stale only when its process is gone
    // A zero timeout tries once and returns at once: a live holder means another instance is
    // running.
    if (!lock->tryLock(0))
        return true;
    g_instanceLock = std::move(lock);
    return false;
}

QString ComputerName() { return QSysInfo::machineHostName(); }

void DoEvents()
{
    NestedEventTurns turning;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace Clipboard {
QString GetText() { return QGuiApplication::clipboard()->text(); }
QString GetTextCrLf()
{
    QString text = GetText();
    // The order matters. CR LF is folded to LF first, because otherwise the lone-CR step would
    // turn it into two line ends; only then does every LF become CR LF. Example: "a\r\nb\rc"
    // becomes "a\nb\nc", then "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}
QString GetListText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    // The raw bytes are read so their encoding can be chosen here; when the clipboard offers none,
    // Qt's own decoded text is used.
    QByteArray bytes = data->data(QStringLiteral("text/plain"));
    QString text;
    if (bytes.isEmpty()) {
        text = data->text();
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        // Any invalid UTF-8 sequence sends the whole text to the Windows-1252 reading instead.
        if (utf8.hasError())
            text = FromAnsi(bytes);
    }
    // A mark can also arrive already decoded, either from Qt's text or from the decode above.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
void SetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void Clear() { QGuiApplication::clipboard()->clear(); }
}  // namespace Clipboard

bool ShellOpen(const QString& target)
{
    // A recorder takes every request in place of the desktop; the failure flag then only decides
    // the answer.
    if (g_shellRecorder) {
        g_shellRecorder(target);
        return !g_shellFails;
    }
    if (g_shellFails)
        return false;
    // Anything containing a scheme separator is opened as an address; everything else is opened as
    // a local file path.
    if (target.contains(QStringLiteral("://")))
        return QDesktopServices::openUrl(QUrl(target));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

void SetShellFailureForTesting(bool fails) { g_shellFails = fails; }

void SetShellRecorderForTesting(std::function<void(const QString&)> recorder) { g_shellRecorder = std::move(recorder); }


}  // namespace vb
