#include "addressbook/batch_state.h"

#include "shared/state_reset.h"

std::vector<bool> gCategorySelected(kCategoryCount, false);
int gCategoryLast = kCategoryCount - 1;
std::vector<std::vector<QString>> gBatchData;
long gBatchLast = -1;
long gBatchIndex = 0;
std::vector<bool> gBatchBadRecord;
bool gCSVImportMode = false;
long gBatchSaved = 0;
long gBatchSize = 0;

void ResetBatchState()
{
    gCategorySelected.assign(kCategoryCount, false);
    gCategoryLast = kCategoryCount - 1;
    gBatchData.clear();
    gBatchLast = -1;
    gBatchIndex = 0;
    gBatchBadRecord.clear();
    gCSVImportMode = false;
    gBatchSaved = 0;
    gBatchSize = 0;
}

namespace {
const bool kResetBatchStateRegistered = RegisterStateReset(&ResetBatchState);
}  // namespace
