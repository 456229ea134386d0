#include "document/journal_report.h"

#include "platform/dialogs.h"

void ReportSetAsideJournals(const QStringList& descriptions)
{
    if (descriptions.isEmpty()) return;
    vb::MsgBox(descriptions.join(QStringLiteral("\r\n\r\n")), vb::vbOKOnly, QStringLiteral("Save Journal Not Followed"));
}
