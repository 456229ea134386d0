// The record store: reading, saving, deleting and showing the records of the
// open address book through the address window's eleven boxes.
#pragma once

void SaveCurrentRecord();
void DisplayCurrentRecord();
void BeginNewRecord();
void DecrementRecordCount();
void ShowChangedFields();
void SetRecordLabels();
void CreatePersonalAddressFile();
void CreateBusinessAddressFile();
void OpenPersonalAddressBook();
void OpenBusinessAddressBook();
void LoadAddressBook();
void ClearRecord();
void DeleteCurrentRecord();
void PromptToSave();
void ShowPersonalAddressBook();
void ShowBusinessAddressBook();
void SetAddressBookLayout();
