// Takes a snapshot of the layout features the user changes on the text areas
// of pages 1 to 5 (bold, tax-exempt mark, quantity columns and their texts)
// into both text-area tables, and rebuilds the stored text of every item row
// (packed while its quantity columns show). Runs before every proposal and
// format save. Errors are reported as "SaveTextBoxFeatures".
#pragma once

void SaveTextBoxFeatures();
