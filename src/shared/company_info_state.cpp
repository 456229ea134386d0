#include "shared/company_info_state.h"
#include "platform/program_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct CompanyInfoState {
    bool companyInfoChanged = false;
    bool operator==(const CompanyInfoState&) const = default;
};
CompanyInfoState& TheCompanyInfoState() { return vb::ProgramState<CompanyInfoState>(); }

}  // namespace

bool& gCompanyInfoChanged = TheCompanyInfoState().companyInfoChanged;
