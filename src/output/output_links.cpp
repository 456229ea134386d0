/*
 * The one OutputServices that start-up fills in and font loading calls.
 */
#include "output/output_links.h"

OutputServices gOutputServices;
