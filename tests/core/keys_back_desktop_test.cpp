// Where the keys are after a print preview, after a click on an empty spot
// of a window, and when the company information window opens: the keys
// typed next land in the area that had them (or, in a window that opens,
// in its first box), and nothing else changes. The clicks and keys go
// through the window system (the `xcb_wm.core` test runs them on xcb under a
// window manager).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "addressbook/frmAddress.h"
#include "core/desktop_fixture.h"
#include "core/frmMain.h"
#include "pages/item_page.h"
#include "platform/printer.h"
#include "support/desktop_session.h"
#include "tools/frmTax.h"
#include "tools/search.h"
#include "support/wait.h"

using testing_support::ClickOnDesktop;
using testing_support::DesktopFixture;
using testing_support::ExpectKeysLandIn;
using testing_support::PressOnDesktop;
using testing_support::TypeOnDesktop;
using testing_support::WaitUntil;

namespace {

class KeysBackDesktopTest : public DesktopFixture {
protected:

    // A point of `form`'s inside where no control lies (its background),
    // in the part of it that shows (a page is taller than the main window).
    static QPoint EmptySpot(vb::Form& form)
    {
        QWidget* inside = form.ClientWidget();
        const QRect shown = inside->visibleRegion().boundingRect();
        for (int y = shown.top() + 6; y < shown.bottom() - 4; y += 7)
            for (int x = shown.right() - 6; x > shown.left() + 4; x -= 7)
                if (!inside->childAt(x, y))
                    return {x, y};
        ADD_FAILURE() << "no empty spot in " << form.Name().toStdString();
        return {};
    }

    // The texts of every box of a page.
    static QStringList TextsOf(vb::Form& page)
    {
        QStringList texts;
        for (vb::Control* c : page.Controls())
            if (auto* box = dynamic_cast<vb::TextBox*>(c))
                texts << box->Name() + QString::number(box->Index()) + QLatin1Char('=') + box->Text();
        return texts;
    }
};

TEST_F(KeysBackDesktopTest, ResumeEditingGivesTheKeysBackToTheAreaThatHadThem)
{
    ItemPage& page = ItemPageNumber(2);
    UpdatePageButtons(1);
    // Rows with prices further down, where the keys must not go.
    page.txt(9).SetText(QStringLiteral("Chiavari chairs"));
    page.txt(42).SetText(QStringLiteral("54.00"));
    Click(page.txt(1));
    ExpectKeysLandIn(page.txt(1), QStringLiteral("Linen"), "before the preview");
    const QStringList before = TextsOf(page);

    ASSERT_TRUE(PressOnDesktop(Qt::Key_R, Qt::ControlModifier));
    ASSERT_TRUE(WaitUntil([] { return Main().cmdPreview.Caption() == "Resume Editing"; }));
    ASSERT_TRUE(PressOnDesktop(Qt::Key_E, Qt::ControlModifier));
    ASSERT_TRUE(WaitUntil([] { return Main().cmdPreview.Caption() == "Print Preview"; }));

    EXPECT_EQ(TextsOf(page), before);
    ExpectKeysLandIn(page.txt(1), QStringLiteral("7"), "after Resume Editing");
    EXPECT_EQ(page.txt(1).Text(), "Linen7");
    EXPECT_EQ(page.txt(42).Text(), "54.00");
    EXPECT_EQ(page.txt(1).BackColor(), kFocusColor);
}

TEST_F(KeysBackDesktopTest, AClickOnAnEmptySpotOfThePageLeavesTheKeysInTheRow)
{
    ItemPage& page = ItemPageNumber(2);
    UpdatePageButtons(1);
    Click(page.txt(3));
    ExpectKeysLandIn(page.txt(3), QStringLiteral("A"), "before the click");
    ClickOnDesktop(page.ClientWidget(), EmptySpot(page));
    ExpectKeysLandIn(page.txt(3), QStringLiteral("B"), "after a click on the page");
    EXPECT_EQ(page.txt(3).Text(), "AB");
    EXPECT_EQ(page.txt(3).BackColor(), kFocusColor);
}

TEST_F(KeysBackDesktopTest, AClickOnAnEmptySpotOfADialogLeavesTheKeysInItsBox)
{
    // The search dialog: its search box takes the keys when it opens.
    Click(Main().imgSearch);
    frmSearch& search = vb::Instance<frmSearch>();
    ASSERT_TRUE(ComesUpWithTheKeys(search));
    ASSERT_TRUE(TypeOnDesktop(QStringLiteral("zin")));
    ASSERT_TRUE(WaitUntil([&] { return search.cmbSearch.Text() == "zin"; }));
    ClickOnDesktop(search.ClientWidget(), EmptySpot(search));
    ASSERT_TRUE(TypeOnDesktop(QStringLiteral("nia")));
    EXPECT_TRUE(WaitUntil([&] { return search.cmbSearch.Text() == "zinnia"; }))
        << search.cmbSearch.Text().toStdString();
    EXPECT_EQ(vb::FocusedControl(), &search.cmbSearch);
    Click(search.cmdCancel);
    ASSERT_TRUE(WaitUntil([] { return !vb::InstanceExists<frmSearch>(); }));

    // The sales tax rate dialog, clicked in its frame and beside it.
    Main().mnuOptSalesTax.DoClick();
    frmTax& tax = vb::Instance<frmTax>();
    ASSERT_TRUE(ComesUpWithTheKeys(tax));
    tax.txtTaxRate.SetText(QString());
    Click(tax.txtTaxRate);
    ExpectKeysLandIn(tax.txtTaxRate, QStringLiteral("7"), "tax rate before the clicks");
    ClickOnDesktop(tax.fraTaxRate.Widget(), QPoint(tax.fraTaxRate.Widget()->width() - 4, tax.fraTaxRate.Widget()->height() - 4));
    ExpectKeysLandIn(tax.txtTaxRate, QStringLiteral("5"), "tax rate after a click in the frame");
    ClickOnDesktop(tax.ClientWidget(), EmptySpot(tax));
    ExpectKeysLandIn(tax.txtTaxRate, QStringLiteral(".2"), "tax rate after a click on the window");
    EXPECT_EQ(tax.txtTaxRate.Text(), "75.2");
    tax.Unload();
}

TEST_F(KeysBackDesktopTest, EditCompanyInfoOpensWithTheKeysInTheCompanyName)
{
    Main().mnuEditCompInfo.DoClick();
    frmAddress& info = vb::Instance<frmAddress>();
    ASSERT_TRUE(ComesUpWithTheKeys(info));
    const QString name = info.txt(0).Text();
    const QString address = info.txt(1).Text();
    info.txt(0).SetSelStart(0);
    ExpectKeysLandIn(info.txt(0), QStringLiteral("Z"), "Edit Company Info");
    EXPECT_EQ(info.txt(0).Text(), "Z" + name);
    EXPECT_EQ(info.txt(1).Text(), address);
    info.Unload();
}

}  // namespace
