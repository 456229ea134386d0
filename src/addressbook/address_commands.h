// Attaches the address-book commands to the main window's menus: File > Open
// Address Book, Edit > Edit Company Info, the two Options items that add the
// proposal's client to a book, and the administrator's Test Code.
#pragma once

class MainWindowFace;

void AttachAddressBookCommands(MainWindowFace& main);

// The commands, as the menu items run them.
void OpenAddressBook();
void AddProposalClientToAddressBook(bool business);
