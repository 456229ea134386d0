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
// Asks about a changed record on view (PromptToSave) in the open book, the
// one it was typed in. False when the question was cancelled or its save
// stored nothing: the record is still on view, changed. True otherwise
// (nothing changed, saved, or the edits dropped with No).
bool SettleChangedRecord();
void ShowPersonalAddressBook();
void ShowBusinessAddressBook();
void SetAddressBookLayout();
