// Importing address lists from the clipboard: the batch the import panel
// parses, and the batch bar that saves or skips its records one by one.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

inline constexpr int kCategoryCount = 9;
// A batch's record numbers and a record's character positions are 16-bit.
inline constexpr int kBatchLimit = 32767;

extern std::vector<bool> gCategorySelected;          // 0 .. 8
extern int gCategoryLast;                            // 8
extern std::vector<std::vector<QString>> gBatchData; // record 0 .. gBatchLast by category 0 .. gCategoryLast
extern long gBatchLast;                              // -1: the batch holds no record
extern long gBatchIndex;                             // the record on view
extern std::vector<bool> gBatchBadRecord;            // the record was refused
extern bool gCSVImportMode;                          // list type 3 is the chosen type
extern long gBatchSaved;                             // records of this batch saved so far
extern long gBatchSize;                              // records of this batch (refused rows included)

// The clipboard's text as the plain lists are cut. Programs on this platform
// end lines with a lone LF, and a list pasted together from several files
// may mix both: every lone LF is made CR LF, the line break of the lists.
QString ImportText(const QString& clipboard);

// The records and fields of a list of type 0 (fields on lines, records
// separated by a blank line), 1 (commas) or 2 (tabs), as cut from `text`.
// `tooLarge` is set (and nothing returned) when the list passes the limits.
std::vector<QStringList> SplitBatchList(const QString& text, int listType, bool& tooLarge);

void ParseBatchData();
void ShowBatchResults();
// The record box that shows import category `category`.
int CategoryBox(int category);

// Puts the batch state back to the start of a run (tests).
void ResetBatchState();
