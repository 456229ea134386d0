#include "addressbook/address_store.h"

#include <algorithm>

#include "addressbook/address_state.h"
#include "addressbook/address_view.h"
#include "addressbook/batch_end.h"
#include "addressbook/batch_state.h"
#include "addressbook/name_list.h"
#include "addressbook/record_checks.h"
#include "document/page_guides.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/units.h"
#include "platform/vbstrings.h"
#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "storage/address_book_file.h"
#include "storage/preferences.h"

namespace {

constexpr long kWhite = 0xFFFFFF;
constexpr long kCyan = 0xFFFF00;
constexpr long kRed = 0xFF;

const QString kPersonalCaptions[kAddressFieldCount] = {
    QStringLiteral("Name (First Name First)"), QStringLiteral("Address 1"), QStringLiteral("Address 2"),
    QStringLiteral("City, State Zip"), QStringLiteral("Home Phone"), QStringLiteral("Work Phone"),
    QStringLiteral("Cell Phone"), QStringLiteral("Event Date"), QStringLiteral("Other Contact"),
    QStringLiteral("Email"), QStringLiteral("Notes")};
const QString kBusinessCaptions[kAddressFieldCount] = {
    QStringLiteral("Name"), QStringLiteral("Address 1"), QStringLiteral("Address 2"),
    QStringLiteral("City, State Zip"), QStringLiteral("Phone"), QStringLiteral("Fax"),
    QStringLiteral("Cell Phone"), QStringLiteral("Event Date"), QStringLiteral("Contact"),
    QStringLiteral("Email"), QStringLiteral("Notes")};

// Where the record holding exactly `bytes` lies in the book as read now. A
// record only moves towards the start (another computer deleted one before
// it), so the search goes down from where it was written; when it is gone,
// the nearest record that exists is shown. A book that cannot be read for the
// search is reported: the record then shown is only the nearest one.
long WhereRecordLies(const QByteArray& bytes, long written)
{
    const long start = std::min(written, gRecordCount);
    QByteArray book;
    RunReported(QStringLiteral("SaveCurrentRecord"),
                [&] { book = vb::ReadAllBytes(AddressBookPath(gAddressBookFile)); });
    for (long n = start; n >= 1; --n)
        if (book.mid(qsizetype(n - 1) * kAddressRecordLength, kAddressRecordLength) == bytes)
            return n;
    return std::max(start, 1L);
}

// Paints a control only when its colour changes: a repaint of every box on
// every keystroke is what the user would feel.
void Paint(vb::Control& c, long colour)
{
    if (c.BackColor() != colour)
        c.SetBackColor(colour);
}

void CreateBookFile(const QString& file, bool& ready, const QString& message)
{
    vb::TryCatch(
        [&] {
            const QString path = AddressBookPath(file);
            if (FileExists(AddressBookFolder(), file))
                vb::ClearAttributes(path);
            else
                CreateAddressBook(path);
            ready = true;
        },
        [&] {
            ready = false;
            vb::MsgBox(message + QStringLiteral("\r\nError Number: ") + QString::number(vb::Err().Number) +
                       QStringLiteral("\r\nError Description: ") + vb::Err().Description);
        });
}

void OpenBook(bool business)
{
    if (!SettleChangedRecord())
        return;
    EndBatchLeavingItsBook(business ? kBusinessBookFile : kPersonalBookFile);
    // The book opened is the one of the proposals folder now.
    gAddressBookFolder = gProposalsFolder;
    if (business) {
        if (!gBusinessBookReady)
            CreateBusinessAddressFile();
    } else if (!gPersonalBookReady) {
        CreatePersonalAddressFile();
    }
    AddressView& w = TheAddressView();
    w.mnuFileOpenBusiness.SetEnabled(!business);
    w.mnuFileOpenClientele.SetEnabled(business);
    gAddressBookFile = business ? kBusinessBookFile : kPersonalBookFile;
    gAddressTempFile = business ? QStringLiteral("ComAdd.tmp") : QStringLiteral("PerAdd.tmp");
    SetRecordLabels();
    LoadAddressBook();
}

// Reads the open book again for another computer's changes. The record on
// view stays what it was: a new record is still saved as a new one.
void ReloadBook()
{
    const bool isNew = gNewRecord;
    const bool nameChanged = gNameChanged;
    LoadAddressBook();
    gNewRecord = isNew;
    gNameChanged = nameChanged;
}

// Reads the open book again when another computer changed it (its length
// or modification time) since it was read or written here.
void ReloadBookIfChangedElsewhere()
{
    if (vb::StampOf(AddressBookPath(gAddressBookFile)) != gAddressBookStamp)
        ReloadBook();
}

// The record on view is no longer in the book as it was shown: the command
// is refused, said so, and the book read anew. The boxes keep their text.
void RefuseChangedRecord(const QString& outcome)
{
    vb::MsgBox(QStringLiteral("This record was changed or removed on another computer since it was shown. ") + outcome +
                   QStringLiteral(" The address book has been reloaded: open the record again from the list to see it as it is now."),
               vb::vbOKOnly | vb::vbExclamation, QStringLiteral("Record Changed on Another Computer"));
    ReloadBook();
}

void ShowBook(bool business)
{
    OpenBook(business);
    gAddressBookOpen = true;
    AddressView& w = TheAddressView();
    const bool wasVisible = w.Visible();
    w.Show();
    if (!wasVisible)
        CenterForm(w);
}

}  // namespace

