// The address window's import panel and batch bar: choosing the categories
// and the type of list, then saving or skipping the batch's records one by
// one through the record view.

#include "addressbook/address_state.h"
#include "addressbook/address_store.h"
#include "addressbook/batch_end.h"
#include "addressbook/batch_import.h"
#include "addressbook/csv_import.h"
#include "addressbook/frmAddress.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "platform/vbstrings.h"
#include "shared/core_state.h"
#include "shared/desktop_open.h"
#include "shared/file_helpers.h"

namespace {

constexpr long kCyan = 0xFFFF00;
constexpr long kGrey = 0xC0C0C0;
const QString kCrLf = QStringLiteral("\r\n");

const char* const kPersonalCategories[kCategoryCount] = {
    "Name", "Address 1", "Address 2", "City, State Zip", "Home Phone", "Work Phone", "Cell Phone",
    "Other Contact Person", "Email Address"};
const char* const kBusinessCategories[kCategoryCount] = {
    "Company Name", "Address 1", "Address 2", "City, State Zip", "Company Phone", "Company Fax", "Cell Phone",
    "Contact Person", "Email Address"};

const QString kInstructions = QStringLiteral(
    "Select the appropriate categories from the list below on the left, then click the type of Batch Record List "
    "that was copied to memory (a sample of the list format types is displayed in the Sample List Area). Your "
    "Batch List must be in similar order as shown... Name first, Email last (if used). Finally, click Begin Batch "
    "Process Now to begin the process. You can quit at any time by pressing End Batch Process.");

}  // namespace

void frmAddress::DesignImportPanel()
{
    picImport.Move(120, 60, 7275, 5415);
    picImport.SetVisible(false);
    lblMain.SetContainer(&picImport);
    lblMain.Move(180, 120, 6495, 1095);
    lblMain.SetBorderStyle(1);
    lblMain.SetWordWrap(true);
    lblMain.SetBackStyle(0);
    cmdHelp.SetContainer(&picImport);
    cmdHelp.Move(5580, 1260, 1095, 255);
    cmdHelp.SetCaption(QStringLiteral("Need Help?"));
    lblCat.SetContainer(&picImport);
    lblCat.Move(180, 1320, 2655, 915);
    lblCat.SetAlignment(2);
    lblCat.SetWordWrap(true);
    lblCat.SetBackStyle(0);
    lblCat.SetCaption(QStringLiteral("Select/De-select categories below that apply. Selected categories appear as cyan "
                                     "(blue) in color. \"Name\" is mandatory."));
    picFormat.SetContainer(&picImport);
    picFormat.Move(180, 2280, 2655, 2955);
    picFormat.SetBorderStyle(0);
    lblFormat.Design().SetContainer(&picFormat);
    lblFormat.Design().Move(60, 120, 2475, 255);
    lblFormat.Design().SetBackColor(kGrey);
    framList.SetContainer(&picImport);
    framList.Move(2940, 1440, 3735, 1275);
    framList.SetCaption(QStringLiteral("Select Type of List Below"));
    optList.Design().SetContainer(&framList);
    optList.Design().Move(180, 240, 3195, 255);
    lblSample.SetContainer(&picImport);
    lblSample.Move(2940, 2820, 2775, 255);
    lblSample.SetCaption(QStringLiteral("Sample List Type Shown Below"));
    cmdRefresh.SetContainer(&picImport);
    cmdRefresh.Move(5520, 2820, 1155, 255);
    cmdRefresh.SetCaption(QStringLiteral("Refresh"));
    txtSample.SetContainer(&picImport);
    txtSample.Move(2940, 3120, 3735, 1815);
    txtSample.SetMultiLine(true);
    cmdOK.SetContainer(&picImport);
    cmdOK.Move(2940, 4980, 2175, 255);
    cmdOK.SetCaption(QStringLiteral("Begin Batch Process Now"));
    cmdCancel.SetContainer(&picImport);
    cmdCancel.Move(5220, 4980, 1455, 255);
    cmdCancel.SetCaption(QStringLiteral("Cancel/Exit"));
    imgExit.SetContainer(&picImport);
    imgExit.Move(6840, 60, 240, 240);
    imgExit.SetCaption(QStringLiteral("X"));
    imgExit.SetAlignment(2);
    imgExit.SetToolTipText(QStringLiteral("Click to Exit"));

    picBatchProcess.Move(120, 6480, 5115, 435);
    picBatchProcess.SetVisible(false);
    cmdSaveBatchRecord.SetContainer(&picBatchProcess);
    cmdSaveBatchRecord.Move(60, 60, 1575, 255);
    cmdSaveBatchRecord.SetCaption(QStringLiteral("Save This Record"));
    cmdSkipBatchRecord.SetContainer(&picBatchProcess);
    cmdSkipBatchRecord.Move(1740, 60, 1575, 255);
    cmdSkipBatchRecord.SetCaption(QStringLiteral("Skip This Record"));
    cmdEndBatch.SetContainer(&picBatchProcess);
    cmdEndBatch.Move(3420, 60, 1575, 255);
    cmdEndBatch.SetCaption(QStringLiteral("End Batch Process"));

    lblFormat.Design().Events.Click = [this](int i) { lblFormat_Click(i); };
    optList.Design().Events.Click = [this](int i) { optList_Click(i); };
    cmdRefresh.Events.Click = [this](int) { cmdRefresh_Click(); };
    cmdHelp.Events.Click = [this](int) { cmdHelp_Click(); };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
    cmdCancel.Events.Click = [this](int) { cmdCancel_Click(); };
    imgExit.Events.Click = [this](int) { imgExit_Click(); };
    cmdSaveBatchRecord.Events.Click = [this](int) { cmdSaveBatchRecord_Click(); };
    cmdSkipBatchRecord.Events.Click = [this](int) { cmdSkipBatchRecord_Click(); };
    cmdEndBatch.Events.Click = [this](int) { cmdEndBatch_Click(); };
}

