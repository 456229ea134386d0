// List boxes filled with many items at once (sorted lists merge them in),
// Click on every click of a row, also the row already selected, and floating
// windows that come up without the focus and take it when clicked into.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "platform/controls.h"
#include "platform/keys_owner.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "support/user_input.h"
#include "support/list_items.h"

using namespace vb;

namespace {

using testing_support::ItemsOf;
using testing_support::ClickRow;

class frmLists : public Form {
public:
    frmLists() : Form(QStringLiteral("frmLists"))
    {
        Move(0, 0, 6000, 5000);
        lstSorted.SetSorted(true);
        lstSorted.Move(100, 100, 2500, 3000);
        lstPlain.Move(2800, 100, 2500, 3000);
        lstSorted.Events.Click = [this](int) { clicks << lstSorted.ListIndex(); };
    }
    ListBox lstSorted{this, QStringLiteral("lstSorted")};
    ListBox lstPlain{this, QStringLiteral("lstPlain")};
    QList<int> clicks;
};

class frmFloat : public Form {
public:
    frmFloat() : Form(QStringLiteral("frmFloat"))
    {
        Move(9000, 600, 3000, 2000);
        txtNote.Move(100, 100, 2500, 300);
    }
    TextBox txtNote{this, QStringLiteral("txtNote")};
};

class ListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = &Instance<frmLists>();
        form->Show();
        form->lstSorted.SetVisible(true);
        form->lstPlain.SetVisible(true);
    }
    void TearDown() override { ResetAllForms(); }
    frmLists* form = nullptr;
};

TEST_F(ListsTest, ManyItemsMergeIntoASortedListWhereOneByOneWouldPutThem)
{
    ListBox& sorted = form->lstSorted;
    sorted.AddItem("Lilies");
    sorted.AddItem("roses");
    sorted.SetListIndex(1);
    form->clicks.clear();
    sorted.AddItems({"Tulips", "ivy", "ROSES", "Amaryllis", "lilies"});
    EXPECT_EQ(ItemsOf(sorted), (QStringList{"Amaryllis", "ivy", "Lilies", "lilies", "roses", "ROSES", "Tulips"}));
    // The selected row stays selected where it went, raising no Click.
    EXPECT_EQ(sorted.ListIndex(), 4);
    EXPECT_EQ(sorted.Text(), "roses");
    EXPECT_TRUE(form->clicks.isEmpty());
    EXPECT_EQ(sorted.NewIndex(), 3);  // the last item given
    // The same items one by one give the same order.
    ListBox& plain = form->lstPlain;
    plain.SetSorted(true);
    for (const char* t : {"Lilies", "roses", "Tulips", "ivy", "ROSES", "Amaryllis", "lilies"})
        plain.AddItem(QString::fromLatin1(t));
    EXPECT_EQ(ItemsOf(plain), ItemsOf(sorted));
    // The widget shows them all.
    auto* view = qobject_cast<QAbstractItemView*>(sorted.Widget());
    EXPECT_EQ(view->model()->rowCount(), 7);
}

TEST_F(ListsTest, AnUnsortedListTakesManyItemsAtItsEnd)
{
    ListBox& plain = form->lstPlain;
    plain.AddItem("first");
    plain.AddItems({"b", "a"});
    plain.AddItems({});
    EXPECT_EQ(ItemsOf(plain), (QStringList{"first", "b", "a"}));
    EXPECT_EQ(plain.NewIndex(), 2);
}

TEST_F(ListsTest, EveryClickOnARowRaisesClickAlsoOnTheSelectedRow)
{
    ListBox& sorted = form->lstSorted;
    sorted.AddItems({"a", "b", "c"});
    ClickRow(sorted, 1);
    ClickRow(sorted, 1);
    ClickRow(sorted, 2);
    EXPECT_EQ(form->clicks, (QList<int>{1, 1, 2}));
    // The keys move the row: one Click each, and the focus selects nothing.
    form->clicks.clear();
    sorted.SetListIndex(-1);
    form->clicks.clear();
    sorted.SetFocus();
    EXPECT_EQ(sorted.ListIndex(), -1);
    QTest::keyClick(sorted.Widget(), Qt::Key_Down);
    EXPECT_EQ(form->clicks, (QList<int>{0}));
}

TEST_F(ListsTest, AFloatingWindowComesUpWithoutTheFocusAndTakesItWhenClickedInto)
{
    TextBox& mine = *new TextBox(form, QStringLiteral("txtMine"));
    mine.Move(100, 3300, 2000, 300);
    mine.SetVisible(true);
    mine.SetFocus();
    frmFloat& floating = Instance<frmFloat>();
    floating.SetTopMost(true);
    floating.Show();
    floating.txtNote.SetVisible(true);
    EXPECT_TRUE(floating.Visible());
    EXPECT_EQ(FocusedControl(), &mine);
    QTest::keyClick(mine.Widget(), Qt::Key_K);
    EXPECT_EQ(mine.Text(), "k");
    QTest::mouseClick(floating.txtNote.Widget(), Qt::LeftButton);
    EXPECT_EQ(FocusedControl(), &floating.txtNote);
    EXPECT_EQ(QApplication::focusWidget(), floating.txtNote.Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
    EXPECT_EQ(floating.txtNote.Text(), "z");
    // Shown again, it again leaves the focus where it is.
    floating.Hide();
    mine.SetFocus();
    floating.Show();
    EXPECT_EQ(FocusedControl(), &mine);
}

}  // namespace
