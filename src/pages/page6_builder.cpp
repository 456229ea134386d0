/*
 * Builds and resets the two page 6 windows, frmP6 and frmP6_1, which share one layout. That layout
 * has six totals boxes in two framed groups of three, captions with currency signs, thirty-five
 * contract lines, signature lines and a remit-to box. The Load functions create the array
 * elements, place the boxes and frame, and set tags and locks. They then call the matching
 * Set…Defaults, which hides every area and label and rewrites captions, fonts and places. The Show
 * functions only make things visible. The remit box's bottom and the remit labels follow whether
 * the company has a second address line.
 */
#include "pages/page6_builder.h"

#include <array>

#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/page1_builder.h"
#include "shared/page_data.h"
#include "storage/preferences.h"

namespace {

// Label 0 is the heading, 1 to 12 are the totals' captions and signs, 13 to 47 the contract lines,
// and 48 to 64 the signatures, remit-to lines and foot.
constexpr int kLastLabel = 64;
constexpr int kLastLine = 15;
constexpr int kFirstContractLabel = 13;
constexpr int kLastContractLabel = 47;
// The firm's own text fills contract labels 13 to 42, the thirty lines FirmContractLines returns.
constexpr int kLastFirmLabel = 42;
constexpr double kBoxWidth = 1260;
constexpr double kBoxHeight = 255;
constexpr double kLinePitch = 270;
// The remit box bottom is 14760 with a second address line and 14760 - 270 = 14490 without one.
constexpr double kRemitBottom = 14760;   // with a second address line
constexpr double kRemitRaise = 270;      // without one

// Holds each box's place, its tag of kind and limit, and whether page 6's own window locks it; the
// copy locks every box.
struct BoxPlace {
    double left;
    double top;
    const char* kindTag;
    bool lockedOnPage6;
};

// The six totals boxes: sub-total, taxable amount, sales tax; total, deposit received, balance due.
constexpr std::array<BoxPlace, 6> kBoxes{{
    {3240, 1440, "SubTotal.020", true},
    {3240, 1800, "AllTaxable.020", false},
    {3240, 2160, "Tax.020", false},
    {9900, 1440, "Total.020", true},
    {9900, 1800, "Deposit.020", false},
    {9900, 2160, "Balance.020", true},
}};

struct LineEnds {
    double x1, y1, x2, y2;
};

// The frame around the totals block (0 to 3) and around each group of three
// boxes (4 to 7 left, 8 to 11 right).
constexpr std::array<LineEnds, 12> kTotalsFrame{{
    {720, 1080, 11520, 1080},
    {11520, 2700, 11520, 1080},
    {11520, 2700, 720, 2700},
    {720, 1080, 720, 2700},
    {900, 1260, 4860, 1260},
    {4860, 2520, 4860, 1260},
    {4860, 2520, 900, 2520},
    {900, 1260, 900, 2520},
    {11340, 1260, 7380, 1260},
    {11340, 1260, 11340, 2520},
    {7380, 2520, 11340, 2520},
    {7380, 2520, 7380, 1260},
}};

// The remit-to box, its bottom at `bottom`.
void PlaceRemitBox(Page6Window& page, double bottom)
{
    // The top at 12960 and the sides at 7920 and 11520 stay fixed; only the bottom edge and the
    // lower ends of the two sides follow `bottom`.
    page.lne(12).SetPoints(7920, 12960, 11520, 12960);
    page.lne(13).SetPoints(11520, 12960, 11520, bottom);
    page.lne(14).SetPoints(7920, bottom, 11520, bottom);
    page.lne(15).SetPoints(7920, 12960, 7920, bottom);
}

void CreateElements(Page6Window& page)
{
    for (int i = 1; i <= kPage6LastArea; ++i)
        page.txt.Load(i);
    for (int i = 1; i <= kLastLabel; ++i)
        page.lbl.Load(i);
    for (int i = 1; i <= kLastLine; ++i)
        page.lne.Load(i);
}

void PlaceBoxesAndFrame(Page6Window& page)
{
    // Area i takes its place from kBoxes[i], a six-entry table, and the fixed box size of 1260 by
    // 255 twips.
    for (int i = 0; i <= kPage6LastArea; ++i)
        page.txt(i).Move(kBoxes[i].left, kBoxes[i].top, kBoxWidth, kBoxHeight);
    for (int i = 0; i <= kPage6LastArea; ++i)
        page.txt(i).SetFontBold(false);
    for (int i = 0; i < static_cast<int>(kTotalsFrame.size()); ++i) {
        const LineEnds& e = kTotalsFrame[i];
        page.lne(i).SetPoints(e.x1, e.y1, e.x2, e.y2);
    }
}

// Only shows things; the hiding is done by HideAreasAndLabels within the defaults.
void ShowPage6Window(Page6Window& page)
{
    for (int i = 0; i <= kPage6LastArea; ++i)
        page.txt(i).SetVisible(true);
    for (int i = 0; i <= kLastLabel; ++i)
        page.lbl(i).SetVisible(true);
    for (int i = 0; i <= kLastLine; ++i)
        page.lne(i).SetVisible(true);
}

struct LabelPlace {
    int index;
    double left;
    double top;
    bool bold;
};

void SetLabel(vb::Label& label, double left, double top, const QString& caption, bool bold)
{
    label.Move(left, top);
    label.SetCaption(caption);
    label.SetFontBold(bold);
}

// Every area and label hidden; the labels in the page 6 font, black.
void HideAreasAndLabels(Page6Window& page)
{
    for (int i = 0; i <= kPage6LastArea; ++i) {
        page.txt(i).SetFontBold(false);
        page.txt(i).SetVisible(false);
    }
    for (int i = 0; i <= kLastLabel; ++i)
        page.lbl(i).SetVisible(false);
    // The page 6 label font; each label's bold is set with its caption.
    for (int i = 0; i <= kLastLabel; ++i) {
        vb::Label& label = page.lbl(i);
        vb::FontSpec font = label.Font();
        font.Name = QStringLiteral("Times New Roman");
        font.Size = 9.75;
        font.Italic = true;
        font.Underline = false;
        label.SetFont(font);
        label.SetForeColor(vb::vbBlack);
    }
}

// The heading and the totals' captions with their currency signs.
void SetTotalsLabels(Page6Window& page)
{
    // The heading's text is written by the page numbering.
    vb::Label& heading = page.lbl(0);
    heading.Move(3060, 540);
    heading.SetFontSize(15.75);
    heading.SetFontBold(false);

    const QString& cur = gCurrencySymbol;
    // Captions sit at 1080 and 7560, with their currency signs at 3060 and 9720. Each sign is just
    // left of its box at 3240 or 9900, on the same top.
    SetLabel(page.lbl(1), 1080, 1440, QStringLiteral("Sub-Total"), true);
    SetLabel(page.lbl(2), 1080, 1800, QStringLiteral("Taxable Amount"), true);
    SetLabel(page.lbl(3), 1080, 2160, QStringLiteral("Sales Tax"), true);
    SetLabel(page.lbl(4), 3060, 1440, cur, true);
    SetLabel(page.lbl(5), 3060, 1800, cur, true);
    SetLabel(page.lbl(6), 3060, 2160, cur, true);
    SetLabel(page.lbl(7), 7560, 1440, QStringLiteral("Total"), true);
    SetLabel(page.lbl(8), 7560, 1800, QStringLiteral("Deposit Received"), true);
    SetLabel(page.lbl(9), 7560, 2160, QStringLiteral("Balance Due"), true);
    SetLabel(page.lbl(10), 9720, 1440, cur, true);
    SetLabel(page.lbl(11), 9720, 1800, cur, true);
    SetLabel(page.lbl(12), 9720, 2160, cur, true);
}

// The contract lines: the placeholders, or the firm's own lines; one line
// pitch apart.
void SetContractLabels(Page6Window& page)
{
    // Only the first contract label gets a fixed place; the chain below places the others from it.
    page.lbl(kFirstContractLabel).Move(720, 2880);
    if (!gFirmLayout) {
        for (int i = kFirstContractLabel; i <= kLastContractLabel; ++i) {
            page.lbl(i).SetCaption(ContractPlaceholder(i - 12));
            page.lbl(i).SetFontBold(false);
        }
    } else {
        // The firm's lines, plain like the placeholders; the last five
        // contract labels keep whatever they hold.
        const QStringList lines = FirmContractLines(gCompanyName);
        for (int i = kFirstContractLabel; i <= kLastFirmLabel; ++i) {
            // lines[i - 13] pairs label 13 with the first line and label 42 with the thirtieth.
            page.lbl(i).SetCaption(lines[i - kFirstContractLabel]);
            page.lbl(i).SetFontBold(false);
        }
    }
    // In both layouts, each label sits 270 twips below the one before. Label 14 lands at 3150, and
    // label 47 at 2880 + 34 × 270 = 12060.
    for (int i = kFirstContractLabel + 1; i <= kLastContractLabel; ++i)
        page.lbl(i).Move(720, page.lbl(i - 1).Top() + kLinePitch);
}

// The signature lines, the remit-to box and the page's foot.
void SetSignatureAndRemitLabels(Page6Window& page, const QString& subtitle)
{
    const bool hasAddress2 = !gCompanyAddress2.isEmpty();
    const QString longLine(44, QLatin1Char('_'));
    const QString shortLine(15, QLatin1Char('_'));
    SetLabel(page.lbl(48), 720, 12960, longLine, false);
    SetLabel(page.lbl(49), 720, 13230, QStringLiteral("Client's Signature"), false);
    SetLabel(page.lbl(50), 720, 13860, longLine, false);
    SetLabel(page.lbl(51), 720, 14130, QStringLiteral("Representative for ") + gCompanyName, false);
    SetLabel(page.lbl(52), 5850, 12960, shortLine, false);
    SetLabel(page.lbl(53), 5850, 13230, QStringLiteral("Date"), false);
    SetLabel(page.lbl(54), 5850, 13860, shortLine, false);
    SetLabel(page.lbl(55), 5850, 14130, QStringLiteral("Date"), false);
    SetLabel(page.lbl(56), 8010, 12690, QStringLiteral("Please remit payment to:"), false);
    SetLabel(page.lbl(57), 8010, 13050, gCompanyName, false);
    SetLabel(page.lbl(58), 8010, 13320, gCompanyAddress1, false);
    SetLabel(page.lbl(59), 8010, 13590, gCompanyAddress2, false);
    // Label 60 first takes label 59's top. Without a second address line, the city line therefore
    // fills the gap the empty address leaves.
    SetLabel(page.lbl(60), 8010, 13590, gCompanyCityStateZip, false);
    SetLabel(page.lbl(61), 8010, 13860, gCompanyPhone, false);
    SetLabel(page.lbl(62), 8010, 14130, gCompanyFax, false);
    SetLabel(page.lbl(63), 900, 15030, QStringLiteral("Page 6 of 6"), true);
    SetLabel(page.lbl(64), 5310, 15030, subtitle, true);

    // Room for the second address line: the lines below it move down one step.
    if (hasAddress2) {
        // With a second address line, labels 60 to 62 drop one pitch: 13590 to 13860, 13860 to
        // 14130, and 14130 to 14400.
        for (int i = 60; i <= 62; ++i)
            page.lbl(i).SetTop(page.lbl(i).Top() + kLinePitch);
    }
}

// Hiding and the common font run first, so each label's bold and every caption written later land
// on hidden labels until the Show call.
void SetPage6WindowDefaults(Page6Window& page, const QString& subtitle)
{
    HideAreasAndLabels(page);
    SetTotalsLabels(page);
    SetContractLabels(page);
    SetSignatureAndRemitLabels(page, subtitle);
}

}  // namespace