void frmAddress::ShowPanel(vb::Control& panel)
{
    panel.SetVisible(true);
    panel.ZOrder(0);
    // The panel's own controls (and theirs) come up with it.
    for (vb::Control* c : Controls()) {
        for (vb::Control* up = c->Container(); up; up = up->Container()) {
            if (up == &panel) {
                if (c->Visible())
                    c->SetVisible(true);
                break;
            }
        }
    }
}

void frmAddress::ShowRecordView(bool show)
{
    for (int i = 0; i < kAddressBoxCount; ++i)
        txt(i).SetVisible(show);
    cmdSave.SetVisible(show);
    cmdExit.SetVisible(show);
    for (vb::Menu* m : {&mnuFile, &mnuEdit, &mnuOptions, &mnuTools})
        m->SetEnabled(show);
    lstNames.SetVisible(show);
    if (show)
        picImport.SetVisible(false);
    else
        ShowPanel(picImport);
}

void frmAddress::mnuToolsImportBatch_Click()
{
    QString type = gAddressBookFile == kPersonalBookFile ? QStringLiteral("Personal") : QStringLiteral("Business");
    const QString title = QStringLiteral("Importing Batch Records");
    const int answer = vb::MsgBox(QStringLiteral("This will save the Batch Records into the ") + type +
                                      QStringLiteral(" Address Book. Continue?"),
                                  vb::vbYesNoCancel, title);
    if (answer == vb::vbCancel)
        return;
    if (answer == vb::vbNo) {
        type = type == QStringLiteral("Personal") ? QStringLiteral("Business") : QStringLiteral("Personal");
        if (vb::MsgBox(QStringLiteral("Import the Records into the ") + type +
                           QStringLiteral(" Address Book instead? Click Cancel to exit."),
                       vb::vbYesNoCancel, title) != vb::vbYes)
            return;
    }
    // The record on view is asked about before the import empties it.
    if (!SettleChangedRecord())
        return;
    // A batch still under way ends here, with its count: the new import
    // replaces it, maybe in the other book.
    if (gBatchUnderWay) {
        EndBatch(true);
        gCSVImportMode = false;
    }
    lblMain.SetCaption(kInstructions);
    RefreshLabelCaptions(type);
    gBatchBookFile = gAddressBookFile;
    for (int c = 0; c < kCategoryCount; ++c) {
        lblFormat(c).SetBackColor(kCyan);
        gCategorySelected[c] = true;
    }
    ShowRecordView(false);
    gCSVImportMode = false;
    if (optList(0).Value())
        RefreshFormatListTypes(0);
    else
        optList(0).SetValue(true);
}

void frmAddress::RefreshLabelCaptions(const QString& bookType)
{
    const bool personal = bookType == QStringLiteral("Personal");
    if (!personal && bookType != QStringLiteral("Business"))
        return;
    ClearRecord();
    if (personal)
        OpenPersonalAddressBook();
    else
        OpenBusinessAddressBook();
    BeginNewRecord();
    for (int c = 0; c < kCategoryCount; ++c)
        lblFormat(c).SetCaption(QString::fromLatin1(personal ? kPersonalCategories[c] : kBusinessCategories[c]));
    SetCaption(personal ? QStringLiteral("Beginning Batch Import/Personal Address Book")
                        : QStringLiteral("Beginning Batch Import/Business Address Book"));
}

