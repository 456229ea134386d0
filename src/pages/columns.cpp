#include "pages/columns.h"

#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "platform/errors.h"


namespace {

constexpr double kQtyLeft = 900;
constexpr double kAtLeft = 7710;
constexpr double kAmtLeft = 8145;
constexpr double kEachLeft = 9165;

// Every step that fails is skipped; the loader goes on with the next one.
template <class Page>
void LoadColumns(Page& page, int highest, bool& loaded)
{
    vb::Try([&] { page.txtQty(0).SetText(QString()); });
    for (int i = 1; i <= highest; ++i) {
        vb::Try([&] { page.txtQty.Load(i); });
        vb::Try([&] { page.txtAmt.Load(i); });
        vb::Try([&] { page.lblAt.Load(i); });
        vb::Try([&] { page.lblEach.Load(i); });
    }
    for (int i = 0; i <= highest; ++i) {
        vb::Try([&] { page.txtQty(i).SetLeft(kQtyLeft); });
        vb::Try([&] { page.lblEach(i).SetLeft(kEachLeft); });
        vb::Try([&] { page.txtAmt(i).SetLeft(kAmtLeft); });
        vb::Try([&] { page.lblAt(i).SetLeft(kAtLeft); });
        vb::Try([&] {
            const double top = page.txt(i).Top();
            page.txtQty(i).SetTop(top);
            page.txtAmt(i).SetTop(top);
            page.lblAt(i).SetTop(top);
            page.lblEach(i).SetTop(top);
        });
        vb::Try([&] {
            page.txtQty(i).SetTag(QStringLiteral("Hide"));
            page.txtAmt(i).SetTag(QStringLiteral("Hide"));
            page.lblAt(i).SetTag(QStringLiteral("Hide"));
            page.lblEach(i).SetTag(QStringLiteral("Hide"));
        });
    }
    loaded = true;
}

}  // namespace

// Page 1's column elements stand beside text areas 0 to 19; those of rows 10
// to 19 serve its item rows.
void LoadPage1Columns() { LoadColumns(vb::Instance<frmP1>(), 19, gPage1ColumnsLoaded); }
void LoadPage2Columns() { LoadColumns(vb::Instance<frmP2>(), 32, gPage2ColumnsLoaded); }
void LoadPage3Columns() { LoadColumns(vb::Instance<frmP3>(), 32, gPage3ColumnsLoaded); }
void LoadPage4Columns() { LoadColumns(vb::Instance<frmP4>(), 32, gPage4ColumnsLoaded); }
void LoadPage5Columns() { LoadColumns(vb::Instance<frmP5>(), 32, gPage5ColumnsLoaded); }