QString ContractPlaceholder(int n)
{
    return QStringLiteral(" Contract Language Line ") + QString::number(n) +
           QStringLiteral(" - Edit this Label by right-clicking or by opening the Contract Language Editor "
                          "under Manage.");
}

QStringList FirmContractLines(const QString& companyName)
{
    const QString& firm = companyName;
    return {
        // 13: the ideas belong to the firm
        QStringLiteral("All creative ideas, designs and concepts presented in this proposal are the property of ") + firm,
        // 14-17: the deposit
        QStringLiteral("A deposit of one half of the total reserves the event date; the date is not held for the client"),
        QStringLiteral("until the deposit has been received. The deposit is due within fourteen days of the date of this"),
        QStringLiteral("proposal and is applied to the balance due. The deposit is not refundable, whether the event is"),
        QStringLiteral("cancelled or its date is changed."),
        // 18: initial the items below
        QStringLiteral("Please initial each of the following items to show that you have read and accept it:"),
        // 19-31: the items to initial
        QStringLiteral("______ Payments of more than one thousand dollars made by credit card carry a surcharge"),
        QStringLiteral("             of three percent of the amount paid."),
        QStringLiteral("______ The final count of tables must be given to us in writing no later than fourteen days"),
        QStringLiteral("             before the event date."),
        QStringLiteral("______ The balance due is payable in full no later than seven days before the event date."),
        QStringLiteral("______ Linen counts may be changed until thirty days before the event date; any increase after"),
        QStringLiteral("             that date is charged at the current rental rate plus a handling charge."),
        QStringLiteral("______ The client is liable for every rental item that is damaged, lost or not returned, at"),
        QStringLiteral("             the full cost of its replacement. The venue accepts no liability for rental items"),
        QStringLiteral("             that are damaged or lost on its premises."),
        QStringLiteral("______ Rental china must be rinsed of all food before it is packed for its return."),
        QStringLiteral("             China that is returned unrinsed is charged a cleaning surcharge"),
        QStringLiteral("             for each piece."),
        // 32-33: candles out of reach
        firm + QStringLiteral(" does not light candles that are placed out of ordinary reach, such as candles in"),
        QStringLiteral("chandeliers, on tall centrepieces or in hanging arrangements."),
        // 34-35: overtime
        QStringLiteral("Service beyond the agreed time is charged an additional fee for each half hour or part of a half"),
        QStringLiteral("hour that the event runs over."),
        // 36: teardown time
        QStringLiteral("Scheduled teardown time: ____________________"),
        // 37-38: no changes after the prototype
        QStringLiteral("Once the prototype of a design has been approved and its production has started, no major"),
        QStringLiteral("changes can be made to that design."),
        // 39-41: agreement and signatures
        QStringLiteral("Both ") + firm + QStringLiteral(" and the client have read and agree to the terms of this proposal."),
        QStringLiteral("The signatures of both parties are required. Please sign and date the client's copy and return"),
        QStringLiteral("the signed copy to ") + firm,
        // 42: the return date
        QStringLiteral("If the signed copy is not returned by ____________________, no major changes can be made."),
    };
}

