/*
 * Builds and loads the part every page window shares. The constructor makes a borderless MDI child
 * and lays out element 0 of the text, mark and label arrays. For real pages it also wires the
 * label mouse events. Form_Load applies the common text font to the window, and SetMyFonts passes
 * it on to the text boxes. CalculateMyTotals reads gItemAmounts and the visibility of each
 * tax-exempt mark to fill the page's subtotal and taxable sum. NoTaxPicture draws the mark once
 * and returns that same picture on every call.
 */
#include "pages/page_window.h"

#include "shared/page_data.h"
#include "shared/text_font_state.h"
#include "platform/drawsurface.h"

PageWindow::PageWindow(const QString& name, int pageIndex, int highestArea)
    : vb::Form(name, vb::kMdiChild), pageIndex_(pageIndex), highestArea_(highestArea)
{
    // Borderless child pages without minimise or maximise boxes; the window
    // sees every key before the focused control does.
    SetBorderStyle(0);
    SetKeyPreview(true);
    Move(0, 0, 12240, 15840);
    DesignCommonArrays();
    // Index -1, the client's copy of page 6, is left without label handlers.
    if (pageIndex >= 0)
        WireLabelEvents();
}

void PageWindow::DesignCommonArrays()
{
    // All three designs start hidden.
    vb::TextBox& t = txt.Design();
    t.SetBorderStyle(0);
    t.SetBackColor(kAreaColor);
    t.SetForeColor(vb::vbBlack);
    t.SetWidth(4320);
    t.SetHeight(255);
    t.SetVisible(false);

    vb::Image& mark = imgNoTax.Design();
    mark.SetPicture(NoTaxPicture());
    mark.SetStretch(true);
    mark.SetWidth(240);
    mark.SetHeight(240);
    mark.SetVisible(false);

    vb::Label& l = lbl.Design();
    l.SetBackStyle(0);
    l.SetUseMnemonic(false);
    l.SetFontBold(true);
    l.SetAutoSize(true);
    l.SetVisible(false);
}

void PageWindow::Form_Load()
{
    SetLeft(0);
    SetTop(0);
    SetFontName(gFontName);
    SetFontSize(gFontSize);
    SetFontItalic(gFontItalic);
    SetMyFonts();
}

// Walks every control of the window, so this also covers array elements loaded after the design.
void PageWindow::SetMyFonts()
{
    for (vb::Control* c : Controls()) {
        if (auto* box = dynamic_cast<vb::TextBox*>(c)) {
            // The whole font is copied and only its name and size replaced, so a box keeps its
            // bold and italic.
            vb::FontSpec font = box->Font();
            font.Name = gFontName;
            font.Size = gFontSize;
            box->SetFont(font);
        } else if (auto* label = dynamic_cast<vb::Label*>(c)) {
            label->SetFontName(QStringLiteral("Arial"));
        }
    }
}

void PageWindow::CalculateMyTotals()
{
    const int p = pageIndex_;
    // Page 6 and its copy return here without touching gPageSubTotals or gPageTaxable.
    if (p < 0 || p > 4)
        return;
    // Areas past kItemPageLastArea are never summed, even on a page that has more areas.
    const int last = std::min(highestArea_, kItemPageLastArea);
    double sum = 0;
    for (int i = 0; i <= last; ++i)
        sum += gItemAmounts[p][i];
    gPageSubTotals[p] = sum;
    double taxable = 0;
    // An area with no mark counts as taxable. For example, amounts 100 and 50 with the second mark
    // visible give a subtotal of 150 and a taxable sum of 100.
    for (int i = 0; i <= last; ++i) {
        // The mark's stored Visible counts, also while the page is hidden.
        const bool exempt = imgNoTax.Exists(i) && imgNoTax(i).Visible();
        if (!exempt)
            taxable += gItemAmounts[p][i];
    }
    gPageTaxable[p] = taxable;
}

vb::Picture NoTaxPicture()
{
    // The static initialiser draws the picture only on the first call.
    static const vb::Picture picture = [] {
        vb::PictureCanvas p(16, 16);
        p.SetPen(vb::RGB(200, 0, 0), 1.6);
        p.Ellipse(1.5, 1.5, 13, 13);
        p.Line({4, 12}, {12, 4});
        p.SetFont(QStringLiteral("Arial"), 8, true);
        p.SetPen(vb::RGB(200, 0, 0));
        p.CentredText(0, 0, 16, 16, QStringLiteral("T"));
        return p.TakePicture();
    }();
    return picture;
}
