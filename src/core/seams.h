// Start-up's wiring of the seams: the few places where a lower folder asks
// something of a higher one (see docs/architecture.md). The program calls it
// once before any window is made; so do the test and bench programs.
#pragma once

void InstallSeams();
