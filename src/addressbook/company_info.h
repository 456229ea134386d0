// The address window in its company role: the firm's own name, address,
// phones, website, e-mail and page-1 title, kept as preference lines 2 to 10.
#pragma once

class AddressView;

// Fills the boxes from the company settings and gives the window its
// company captions and menus (the window's load in the company role).
void LoadCompanyInfo(AddressView& window);
// A box of the company role changed.
void CompanyBoxChanged();
// Save and Exit: the boxes into the settings and the preferences file.
void SaveCompanyInfo(AddressView& window);
// The main window's "Edit Company Info".
void EditCompanyInfo();
