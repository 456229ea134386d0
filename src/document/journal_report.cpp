#include "document/journal_report.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/vbdates.h"
#include "shared/error_report.h"

namespace {
// How many descriptions the box shows: a shared folder may hold thousands of
// journals that do not fit, and the box must still fit a small screen with
// its OK button on it.
constexpr qsizetype kShownInTheBox = 3;
const QString kCrLf = QStringLiteral("\r\n");

// One entry of "Error.log" for each description, as a path/file access error
// in `procedure`, all with the same date and time. Thousands of entries are
// put together in one piece of memory and appended at once.
void LogSetAsideJournals(const QStringList& descriptions, const QString& procedure)
{
    const QString head =
        ErrorLogEntryHead(vb::FormatDate(vb::Now(), QStringLiteral("General Date")), procedure, vb::errPathFileAccess);
    qsizetype size = 0;
    for (const QString& description : descriptions) size += head.size() + description.size() + kErrorLogEntryEnd.size();
    QString log;
    log.reserve(size);
    for (const QString& description : descriptions) {
        log.append(head);
        const qsizetype from = log.size();
        log.append(description);
        // A journal's name comes from a shared folder and may hold a line
        // break, which would split its entry: there it is a blank.
        BlankLineBreaks(log, from);
        log.append(kErrorLogEntryEnd);
    }
    AppendErrorLog(log);
}
}  // namespace

void ReportSetAsideJournals(const QStringList& descriptions, const QString& procedure)
{
    if (descriptions.isEmpty()) return;
    QStringList all = descriptions;
    all.removeDuplicates();
    QString text = all.mid(0, kShownInTheBox).join(kCrLf + kCrLf);
    if (all.size() > kShownInTheBox)
        text += kCrLf + kCrLf + QStringLiteral("And %1 more, all of them listed in Error.log.").arg(all.size() - kShownInTheBox);
    // The whole list is kept where it can be read at leisure.
    LogSetAsideJournals(all, procedure);
    vb::MsgBox(text, vb::vbOKOnly, QStringLiteral("Save Journal Not Followed"));
}
