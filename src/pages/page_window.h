// The common base of the seven proposal page windows: the control arrays
// every page has, the page index, the window design shared by all pages,
// the window load and the fonts and page sums of a page.
#pragma once

#include <QString>
#include <vector>

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

class PageWindow : public vb::Form {
public:
    // `pageIndex` is 0 to 5 (page 1 to page 6), -1 for the client's copy of
    // page 6; `highestArea` the highest text-area index (29, 65 or 5).
    PageWindow(const QString& name, int pageIndex, int highestArea);

    int PageIndex() const { return pageIndex_; }
    int HighestArea() const { return highestArea_; }

    // Left and Top 0, the window font from the common text font, SetMyFonts.
    void Form_Load() override;

    // Text boxes get the common text font's name and size; labels "Arial".
    virtual void SetMyFonts();

    // Sums the amounts of pages 1 to 5 into gPageSubTotals and, skipping the
    // areas whose tax-exempt mark is visible, into gPageTaxable. Does nothing
    // on page 6 and its copy.
    virtual void CalculateMyTotals();

    // The rubber band of a block selection (pages 1 to 5; none elsewhere).
    virtual vb::Shape* SelectionBand() { return nullptr; }

    // The text areas, their tax-exempt marks and the labels.
    vb::ControlArray<vb::TextBox> txt{this, QStringLiteral("txt")};
    vb::ControlArray<vb::Image> imgNoTax{this, QStringLiteral("imgNoTax")};
    vb::ControlArray<vb::Label> lbl{this, QStringLiteral("lbl")};

    // Auto-complete state of the window (pages 1 to 5).
    int WordStart = 0;
    int WordLength = 0;
    bool WordBegun = false;
    bool WordOpen = false;
    QString TypedWord;
    bool CompletionPending = false;
    QString CompletionTerm;
    QString CompletionPrice;

    // Mouse on the labels (pages 1 to 6; the client's copy has none): a press
    // makes the label current, a left press starts a drag in snap steps, the
    // release commits a label left at a new place, a double-click picks or
    // unpicks it for a group edit.
    void lbl_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void lbl_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void lbl_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void lbl_DblClick(int Index);
    bool LabelDragging = false;
    double LabelGrabX = 0;
    double LabelGrabY = 0;
    // Where the press found the dragged label.
    double LabelPressLeft = 0;
    double LabelPressTop = 0;

protected:
    // Lays out the design of element 0 of the arrays every page has.
    void DesignCommonArrays();

private:
    // Connects element 0 of the labels to the mouse handlers above.
    void WireLabelEvents();
    int pageIndex_;
    int highestArea_;
};

// The picture of a tax-exempt mark.
vb::Picture NoTaxPicture();
