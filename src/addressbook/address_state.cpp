#include "addressbook/address_state.h"

#include "shared/company_info_state.h"
#include "shared/state_reset.h"
#include "storage/preferences.h"

QString gAddressBookFile;
QString gAddressTempFile;
bool gAddressBookOpen = false;
int gAddressRecordLength = 0;
long gRecordCount = 0;
long gCurrentRecord = 0;
AddressRecord gAddressRecord;
QByteArray gShownRecord;
vb::FileStamp gAddressBookStamp;
bool gNewRecord = false;
bool gNameChanged = false;
bool gRecordChanged = false;
std::array<bool, kAddressFieldCount> gFieldChanged{};
std::array<QString, kAddressFieldCount> gFieldBaseline;
bool gDisplayingRecord = false;
bool gSuppressFieldEvents = false;
bool gRecordSaveCancelled = false;
bool gRecordSaveRefused = false;
int gLastListIndex = 0;
int gLastField = 0;
int gLastCaret = 0;
QString gAddressCaptionPrefix;
bool gPersonalBookReady = false;
bool gBusinessBookReady = false;
bool gCompanyInfoMode = false;

bool IsBusinessBook() { return gAddressBookFile == kBusinessBookFile; }

QString AddressBookPath(const QString& name) { return gProposalsFolder + name; }

void ResetAddressState()
{
    gAddressBookFile.clear();
    gAddressTempFile.clear();
    gAddressBookOpen = false;
    gAddressRecordLength = 0;
    gRecordCount = 0;
    gCurrentRecord = 0;
    gAddressRecord = AddressRecord{};
    gShownRecord.clear();
    gAddressBookStamp = vb::FileStamp{};
    gNewRecord = gNameChanged = gRecordChanged = false;
    gFieldChanged.fill(false);
    gFieldBaseline.fill(QString());
    gDisplayingRecord = gSuppressFieldEvents = gRecordSaveCancelled = gRecordSaveRefused = false;
    gLastListIndex = gLastField = gLastCaret = 0;
    gAddressCaptionPrefix.clear();
    gPersonalBookReady = gBusinessBookReady = false;
    gCompanyInfoMode = false;
    gCompanyInfoChanged = false;
}

namespace {
const bool kResetAddressStateRegistered = RegisterStateReset(&ResetAddressState);
}  // namespace
