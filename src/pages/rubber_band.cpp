// The mouse on the background of pages 1 to 5 draws the rubber band; a click
// on an amount's tax-exempt mark makes the amount taxable again.
#include "pages/rubber_band.h"
#include "platform/program_state.h"

#include "shared/document_state.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "pages/item_rows.h"
#include "shared/page_data.h"
#include "pages/page_links.h"
#include "platform/control.h"
#include "platform/errors.h"
#include "storage/layout_props.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct RubberBandState {
    double bandOriginX = 0;
    double bandOriginY = 0;
    bool bandDrawn = false;
    bool operator==(const RubberBandState&) const = default;
};
RubberBandState& TheRubberBandState() { return vb::ProgramState<RubberBandState>(); }

}  // namespace

double& gBandOriginX = TheRubberBandState().bandOriginX;
double& gBandOriginY = TheRubberBandState().bandOriginY;
bool& gBandDrawn = TheRubberBandState().bandDrawn;


namespace {

// Every press on the background stores the origin and arms the band, whatever the button;
// gBandDrawn is not cleared here.
void BandDown(bool& armed, double x, double y)
{
    gBandOriginX = x;
    gBandOriginY = y;
    armed = true;
}

// Keeps Left and Top at the smaller coordinate and the size positive. For example, an origin of
// 1000 and a pointer at 400 give Left 400 and Width 600. Each axis is set in its own Try, so a
// failure on one does not stop the other.
void BandMove(bool armed, vb::Shape& band, int button, double x, double y)
{
    if (!armed || button != vb::vbLeftButton)
        return;
    // A step that fails is passed over.
    vb::Try([&] {
        band.SetLeft(std::min(x, gBandOriginX));
        band.SetWidth(std::abs(x - gBandOriginX));
    });
    vb::Try([&] {
        band.SetTop(std::min(y, gBandOriginY));
        band.SetHeight(std::abs(y - gBandOriginY));
    });
    vb::Try([&] { band.SetVisible(true); });
    // This is set even when the steps above failed.
    gBandDrawn = true;
}

// Only a release after a drawn band disarms and asks for the selection; a release with no band
// leaves BandArmed as it was.
void BandUp(bool& armed)
{
    if (!gBandDrawn)
        return;
    armed = false;
    gBandDrawn = false;
    if (gPageServices.selectTextAreasInRectangle)
        gPageServices.selectTextAreasInRectangle();
}

// The mark is hidden first because CalculateMyTotals counts an amount as taxable whenever its mark
// is not visible. The area then gets the focus back.
void MakeTaxable(PageWindow& page, int p, int i)
{
    vb::Image& mark = page.imgNoTax(i);
    mark.SetVisible(false);
    mark.SetTag(kHideTag);
    gTextProps(p, i).TaxExempt = false;
    // Changed is set only in gTextProps, not in gFormatTextProps.
    gTextProps(p, i).Changed = true;
    gFormatTextProps(p, i).TaxExempt = false;
    if (gPageDocument.updateTotals)
        gPageDocument.updateTotals();
    ShowTotalsStale();
    page.txt(i).SetFocus();
}

}  // namespace

void RowPageWindow::Form_MouseDown(int Button, int Shift, double X, double Y) { BandDown(BandArmed, X, Y); }
void RowPageWindow::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    // Relies on the page overriding SelectionBand, because the base version returns nullptr.
    BandMove(BandArmed, *SelectionBand(), Button, X, Y);
}
void RowPageWindow::Form_MouseUp(int Button, int Shift, double X, double Y) { BandUp(BandArmed); }
void RowPageWindow::imgNoTax_Click(int Index) { MakeTaxable(*this, PageIndex(), Index); }