void SaveCurrentRecord()
{
    AddressView& w = TheAddressView();
    gRecordSaveRefused = false;
    if (!RecordFitsTheBook()) {
        gRecordSaveRefused = true;
        return;
    }
    for (int i = 0; i < kAddressFieldCount; ++i)
        gAddressRecord.fields[i] = w.txt(i).Text().left(AddressFieldWidth(i));
    if (vb::Trim(gAddressRecord.fields[kFieldName]).isEmpty()) {
        vb::MsgBox(QStringLiteral("Cannot save record... no name given."));
        gRecordSaveRefused = true;
        return;
    }
    const bool append = gNewRecord || gNameChanged;
    // A new record is counted and listed among what the book holds now.
    if (append)
        ReloadBookIfChangedElsewhere();
    AddressBookWrite done;
    const QString path = AddressBookPath(gAddressBookFile);
    const bool written = vb::TryCatch(
        [&] {
            if (FileExists(AddressBookFolder(), gAddressBookFile))
                vb::ClearAttributes(path);
            done = append ? AppendAddressRecord(path, gAddressRecord)
                          : ReplaceAddressRecord(path, gCurrentRecord, gShownRecord, gAddressRecord);
        },
        [] { ShowProgramError(QStringLiteral("SaveCurrentRecord")); });
    if (!written || done.outcome != AddressBookWrite::Written) {
        if (done.outcome == AddressBookWrite::Full)
            vb::MsgBox(QStringLiteral("This address book is full: it holds 32,767 records. The record was not saved."));
        else if (done.outcome == AddressBookWrite::ChangedElsewhere) {
            RefuseChangedRecord(QStringLiteral("Your changes were not saved."));
            // The typing stays on view to be copied, no longer marked as
            // changes of a record: opening the record again asks nothing.
            gFieldChanged.fill(false);
            ShowChangedFields();
        }
        gRecordSaveRefused = true;
        return;
    }
    // A record of the batch under way counts once it is stored, whichever
    // command stored it; stored, it is the book's record like any other.
    if (gBatchRecordOnView) {
        gBatchRecordOnView = false;
        ++gBatchSaved;
    }
    gFieldChanged.fill(false);
    ShowChangedFields();
    gNameChanged = false;
    gNewRecord = false;
    w.cmdSave.SetBackColor(vb::vbButtonFace);
    gCurrentRecord = static_cast<long>(done.number);
    // Only the saved record changed since the book was read: its entry is
    // added (a changed record keeps its name, so its entry stands) without
    // reading the whole book again. A book another computer wrote to in the
    // meantime is read anew.
    if (done.before == gAddressBookStamp && (!append || done.number == gRecordCount + 1)) {
        gAddressBookStamp = done.after;
        if (append) {
            gRecordCount = gCurrentRecord;
            AddNameListEntry(gCurrentRecord, EncodeAddressRecord(gAddressRecord));
        }
        ClearNameListSelection();
    } else {
        const QByteArray saved = EncodeAddressRecord(gAddressRecord);
        LoadAddressBook();
        gCurrentRecord = WhereRecordLies(saved, gCurrentRecord);
    }
    DisplayCurrentRecord();
}

void DisplayCurrentRecord()
{
    AddressView& w = TheAddressView();
    vb::TryCatch(
        [&] {
            if (gCurrentRecord < 1 || gCurrentRecord > gRecordCount)
                vb::Raise(vb::errBadRecordNumber);
            gShownRecord.clear();
            const QByteArray bytes = ReadAddressRecordBytes(AddressBookPath(gAddressBookFile), gCurrentRecord);
            gAddressRecord = DecodeAddressRecord(bytes);
            gShownRecord = bytes;
            // The boxes now show a record of the book, not the batch's.
            gBatchRecordOnView = false;
            gDisplayingRecord = true;
            for (int i = 0; i < kAddressFieldCount; ++i) {
                w.txt(i).SetText(vb::Trim(gAddressRecord.fields[i]));
                // A box whose text was already the same raised no change.
                gFieldBaseline[i] = w.txt(i).Text();
            }
            gDisplayingRecord = false;
            w.SetCaption(gAddressCaptionPrefix + w.txt(0).Text() + QStringLiteral("/Record ") +
                         QString::number(gCurrentRecord) + QStringLiteral(" of ") + QString::number(gRecordCount) +
                         QStringLiteral(" Displayed"));
            if (!IsBusinessBook() && !w.txt(0).Text().isEmpty()) {
                w.mnuOptMerge.SetEnabled(true);
                w.mnuOptMergeExit.SetEnabled(true);
            }
            w.mnuFileDelete.SetEnabled(true);
        },
        [] {
            gDisplayingRecord = false;
            vb::MsgBox(QString::number(vb::Err().Number) + QStringLiteral(": ") + vb::Err().Description);
        });
}

