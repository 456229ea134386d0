// The batch an import is working through: the records parsed from the
// list, which categories they fill, the record on view and what became of
// the records so far. The list parsers fill it; the batch bar reads it.
#pragma once

#include <QString>
#include <vector>

inline constexpr int kCategoryCount = 9;
// A batch's record numbers and a record's character positions are 16-bit.
inline constexpr int kBatchLimit = 32767;

extern std::vector<bool>& gCategorySelected;          // 0 .. 8
extern int& gCategoryLast;                            // 8
extern std::vector<std::vector<QString>>& gBatchData; // record 0 .. gBatchLast by category 0 .. gCategoryLast
extern long& gBatchLast;                              // -1: the batch holds no record
extern long& gBatchIndex;                             // the record on view
extern std::vector<bool>& gBatchBadRecord;            // the record was refused
extern bool& gCSVImportMode;                          // list type 3 is the chosen type
extern long& gBatchSaved;                             // records of this batch stored so far
extern long& gBatchSize;                              // records of this batch (refused rows included)
extern bool& gBatchUnderWay;                          // begun and not yet ended: the batch bar is up
extern QString& gBatchBookFile;                       // the book the import's question named
extern bool& gBatchRecordOnView;                      // the boxes hold the batch's record, not yet stored
