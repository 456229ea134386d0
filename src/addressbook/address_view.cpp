/*
 * Sets the address window's menu items in three groups and hands out the window through a maker
 * installed at start-up. DisableAllMenuOptions turns every item it lists off. The two Enable
 * methods only turn items on, so any item they leave out keeps whatever state it had before.
 */
#include "addressbook/address_view.h"

#include "shared/seam.h"

#include "platform/errors.h"

namespace {
// Empty until SetAddressViewMaker runs; TheAddressView checks it on every call.
StartUpSeam<AddressView&()> gAddressViewMaker{"the address window's maker (SetAddressViewMaker)"};
}

AddressView::AddressView() : vb::Form(QStringLiteral("frmAddress")) {}

void AddressView::DisableAllMenuOptions()
{
    for (vb::Menu* m : {&mnuFile, &mnuFileOpen, &mnuFileOpenClientele, &mnuFileOpenBusiness, &mnuFileNew, &mnuFileDelete,
                        &mnuFileSave, &mnuFilePrint, &mnuEdit, &mnuEditFind, &mnuEditFindAgain, &mnuOptions, &mnuOptMerge,
                        &mnuOptMergeExit, &mnuOptMergeCeremony, &mnuOptCopyNameAddress, &mnuOptCopyAll, &mnuTools,
                        &mnuToolsImportBatch})
        m->SetEnabled(false);
}

void AddressView::EnableLoadMenuOptions()
{
    for (vb::Menu* m : {&mnuFile, &mnuFileOpen, &mnuFileNew, &mnuFileOpenBusiness, &mnuFileOpenClientele, &mnuEdit,
                        &mnuEditFind, &mnuOptions, &mnuTools, &mnuToolsImportBatch})
        m->SetEnabled(true);
    mnuTools.SetVisible(true);
}

void AddressView::EnableTextChangeMenuOptions()
{
    for (vb::Menu* m : {&mnuFileSave, &mnuFileOpen, &mnuFilePrint, &mnuOptCopyAll, &mnuOptCopyNameAddress})
        m->SetEnabled(true);
}

AddressView& TheAddressView()
{
    // Without a maker no record can be shown: a start-up fault, not
    // something a user can mend.
    if (!gAddressViewMaker)
        vb::Raise(vb::errObjectVariableNotSet);
    return gAddressViewMaker();
}

// A later call replaces the maker, and TheAddressView then returns what the new one makes.
void SetAddressViewMaker(AddressViewMaker maker) { gAddressViewMaker = maker; }
