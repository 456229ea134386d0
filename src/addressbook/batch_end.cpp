/*
 * Closes an import batch: EndBatch can first report how many records were saved and how many were
 * not, then hides the batch bar and clears the batch's flags and record numbers through
 * ForgetBatch. EndBatchLeavingItsBook does this when the window is about to move to another book.
 */
#include "addressbook/batch_end.h"

#include <algorithm>

#include "addressbook/address_view.h"
#include "addressbook/batch_state.h"
#include "platform/dialogs.h"

namespace {
void ShowBatchFinished()
{
    // Clamped at zero; for example, a batch of 5 with 3 saved reports 2 not saved.
    const long notSaved = std::max(0L, gBatchSize - gBatchSaved);
    vb::MsgBox(QStringLiteral("Batch Process Finished.\r\n") + QString::number(gBatchSaved) +
               (gBatchSaved == 1 ? QStringLiteral(" record saved, ") : QStringLiteral(" records saved, ")) +
               QString::number(notSaved) + QStringLiteral(" not saved."));
}
}  // namespace

void ForgetBatch()
{
    gBatchUnderWay = false;
    gBatchRecordOnView = false;
    gBatchIndex = 0;
    gBatchLast = 0;
}

void EndBatch(bool tellCount)
{
    if (tellCount)
        ShowBatchFinished();
    TheAddressView().picBatchProcess.SetVisible(false);
    ForgetBatch();
}

void EndBatchLeavingItsBook(const QString& book)
{
    // Nothing ends when no batch is under way or when `book` is the batch's own book.
    if (!gBatchUnderWay || book == gBatchBookFile)
        return;
    EndBatch(true);
    gCSVImportMode = false;
}
