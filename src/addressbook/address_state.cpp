/*
 * Keeps the address book's program state in one AddressState obtained from vb::ProgramState, and
 * gives each field a global reference bound to it at start-up. Every module that uses one of these
 * g-variables works on that same instance, so a reset of the instance shows through all the
 * references without binding them again. The helpers at the end work out the open book's folder
 * and file path from that state.
 */
#include "addressbook/address_state.h"
#include "platform/program_state.h"

#include "shared/company_info_state.h"
#include "storage/preferences.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct AddressState {
    QString addressBookFile{};
    QString addressBookFolder{};
    QString addressTempFile{};
    bool addressBookOpen = false;
    int addressRecordLength = 0;
    long recordCount = 0;
    long currentRecord = 0;
    AddressRecord addressRecord{};
    QByteArray shownRecord{};
    vb::FileStamp addressBookStamp{};
    bool newRecord = false;
    bool nameChanged = false;
    bool recordChanged = false;
    // Indexed by box number, with 0 as the name box; ShowChangedFields copies gFieldChanged[0]
    // into gNameChanged.
    std::array<bool, kAddressFieldCount> fieldChanged{};
    std::array<QString, kAddressFieldCount> fieldBaseline{};
    bool displayingRecord = false;
    bool suppressFieldEvents = false;
    bool recordSaveCancelled = false;
    bool recordSaveRefused = false;
    int lastListIndex = 0;
    int lastField = 0;
    int lastCaret = 0;
    QString addressCaptionPrefix{};
    bool personalBookReady = false;
    bool businessBookReady = false;
    bool companyInfoMode = false;
    // The defaulted equality compares every member, so a field added later takes part with no
    // further code.
    bool operator==(const AddressState&) const = default;
};
// Called once for each reference below while they are bound; every call returns the same instance.
AddressState& TheAddressState() { return vb::ProgramState<AddressState>(); }

}  // namespace

// These are references, not copies: an assignment through one writes the shared state directly.
QString& gAddressBookFile = TheAddressState().addressBookFile;
QString& gAddressBookFolder = TheAddressState().addressBookFolder;
QString& gAddressTempFile = TheAddressState().addressTempFile;
bool& gAddressBookOpen = TheAddressState().addressBookOpen;
int& gAddressRecordLength = TheAddressState().addressRecordLength;
long& gRecordCount = TheAddressState().recordCount;
long& gCurrentRecord = TheAddressState().currentRecord;
AddressRecord& gAddressRecord = TheAddressState().addressRecord;
QByteArray& gShownRecord = TheAddressState().shownRecord;
vb::FileStamp& gAddressBookStamp = TheAddressState().addressBookStamp;
bool& gNewRecord = TheAddressState().newRecord;
bool& gNameChanged = TheAddressState().nameChanged;
bool& gRecordChanged = TheAddressState().recordChanged;
std::array<bool, kAddressFieldCount>& gFieldChanged = TheAddressState().fieldChanged;
std::array<QString, kAddressFieldCount>& gFieldBaseline = TheAddressState().fieldBaseline;
bool& gDisplayingRecord = TheAddressState().displayingRecord;
bool& gSuppressFieldEvents = TheAddressState().suppressFieldEvents;
bool& gRecordSaveCancelled = TheAddressState().recordSaveCancelled;
bool& gRecordSaveRefused = TheAddressState().recordSaveRefused;
int& gLastListIndex = TheAddressState().lastListIndex;
int& gLastField = TheAddressState().lastField;
int& gLastCaret = TheAddressState().lastCaret;
QString& gAddressCaptionPrefix = TheAddressState().addressCaptionPrefix;
bool& gPersonalBookReady = TheAddressState().personalBookReady;
bool& gBusinessBookReady = TheAddressState().businessBookReady;
bool& gCompanyInfoMode = TheAddressState().companyInfoMode;

// The name must match exactly: an empty name, before any book was opened, counts as personal.
bool IsBusinessBook() { return gAddressBookFile == kBusinessBookFile; }

// Before a book has been opened the stored folder is empty, and the proposals folder as it is now
// is used.
QString AddressBookFolder() { return gAddressBookFolder.isEmpty() ? gProposalsFolder : gAddressBookFolder; }

// Folder and name are joined with no separator added, so the folder must already end with one.
QString AddressBookPath(const QString& name) { return AddressBookFolder() + name; }