// Sets up page 6's window in order: boxes and frame, a remit box sized to the company's address,
// kind tags on the boxes, and locks on sub-total, total and balance due. The window tag comes
// next, then the defaults.
void LoadPage6Controls()
{
    frmP6& page = vb::Instance<frmP6>();
    CreateElements(page);
    const bool noAddress2 = gCompanyAddress2.isEmpty();
    PlaceBoxesAndFrame(page);
    // The remit box is 270 twips shorter when there is no second address line, matching the
    // labels' shift in SetSignatureAndRemitLabels.
    PlaceRemitBox(page, noAddress2 ? kRemitBottom - kRemitRaise : kRemitBottom);
    for (int i = 0; i <= kPage6LastArea; ++i)
        page.txt(i).SetTag(QString::fromLatin1(kBoxes[i].kindTag));
    for (int i = 0; i <= kPage6LastArea; ++i) {
        if (kBoxes[i].lockedOnPage6)
            page.txt(i).SetLocked(true);
    }
    // The window tag holds the form name and the highest area index, which the overflow repaint
    // reads back with WindowTagHighestIndex.
    page.SetTag(QStringLiteral("frmP6.") + QString::number(kPage6LastArea));
    SetPage6Defaults();
}

void LoadPage6CopyControls()
{
    // In the copy, every box is locked and none gets a kind tag. Its remit box is built at full
    // height and then raised, ending at the same 14490 as page 6's when there is no second address
    // line.
    frmP6_1& page = vb::Instance<frmP6_1>();
    CreateElements(page);
    const bool noAddress2 = gCompanyAddress2.isEmpty();
    PlaceBoxesAndFrame(page);
    PlaceRemitBox(page, kRemitBottom);
    if (noAddress2) {
        page.lne(13).SetY2(page.lne(13).Y2() - kRemitRaise);
        page.lne(14).SetY1(page.lne(14).Y1() - kRemitRaise);
        page.lne(14).SetY2(page.lne(14).Y2() - kRemitRaise);
        page.lne(15).SetY2(page.lne(15).Y2() - kRemitRaise);
    }
    for (int i = 0; i <= kPage6LastArea; ++i)
        page.txt(i).SetLocked(true);
    page.SetTag(QStringLiteral("frmP6_1.") + QString::number(kPage6LastArea));
    SetPage6CopyDefaults();
}

void ShowPage6Controls() { ShowPage6Window(vb::Instance<frmP6>()); }
void ShowPage6CopyControls() { ShowPage6Window(vb::Instance<frmP6_1>()); }

// The two windows' defaults differ only in the subtitle at the page's foot.
void SetPage6Defaults()
{
    SetPage6WindowDefaults(vb::Instance<frmP6>(), QStringLiteral("Proposal for (Client's Name) - Our Copy"));
}

void SetPage6CopyDefaults()
{
    SetPage6WindowDefaults(vb::Instance<frmP6_1>(), QStringLiteral("Proposal for (Client's Name) - Client's Copy"));
}

// Moves both windows' remit boxes to match the current address; their labels are not moved here.
void SetRemitBoxLines()
{
    const double bottom = gCompanyAddress2.isEmpty() ? kRemitBottom - kRemitRaise : kRemitBottom;
    PlaceRemitBox(vb::Instance<frmP6>(), bottom);
    PlaceRemitBox(vb::Instance<frmP6_1>(), bottom);
}
