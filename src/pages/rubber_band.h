// The rubber band that selects a block of rows on pages 1 to 5: the fixed
// corner where the mouse went down on the page background and whether a band
// has been drawn since.
#pragma once

extern double& gBandOriginX;  // twips, in the page window
extern double& gBandOriginY;
extern bool& gBandDrawn;
