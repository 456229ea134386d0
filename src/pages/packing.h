// Brings the stored form of every item row of pages 1 to 5 up to date with
// its quantity columns: a row whose columns show is stored packed (quantity,
// trimmed text and unit amount as they stand now), and each row's quantity
// flag follows its columns in both text-area property tables. Pages whose
// columns were never built are left alone.
#pragma once

void PackQtyAmtRows();
