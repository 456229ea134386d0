#include "shared/error_report.h"

#include "shared/core_state.h"
#include "shared/file_helpers.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/vbdates.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

void ShowProgramError(const QString& name)
{
    const vb::ErrObject& err = vb::Err();
    const QString text = ErrorLogEntryHead(vb::FormatDate(vb::Now(), QStringLiteral("General Date")), name, err.Number)
                         + err.Description + kErrorLogEntryEnd;
    vb::MsgBox(text, vb::vbOKOnly | vb::vbApplicationModal, QStringLiteral("Program Error"));
    // The user sees the box before anything reaches the log.
    AppendErrorLog(text);
}

void BlankLineBreaks(QString& text, qsizetype from)
{
    QChar* const chars = text.data();
    for (qsizetype i = from; i < text.size(); ++i)
        if (chars[i] == u'\n' || chars[i] == u'\r') chars[i] = u' ';
}

QString ErrorLogEntryHead(const QString& when, const QString& name, int number)
{
    // A procedure's name may hold a file's (an open's "<file>:OpenEventFile"),
    // and a file name from a shared folder may hold a line break.
    QString oneLine = name;
    BlankLineBreaks(oneLine);
    return when + kCrLf + QStringLiteral("An error occurred in ") + oneLine + QStringLiteral(".") + kCrLf
           + QStringLiteral("Error Number: ") + QString::number(number) + kCrLf + QStringLiteral("Error Description: ");
}

void AppendErrorLog(const QString& text)
{
    // Before start-up has set the program folder there is no log to write to.
    if (gProgramFolder.isEmpty())
        return;
    const QString path = gProgramFolder + QStringLiteral("Error.log");
    // Each step is tried on its own; a failing step is skipped. A read-only log
    // is made writable first. The append never truncates: a write that fails
    // leaves the log as it was.
    vb::Try([&] {
        if (FileExists(gProgramFolder, QStringLiteral("Error.log")))
            vb::ClearAttributes(path);
    });
    vb::Try([&] { vb::AppendBytes(path, vb::ToAnsi(text)); });
}

bool RunReported(const QString& name, const std::function<void()>& body)
{
    return vb::TryCatch(body, [&] { ShowProgramError(name); });
}

namespace {

// A lock file that stays after a write keeps every other computer from the
// file it guards: the user is told which one to delete. The error being
// handled meanwhile, if any, is left as it was.
void ReportLockLeft(const QString& lockPath)
{
    const vb::ErrObject handled = vb::Err();
    const QString lockName = lockPath.mid(lockPath.lastIndexOf(u'/') + 1);
    const QString fileName = lockName.mid(1, lockName.size() - 6);
    RunReported(QStringLiteral("FileLock"), [&] {
        vb::Raise(vb::errPathFileAccess, QStringLiteral("The lock file ") + lockName
                                             + QStringLiteral(" could not be removed. Until it is deleted, other "
                                                              "computers may find ")
                                             + fileName + QStringLiteral(" in use."));
    });
    vb::Err() = handled;
}

}  // namespace

void InstallLockLeftReport() { vb::SetLockLeftReporter(&ReportLockLeft); }