void BeginNewRecord()
{
    AddressView& w = TheAddressView();
    if (!SettleChangedRecord())
        return;
    if (gAddressBookFile == kBusinessBookFile)
        gAddressCaptionPrefix = QStringLiteral(" Company Address Book/");
    else if (gAddressBookFile == kPersonalBookFile)
        gAddressCaptionPrefix = QStringLiteral(" Personal Address Book/");
    gNewRecord = true;
    w.mnuFileDelete.SetEnabled(false);
    ClearRecord();
    w.SetCaption(gAddressCaptionPrefix + QStringLiteral("Beginning New Record: ") + QString::number(gRecordCount) +
                 (gRecordCount == 1 ? QStringLiteral(" Record Exists") : QStringLiteral(" Records Exist")));
    // Only the focus: a window that cannot give it to the name box yet loses nothing.
    if (w.Visible() && w.txt(0).Visible() && w.txt(0).Enabled())
        vb::Try([&] { w.txt(0).SetFocus(); });
}

void DecrementRecordCount()
{
    --gRecordCount;
    if (gCurrentRecord > gRecordCount)
        gCurrentRecord = gRecordCount;
}

void ShowChangedFields()
{
    AddressView& w = TheAddressView();
    gRecordChanged = false;
    for (bool changed : gFieldChanged)
        gRecordChanged = gRecordChanged || changed;
    gNameChanged = gFieldChanged[0];
    if (gRecordChanged) {
        Paint(w.cmdSave, kCyan);
    } else {
        Paint(w.cmdSave, vb::vbButtonFace);
        for (int i = 0; i < kAddressFieldCount; ++i) {
            gFieldBaseline[i] = w.txt(i).Text();
            Paint(w.txt(i), kWhite);
        }
    }
    for (int i = 0; i < kAddressFieldCount; ++i) {
        vb::TextBox& box = w.txt(i);
        if (!gFieldChanged[i]) {
            Paint(box, kWhite);
            continue;
        }
        const int maximum = box.Tag().toInt();
        if (box.Text().size() > maximum) {
            Paint(box, kRed);
            box.SetToolTipText(QStringLiteral("Maximum characters for this field = ") + QString::number(maximum) +
                               QStringLiteral(". Please adjust."));
        } else {
            Paint(box, kCyan);
            box.SetToolTipText(QStringLiteral("Text in this field has been Changed"));
        }
    }
}

void SetRecordLabels()
{
    const QString* captions = nullptr;
    if (gAddressBookFile == kPersonalBookFile)
        captions = kPersonalCaptions;
    else if (gAddressBookFile == kBusinessBookFile)
        captions = kBusinessCaptions;
    else
        return;
    AddressView& w = TheAddressView();
    for (int i : {0, 4, 5, 6, 7, 8, 9, 10})
        w.lblInfo(i).SetCaption(captions[i]);
}

void CreatePersonalAddressFile()
{
    CreateBookFile(kPersonalBookFile, gPersonalBookReady, QStringLiteral("Unable to Create Personal Address File. "));
}

void CreateBusinessAddressFile()
{
    CreateBookFile(kBusinessBookFile, gBusinessBookReady, QStringLiteral("Unable to Create Company Address File. "));
}

void OpenPersonalAddressBook() { OpenBook(false); }
void OpenBusinessAddressBook() { OpenBook(true); }

void LoadAddressBook()
{
    TheAddressView().lstNames.Clear();
    gAddressRecordLength = kAddressRecordLength;
    gRecordCount = 0;
    gAddressBookStamp = vb::FileStamp{};
    // The stamp is taken before the names are read: a change made after it
    // shows as a change the next time it is compared.
    RunReported(QStringLiteral("LoadAddressBook"), [] {
        if (FileExists(AddressBookFolder(), gAddressBookFile)) {
            const QString path = AddressBookPath(gAddressBookFile);
            gAddressBookStamp = vb::StampOf(path);
            gRecordCount = static_cast<long>(AddressRecordCount(vb::FileLen(path)));
        }
    });
    gNewRecord = false;
    gNameChanged = false;
    LoadNameList();
}

