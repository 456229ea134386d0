// Draws one proposal page onto the printer, or onto the page window itself
// for the print preview: every control that is not tagged "Hide" is drawn
// with the target's drawing calls in the page's own twips, without the
// editing look (plain texts, amounts right-aligned, black lines).
#pragma once

#include "platform/drawsurface.h"

class PageWindow;

// Draws the page window named by gPrintFormName onto `target` (the printer,
// or a page window for the preview, in which case each drawn control is
// hidden) and sets `page` to that window. On the printer the page becomes one
// print job of its own, or, while a print run is open (gPrintRunOpen), the
// next sheet of the run's one job, which the run ends. The page's origin (the
// printer offsets) is set afresh for every page. A missing printer is told once per call with "An
// error occurred trying to access the system default printer." and the page is
// abandoned; other failures are reported as "PrintTheForm".
void PrintTheForm(vb::DrawSurface& target, PageWindow*& page);

// Set while Print All prints its pages into one job.
extern bool& gPrintRunOpen;

// True when the last PrintTheForm onto the printer stopped for want of a
// printer (error 482); the print commands then stop printing further pages.
bool LastPrintFoundNoPrinter();

// Whether `control` was visible before a preview of `page` hid it (true when
// the preview did not touch it), and forgetting a page's preview.
namespace vb { class Control; }
bool VisibleBeforePreview(const PageWindow* page, const vb::Control* control);
void ForgetPreview(const PageWindow* page);

// The page window of a name "frmP1" .. "frmP6_1"; null for any other name.
PageWindow* PageWindowNamed(const QString& name);