void frmAddress::lblFormat_Click(int index)
{
    if (index == 0) {
        vb::MsgBox(QStringLiteral("Name cannot be de-selected."));
        return;
    }
    lblFormat(index).SetBackColor(lblFormat(index).BackColor() == kGrey ? kCyan : kGrey);
    for (int c = 0; c < kCategoryCount; ++c)
        gCategorySelected[c] = lblFormat(c).BackColor() == kCyan;
}

void frmAddress::optList_Click(int index)
{
    gCSVImportMode = index == 3;
    RefreshFormatListTypes(index);
}

void frmAddress::RefreshFormatListTypes(int listType)
{
    QStringList chosen;
    for (int c = 0; c < kCategoryCount; ++c)
        if (gCategorySelected[c])
            chosen << lblFormat(c).Caption();
    QString sample;
    switch (listType) {
    case 0: {
        QString one;
        for (const QString& caption : chosen)
            one += caption + kCrLf;
        sample = one + kCrLf + one;
        break;
    }
    case 1:
    case 2: {
        const QString line = chosen.join(listType == 1 ? QStringLiteral(",") : QStringLiteral("\t"));
        sample = line + kCrLf + line;
        break;
    }
    case 3: {
        const QString line = QStringLiteral("First Name,Last Name,Middle Name,Name,Nickname,E-mail Address,etc.");
        sample = line + kCrLf + line;
        break;
    }
    default:
        return;
    }
    txtSample.SetText(sample);
}

void frmAddress::cmdRefresh_Click()
{
    for (int i = 0; i <= 2; ++i)
        if (optList(i).Value())
            RefreshFormatListTypes(i);
}

void frmAddress::cmdHelp_Click()
{
    // The floating terms window and calculator step aside for the page.
    OpenWithDesktop(gProgramFolder + QStringLiteral("Help/batch_address_processing.htm"),
                    {QStringLiteral("frmFUT"), QStringLiteral("frmCalc")});
}

void frmAddress::cmdOK_Click()
{
    ShowRecordView(true);
    ShowPanel(picBatchProcess);
    gBatchIndex = 0;
    gBatchSaved = 0;
    gBatchUnderWay = true;
    gBatchBookFile = gAddressBookFile;
    if (gCSVImportMode) {
        ParseCSVAddressList();
        ShowCSVBatchRecord();
    } else {
        ParseBatchData();
        ShowBatchResults();
    }
    gBatchSize = gBatchLast + 1;
}

void frmAddress::cmdCancel_Click()
{
    ShowRecordView(true);
    optList(0).SetValue(true);
    gCSVImportMode = false;
}

void frmAddress::imgExit_Click() { cmdCancel_Click(); }

namespace {
void ShowNextBatchRecord()
{
    if (gCSVImportMode)
        ShowCSVBatchRecord();
    else
        ShowBatchResults();
}

// Moves to the next record to show. Rows the list refused are passed over
// here already: with only refused rows left the batch is finished, instead
// of saying there is nothing more while the last record saved stays on view,
// to be saved a second time by the next click.
void AdvanceBatch()
{
    ++gBatchIndex;
    while (gBatchIndex <= gBatchLast && gBatchIndex < static_cast<long>(gBatchBadRecord.size())
           && gBatchBadRecord[gBatchIndex])
        ++gBatchIndex;
}
}  // namespace

void frmAddress::cmdSaveBatchRecord_Click()
{
    // A record without a name is refused and the batch goes on; one the
    // book cannot take as it stands, or one whose write failed, stays on
    // view with its message, for the user to correct and save, or skip.
    const bool named = !vb::Trim(txt(0).Text()).isEmpty();
    // The record is counted by the save that stores it (here, or by Yes to
    // an earlier question): whatever else is on view is no record of the batch.
    mnuFileSave_Click();
    if (gRecordSaveRefused && named)
        return;
    AdvanceBatch();
    if (gBatchIndex > gBatchLast) {
        EndBatch(true);
        gCSVImportMode = false;
        return;
    }
    ShowNextBatchRecord();
}

void frmAddress::cmdSkipBatchRecord_Click()
{
    AdvanceBatch();
    if (gBatchIndex > gBatchLast) {
        EndBatch(true);
        return;
    }
    ShowNextBatchRecord();
}

void frmAddress::cmdEndBatch_Click()
{
    const bool batchRecordOnView = gBatchRecordOnView;
    EndBatch(false);
    gCSVImportMode = false;
    // The record on view stays, unsaved and no longer changed: none of its
    // boxes keeps a mark, or the next record opened would count its name
    // as changed and be saved as a copy of itself.
    gFieldChanged.fill(false);
    ShowChangedFields();
    // A batch record never stored stays a new record: saved after all, it is
    // added, not written over the record saved before it.
    if (batchRecordOnView)
        gNewRecord = true;
}
