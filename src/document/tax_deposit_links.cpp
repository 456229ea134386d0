/*
 * Defines the one gTaxAndDepositWindows object, whose seams start-up fills in.
 */
#include "document/tax_deposit_links.h"

TaxAndDepositWindows gTaxAndDepositWindows;
