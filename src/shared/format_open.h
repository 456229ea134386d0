// Whether a format file is open: its bold rows are restored each time an
// item page is shown.
#pragma once

extern bool& gFormatOpen;
