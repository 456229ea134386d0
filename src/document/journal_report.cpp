#include "document/journal_report.h"

#include "platform/dialogs.h"
#include "platform/vbdates.h"
#include "shared/error_report.h"

namespace {
// How many descriptions the box shows: a shared folder may hold thousands of
// journals that do not fit, and the box must still fit a small screen with
// its OK button on it.
constexpr qsizetype kShownInTheBox = 3;
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

void ReportSetAsideJournals(const QStringList& descriptions)
{
    if (descriptions.isEmpty()) return;
    QStringList all = descriptions;
    all.removeDuplicates();
    QString text = all.mid(0, kShownInTheBox).join(kCrLf + kCrLf);
    if (all.size() > kShownInTheBox)
        text += kCrLf + kCrLf + QStringLiteral("And %1 more, all of them listed in Error.log.").arg(all.size() - kShownInTheBox);
    // The whole list is kept where it can be read at leisure; thousands of
    // lines are put together in one piece of memory.
    QString log = vb::FormatDate(vb::Now(), QStringLiteral("General Date")) + kCrLf;
    qsizetype size = log.size() + kCrLf.size();
    for (const QString& description : all) size += description.size() + kCrLf.size();
    log.reserve(size);
    for (const QString& description : all) log.append(description).append(kCrLf);
    log.append(kCrLf);
    AppendErrorLog(log);
    vb::MsgBox(text, vb::vbOKOnly, QStringLiteral("Save Journal Not Followed"));
}
