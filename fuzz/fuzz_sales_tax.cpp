// Fuzz target: the sales tax file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "document/tax_rate.h"
#include "fuzz_support.h"
#include "storage/sales_tax.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    fuzz::WriteInput(fuzz::ProposalsFolder() + QStringLiteral("SalesTax.txt"), data, size);
    GetTaxRate();
    fuzz::Finish();
    return 0;
}
