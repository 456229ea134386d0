// The places of the page labels as the proposal's label table records them.
#pragma once

// Copies the Left and Top of every label of pages 1 to 6 into gLabelProps
// (page 1 labels 0 to 33, pages 2 to 5 labels 0 to 36, page 6 labels 0 to 64).
void StoreLabelPositions();
