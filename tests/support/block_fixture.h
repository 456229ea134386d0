// A fixture for block editing on the real page windows: the main window as
// at start-up, rows filled as a user leaves them, the rubber band drawn with
// real mouse events on a page's background, and the pop-up menus recorded.
#pragma once

#include <QTest>

#include "pages/page_windows.h"
#include "core/text_box_commands.h"
#include "document/block_commands.h"
#include "document/block_memory.h"
#include "document/block_undo.h"
#include "pages/columns.h"
#include "pages/rubber_band.h"
#include "support/typing_fixture.h"
#include "platform/menu.h"
#include "storage/layout_props.h"

namespace testing_support {

class BlockFixture : public TypingFixture {
protected:
    void SetUp() override
    {
        TypingFixture::SetUp();
        // The menu shortcuts work in the active window, as on the desktop.
        QApplication::setActiveWindow(Main().WindowWidget());
        vb::SetPopupRecorderForTesting([this](const vb::Menu& m) { popups.push_back(m.Name()); });
    }
    void TearDown() override
    {
        vb::SetPopupRecorderForTesting({});
        TypingFixture::TearDown();
    }

    static PageWindow& Show(int page)
    {
        if (Main().ActiveForm() != &PageWindowOf(page))
            UpdatePageButtons(page);
        return PageWindowOf(page);
    }

    // Row `i` of `page` (0 to 4) gets its quantity columns with these texts.
    static void GiveColumns(int page, int i, const QString& qty, const QString& amt)
    {
        gCurrentPage = page;
        gCurrentForm = &PageWindowOf(page);
        gCurrentArea = i;
        ToggleQtyAmtColumns();
        RowPage rows = RowPageOfIndex(page);
        rows.Qty(i).SetText(qty);
        rows.Amt(i).SetText(amt);
    }

    // An amount as the page takes it when the user leaves the box.
    static void PutAmount(int page, int i, const QString& text, bool exempt = false)
    {
        PageWindow& w = PageWindowOf(page);
        if (exempt) {
            SetNoTaxMark(w, i, true);
            gTextProps(page, i).TaxExempt = true;
        }
        w.txt(i).SetText(text);
        w.CalculateMyTotals();
        UpdateTotals();
    }

    // The pixel rectangle around areas `a` and `b` of the page, `margin`
    // pixels wider on every side.
    static QRect Around(PageWindow& w, int a, int b, int margin = 2)
    {
        const double tx = vb::TwipsPerPixelX();
        const double ty = vb::TwipsPerPixelY();
        const vb::TextBox& p = w.txt(a);
        const vb::TextBox& q = w.txt(b);
        const double left = std::min(p.Left(), q.Left());
        const double top = std::min(p.Top(), q.Top());
        const double right = std::max(p.Left() + p.Width(), q.Left() + q.Width());
        const double bottom = std::max(p.Top() + p.Height(), q.Top() + q.Height());
        return QRect(QPoint(static_cast<int>(left / tx) - margin, static_cast<int>(top / ty) - margin),
                     QPoint(static_cast<int>(std::ceil(right / tx)) + margin,
                            static_cast<int>(std::ceil(bottom / ty)) + margin));
    }

    // The left button pressed on the page's background at one corner, moved
    // and released at the other.
    static void Band(PageWindow& w, const QRect& r)
    {
        QWidget* surface = w.ClientWidget();
        QTest::mousePress(surface, Qt::LeftButton, {}, r.topLeft());
        QTest::mouseMove(surface, r.center());
        QTest::mouseMove(surface, r.bottomRight());
        QTest::mouseRelease(surface, Qt::LeftButton, {}, r.bottomRight());
    }

    // A band over rows first..last of an item page (or page 1) and, when
    // `amounts`, their amounts.
    static void BandRows(int page, int first, int last, bool amounts = true)
    {
        PageWindow& w = Show(page);
        const int offset = page == 0 ? 10 : 33;
        Band(w, Around(w, first, amounts ? last + offset : last));
    }

    static bool Blue(PageWindow& w, int i) { return w.txt(i).BackColor() == kBlockSelectColor; }

    // The blue text areas of a page.
    static std::vector<int> BlueAreas(PageWindow& w)
    {
        std::vector<int> blue;
        for (int i = 0; i <= w.HighestArea(); ++i)
            if (Blue(w, i))
                blue.push_back(i);
        return blue;
    }

    // The enabled working items of the Text Box menu, by name.
    static std::vector<std::string> EnabledTextBoxItems()
    {
        std::vector<std::string> names;
        for (vb::Menu* item : Main().mnuEditTextBox.Items()) {
            if (item->IsSeparator() || !item->Visible())
                continue;
            if (item->Enabled())
                names.push_back(item->Name().toStdString());
        }
        return names;
    }

    // The page sum of page `page` as its amount boxes add up.
    static double SumOfAmounts(int page)
    {
        RowPage rows = RowPageOfIndex(page);
        double sum = 0;
        for (int i = rows.firstRow + rows.amountOffset; i <= rows.lastArea; ++i) {
            const QString t = rows.Area(i).Text();
            if (vb::IsNumeric(t))
                sum += vb::CDbl(t);
        }
        return sum;
    }

    std::vector<QString> popups;
};

}  // namespace testing_support
