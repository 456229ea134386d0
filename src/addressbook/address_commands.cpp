#include "addressbook/address_commands.h"

#include "addressbook/address_state.h"
#include "addressbook/address_store.h"
#include "addressbook/batch_state.h"
#include "addressbook/company_info.h"
#include "addressbook/csv_import.h"
#include "addressbook/frmAddress.h"
#include "pages/frmP1.h"
#include "platform/dialogs.h"
#include "shared/main_window_face.h"

namespace {
const QString kCloseCompanyInfo =
    QStringLiteral("The Company Information Window must be closed before you open the Address Book.");

// The import panel waits for a list for the book its question named: a
// command that takes the window to the other book closes it first, back to
// the record view, so that no batch begins in a book it did not name.
void ClosePanelLeavingItsBook(const QString& book)
{
    if (!AddressWindowLoaded())
        return;
    frmAddress& w = vb::Instance<frmAddress>();
    if (w.IsLoaded() && w.picImport.Visible() && book != gBatchBookFile)
        w.cmdCancel_Click();
}
}  // namespace

void OpenAddressBook()
{
    if (gCompanyInfoMode) {
        vb::MsgBox(kCloseCompanyInfo);
        return;
    }
    ClosePanelLeavingItsBook(kPersonalBookFile);
    SetAddressBookLayout();
    ShowPersonalAddressBook();
    BeginNewRecord();
}

void AddProposalClientToAddressBook(bool business)
{
    if (gCompanyInfoMode) {
        vb::MsgBox(kCloseCompanyInfo);
        return;
    }
    ClosePanelLeavingItsBook(business ? kBusinessBookFile : kPersonalBookFile);
    // A record typed in the window is asked about while its own book is still
    // the one named, so that a Yes saves it there and nowhere else; only then
    // is the client's book named.
    const bool settled = SettleChangedRecord();
    if (settled) {
        gAddressBookFile = business ? kBusinessBookFile : kPersonalBookFile;
        BeginNewRecord();
    }
    SetAddressBookLayout();
    if (business)
        ShowBusinessAddressBook();
    else
        ShowPersonalAddressBook();
    // Cancelled again when the book was opened: the record stays on view, in
    // its book, as it was typed.
    if (gRecordChanged)
        return;
    if (!settled)
        BeginNewRecord();
    frmAddress& w = AddressWindow();
    const frmP1& page = vb::Instance<frmP1>();
    const auto field = [&](int area) { return page.txt(area).Text().trimmed(); };
    w.txt(0).SetText(field(2));
    w.txt(1).SetText(field(3));
    w.txt(2).SetText(QString());
    w.txt(3).SetText(field(4));
    w.txt(4).SetText(field(5));
    w.txt(5).SetText(field(6));
    w.txt(6).SetText(field(7));
    w.txt(7).SetText(field(0));
}

void AttachAddressBookCommands(MainWindowFace& main)
{
    main.mnuFileOpenAddressBook.Click = OpenAddressBook;
    main.mnuEditCompInfo.Click = EditCompanyInfo;
    main.mnuOptCopyToPersonalAddressBook.Click = [] { AddProposalClientToAddressBook(false); };
    main.mnuOptCopyToBusinessAddressBook.Click = [] { AddProposalClientToAddressBook(true); };
    main.mnuAdminTestCode.Click = RunQuoteScanTest;
}