void ClearRecord()
{
    AddressView& w = TheAddressView();
    gSuppressFieldEvents = true;
    for (int i = 0; i < kAddressFieldCount; ++i)
        w.txt(i).SetText(QString());
    gFieldChanged.fill(false);
    ShowChangedFields();
    gAddressRecord = AddressRecord{};
    gShownRecord.clear();
    gBatchRecordOnView = false;
    gSuppressFieldEvents = false;
}

void DeleteCurrentRecord()
{
    AddressView& w = TheAddressView();
    if (vb::MsgBox(QStringLiteral("Delete this record?"), vb::vbYesNo) != vb::vbYes) {
        // Only the focus goes back to the box it came from; nothing else rides on it.
        vb::Try([&] { w.txt(gLastField).SetFocus(); });
        return;
    }
    ReloadBookIfChangedElsewhere();
    AddressBookWrite done;
    const bool deleted = vb::TryCatch(
        [&] {
            done = DeleteAddressRecord(AddressBookPath(gAddressBookFile), AddressBookPath(gAddressTempFile),
                                       gCurrentRecord, gShownRecord);
        },
        [] {
            // The book is as it was: the record is there, it could not be removed.
            if (vb::Err().Number == vb::errFileNotFound) {
                vb::MsgBox(QStringLiteral("Record doesn't exist."));
                return;
            }
            vb::MsgBox(QStringLiteral("The record could not be deleted.\r\nError Number: ") +
                       QString::number(vb::Err().Number) + QStringLiteral("\r\nError Description: ") +
                       vb::Err().Description);
        });
    if (!deleted)
        return;
    if (done.outcome == AddressBookWrite::ChangedElsewhere) {
        RefuseChangedRecord(QStringLiteral("It was not deleted."));
        return;
    }
    gAddressBookStamp = done.after;
    vb::TryCatch(
        [&] {
            DecrementRecordCount();
            // Records another computer added in the meantime count too.
            gRecordCount = static_cast<long>(AddressRecordCount(std::max<qint64>(done.after.size, 0)));
            w.lstNames.SetVisible(false);
            // The list is built from the book as the delete left it, with
            // whatever another computer added in the meantime.
            LoadNameList();
            if (gCurrentRecord > gRecordCount)
                gCurrentRecord = gRecordCount;
            // The deleted record's boxes (and any edit of them) are gone.
            ClearRecord();
            const int b = gLastListIndex;
            const int c = w.lstNames.ListCount();
            int pick = -1;
            if (b < c - 1)
                pick = b;
            else if (b > 0)
                pick = b - 1;
            if (pick >= 0 && pick < c) {
                w.lstNames.SetListIndex(pick);
                w.lstNames.SetTopIndex(pick);
            }
            w.lstNames.SetVisible(true);
            if (gRecordCount > 0)
                DisplayCurrentRecord();
        },
        [&] {
            w.lstNames.SetVisible(true);
            ShowProgramError(QStringLiteral("DeleteCurrentRecord"));
        });
}

void PromptToSave()
{
    const int answer = vb::MsgBox(QStringLiteral("The current Record has been changed. Do you want to save the changes?"),
                                  vb::vbYesNoCancel, QStringLiteral("Record Has Changed"));
    if (answer == vb::vbYes) {
        gRecordSaveCancelled = false;
        SaveCurrentRecord();
        // A save that stored nothing keeps the edits: the caller must not go
        // on and replace them.
        if (gRecordSaveRefused)
            gRecordSaveCancelled = true;
    } else if (answer == vb::vbNo) {
        gRecordSaveCancelled = false;
        gFieldChanged.fill(false);
        ShowChangedFields();
    } else {
        gRecordSaveCancelled = true;
    }
}

bool SettleChangedRecord()
{
    if (!gRecordChanged)
        return true;
    PromptToSave();
    if (gRecordSaveCancelled) {
        gRecordSaveCancelled = false;
        return false;
    }
    return true;
}

void ShowPersonalAddressBook() { ShowBook(false); }
void ShowBusinessAddressBook() { ShowBook(true); }

void SetAddressBookLayout()
{
    AddressView& w = TheAddressView();
    w.SetWidth(7575);
    w.SetHeight(7650);
    w.txt(6).SetWidth(1815);
    for (int i : {7, 10}) {
        w.txt(i).SetVisible(true);
        w.lblInfo(i).SetVisible(true);
    }
    w.lblInfo(11).SetVisible(true);
    w.cmdExit.SetTop(6540);
    w.cmdSave.SetTop(6540);
}
