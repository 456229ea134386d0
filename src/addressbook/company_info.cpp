#include "addressbook/company_info.h"

#include "document/preference_reread.h"
#include "addressbook/address_state.h"
#include "addressbook/address_view.h"
#include "document/page_guides.h"
#include "platform/dialogs.h"
#include "shared/company_info_state.h"
#include "storage/preferences.h"

namespace {

// One row per box: the box index, its preference line, the key written before the text on that
// line, and the company setting it holds.
struct CompanyBox {
    int box;
    int prefLine;
    const char* key;
    QString* setting;
};

// Boxes 7 and 10 have no row, and EditCompanyInfo hides them.
const CompanyBox kBoxes[] = {
    {0, 2, "Company Name:", &gCompanyName},
    {1, 3, "Company Address 1:", &gCompanyAddress1},
    {2, 4, "Company Address 2:", &gCompanyAddress2},
    {3, 5, "Company City, State Zip:", &gCompanyCityStateZip},
    {4, 6, "Company Phone:", &gCompanyPhone},
    {5, 7, "Company Fax:", &gCompanyFax},
    {6, 8, "Company Website:", &gCompanyWebsite},
    {8, 9, "Company Email:", &gCompanyEmail},
    {9, 10, "Page Title:", &gCompanyPageTitle},
};

}  // namespace

void LoadCompanyInfo(AddressView& w)
{
    for (const CompanyBox& b : kBoxes)
        w.txt(b.box).SetText(*b.setting);
    w.lblInfo(0).SetCaption(QStringLiteral("Company Name"));
    w.lblInfo(5).SetCaption(QStringLiteral("Fax"));
    w.lblInfo(6).SetCaption(QStringLiteral("Company Website"));
    w.lblInfo(8).SetCaption(QStringLiteral("Company Email Address"));
    w.lblInfo(9).SetCaption(QStringLiteral("Page 1 Title"));
    w.cmdSave.SetCaption(QStringLiteral("Save and Exit"));
    w.mnuTools.SetVisible(false);
    w.DisableAllMenuOptions();
}

void CompanyBoxChanged() { gCompanyInfoChanged = true; }

void SaveCompanyInfo(AddressView& w)
{
    for (const CompanyBox& b : kBoxes)
        *b.setting = w.txt(b.box).Text();
    // Pads the lines so index 10 exists; a file read as 6 lines gets 5 empty lines.
    while (gPrefs.size() <= 10)
        gPrefs << QString();
    for (const CompanyBox& b : kBoxes)
        gPrefs[b.prefLine] = QString::fromLatin1(b.key) + w.txt(b.box).Text();
    // gPrefLast can only grow here, never shrink.
    gPrefLast = std::max(gPrefLast, static_cast<int>(gPrefs.size()) - 1);
    // Read back either way: after a failed write the company data are the
    // file's again, while the boxes keep what the user typed.
    const bool saved = SavePreferencesKeepingProposalLook();
    // After a failed save the window stays open, holding the text the user typed.
    if (!saved) return;
    vb::MsgBox(QStringLiteral("Changes will be applied in the next \"New\" or \"Open\" session."));
    w.Unload();
}

void EditCompanyInfo()
{
    if (gAddressBookOpen) {
        vb::MsgBox(QStringLiteral("Address Book must be closed before you can edit Company Info."));
        return;
    }
    gCompanyInfoMode = true;
    AddressView& w = TheAddressView();
    w.SetWidth(4290);
    w.SetHeight(6300);
    w.SetCaption(QStringLiteral("Company Information"));
    w.txt(6).SetWidth(3975);
    for (int i : {7, 10}) {
        w.txt(i).SetVisible(false);
        w.lblInfo(i).SetVisible(false);
    }
    // The name list lies past the window's edge in this role; its hint would
    // show through where the window is widened for its caption.
    w.lblInfo(11).SetVisible(false);
    w.cmdExit.SetTop(4980);
    w.cmdSave.SetTop(4980);
    // Centring happens only on first showing, so a window already on screen keeps its place.
    const bool wasVisible = w.Visible();
    w.Show();
    if (!wasVisible)
        CenterForm(w);
}
