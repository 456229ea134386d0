/*
 * Opens records of the open address book, either from a click in the name list or from a text
 * search. Both paths set gCurrentRecord and call DisplayCurrentRecord. ActivateCurrentRecord
 * ignores the selections that name_list makes quietly and asks about a changed record first. On
 * Cancel it moves the selection back with gRestoringSelection set, so the click this raises only
 * restores the focus and caret. FindRecord keeps its place in gFindNext between calls, so Find
 * Again resumes after the last hit.
 */
#include "addressbook/record_open.h"

#include "addressbook/address_state.h"
#include "addressbook/address_store.h"
#include "addressbook/address_view.h"
#include "addressbook/book_search.h"
#include "addressbook/name_list.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "shared/error_report.h"
#include "storage/address_book_file.h"

void ActivateCurrentRecord()
{
    // SelectListEntryOf and ClearNameListSelection raise a click too, and returning here keeps
    // them from reopening a record or asking about a save.
    if (NameListSelectingQuietly())
        return;
    AddressView& w = TheAddressView();
    if (gRestoringSelection) {
        gRestoringSelection = false;
        // Passed over: only the focus and caret go back, and a box that
        // cannot take them (hidden in the company role) loses nothing.
        vb::Try([&] {
            w.txt(gLastField).SetFocus();
            w.txt(gLastField).SetSelStart(gLastCaret);
        });
        return;
    }
    vb::TryCatch(
        [&] {
            const int clicked = w.lstNames.ListIndex();
            if (clicked < 0)
                return;
            // The record number is read before the save question, because a save can rebuild the
            // list and change what stands at this index.
            const long record = w.lstNames.ItemData(clicked);
            if (gRecordChanged) {
                PromptToSave();
                if (gRecordSaveCancelled) {
                    gRecordSaveCancelled = false;
                    // If Cancel is pressed on the entry already shown, nothing needs to move back.
                    if (clicked == gLastListIndex)
                        return;
                    gRestoringSelection = true;
                    w.lstNames.SetListIndex(gLastListIndex);
                    return;
                }
            }
            // A save in the question rebuilt the list: the clicked record's
            // entry is found again by its record number.
            if (w.lstNames.ListIndex() != clicked || w.lstNames.ItemData(clicked) != record)
                SelectListEntryOf(record);
            else
                gLastListIndex = clicked;
            gCurrentRecord = record;
            DisplayCurrentRecord();
            gNewRecord = false;
        },
        [] { ShowProgramError(QStringLiteral("ActivateCurrentRecord")); });
}

void FindRecord()
{
    if (gRecordCount == 0) {
        vb::MsgBox(QStringLiteral("There's no records to search."));
        return;
    }
    AddressView& w = TheAddressView();
    if (!gFindAgain) {
        const QString answer = vb::InputBox(QStringLiteral("Search for:"), QStringLiteral("Search"));
        ResetSearch();
        if (answer.trimmed().isEmpty()) {
            vb::MsgBox(QStringLiteral("Search cancelled."));
            return;
        }
        gFindText = UpperSameLength(answer);
        w.mnuEditFindAgain.SetEnabled(true);
    } else {
        // Find Again first clears the highlights left by the previous hit.
        for (int i = 0; i < kAddressFieldCount; ++i)
            w.txt(i).SetSelLength(0);
    }
    // After a hit on the last record, gFindNext equals gRecordCount, so no record is left to
    // search.
    if (gFindNext >= gRecordCount) {
        vb::MsgBox(QStringLiteral("No more occurrances."));
        ResetSearch();
        return;
    }
    vb::TryCatch(
        [&] {
            // The upper-cased book is read once and reused by later searches until gFindLoaded is
            // cleared.
            if (!gFindLoaded) {
                RefreshUpperBook(vb::ReadAllBytes(AddressBookPath(gAddressBookFile)));
                gFindLoaded = true;
            }
            const long hit = RecordHolding(gFindText, gFindNext, gRecordCount);
            if (hit < 0) {
                vb::MsgBox(QStringLiteral("No more occurrances."));
                ResetSearch();
                return;
            }
            gFindNext = hit + 1;
            // hit is counted from 0 and record numbers from 1: a hit of 0 shows record 1, and the
            // next search starts after it.
            gCurrentRecord = gFindNext;
            DisplayCurrentRecord();
            for (int i = 0; i < kAddressFieldCount; ++i) {
                // Each box is upper-cased the same way as gFindText, keeping its length, so the
                // found index is a valid caret position in the box's own text.
                const qsizetype at = UpperSameLength(w.txt(i).Text()).indexOf(gFindText);
                if (at >= 0) {
                    w.txt(i).SetSelStart(static_cast<int>(at));
                    w.txt(i).SetSelLength(static_cast<int>(gFindText.size()));
                }
            }
        },
        [] { ShowProgramError(QStringLiteral("FindRecord")); });
}
