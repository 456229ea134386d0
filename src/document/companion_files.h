// The proposal's companion files as the user saves and opens them: the
// deposits (storage/deposits_file.h) and the footnotes
// (storage/footnotes_file.h), with what the user is told about them.
#pragma once

// Fills the deposits window from the deposit file (ReadDepositFile); says
// "This deposit does not match with the one in the proposal." when the total
// read differs from the proposal's deposit.
void ReadDepositInfo();
// Writes the deposit file from the window (WriteDepositFile), puts the total
// into page 6's deposit box and clears gDepositsChanged. A proposal without a
// name, or a name that cannot be a file's, is told and nothing changes; with
// no deposits and no file "There are no Deposits to save." is said. Errors are
// reported as "SaveDepositInfo".
void SaveDepositInfo();
// Writes gFootnoteText as the footnote file (WriteFootnoteFile); a proposal
// without a name, or a name that cannot be a file's, is told. Errors are
// reported as "SaveFootnoteFile".
void SaveFootnoteFile();
