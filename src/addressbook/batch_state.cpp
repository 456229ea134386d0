/*
 * Keeps all of the batch's state in one BatchState obtained through vb::ProgramState. Each
 * g-prefixed global is a reference bound to one member, so every file that includes the header
 * reads and writes this same object.
 */
#include "addressbook/batch_state.h"
#include "platform/program_state.h"


namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct BatchState {
    // These defaults are the empty batch: no category selected, gBatchLast at -1 (no record), no
    // batch under way and no book named.
    std::vector<bool> categorySelected = std::vector<bool>(kCategoryCount, false);
    int categoryLast = kCategoryCount - 1;
    std::vector<std::vector<QString>> batchData{};
    long batchLast = -1;
    long batchIndex = 0;
    std::vector<bool> batchBadRecord{};
    bool CSVImportMode = false;
    long batchSaved = 0;
    long batchSize = 0;
    bool batchUnderWay = false;
    QString batchBookFile{};
    bool batchRecordOnView = false;
    bool operator==(const BatchState&) const = default;
};
BatchState& TheBatchState() { return vb::ProgramState<BatchState>(); }

}  // namespace

// Each reference is bound once, when this file's globals are initialised. From then on, a write
// through the global is a write to the struct member.
std::vector<bool>& gCategorySelected = TheBatchState().categorySelected;
int& gCategoryLast = TheBatchState().categoryLast;
std::vector<std::vector<QString>>& gBatchData = TheBatchState().batchData;
long& gBatchLast = TheBatchState().batchLast;
long& gBatchIndex = TheBatchState().batchIndex;
std::vector<bool>& gBatchBadRecord = TheBatchState().batchBadRecord;
bool& gCSVImportMode = TheBatchState().CSVImportMode;
long& gBatchSaved = TheBatchState().batchSaved;
long& gBatchSize = TheBatchState().batchSize;
bool& gBatchUnderWay = TheBatchState().batchUnderWay;
QString& gBatchBookFile = TheBatchState().batchBookFile;
bool& gBatchRecordOnView = TheBatchState().batchRecordOnView;
