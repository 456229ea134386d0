#include "shared/company_info_state.h"

bool gCompanyInfoChanged = false;
