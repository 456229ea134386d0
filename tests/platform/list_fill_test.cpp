// List boxes filled many items at once: a sorted list merges them in the
// places one AddItem after another gives, equal items in the order given.
// A list filled one item at a time fills its widget once; the selected marks
// follow the rows that change; the keys keep the current row in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "platform/form.h"
#include "platform/lists.h"
#include "support/list_items.h"

using testing_support::ItemsOf;

namespace {

class ListForm : public vb::Form {
public:
    ListForm() : vb::Form(QStringLiteral("ListForm")) {}
    vb::ListBox lst{this, QStringLiteral("lst")};
};

TEST(ListFillTest, AddItemsPutsEachItemWhereAddItemWould)
{
    const QStringList batch = {"lee, ann", "Day, Bo", "Lee, Ann", "ro, cy", "Day, Bo", "Abel"};
    ListForm one, many;
    one.lst.SetSorted(true);
    many.lst.SetSorted(true);
    one.lst.AddItem("Lee, Ann");
    many.lst.AddItem("Lee, Ann");
    one.lst.SetListIndex(0);
    many.lst.SetListIndex(0);
    for (const QString& s : batch)
        one.lst.AddItem(s);
    many.lst.AddItems(batch);
    EXPECT_EQ(ItemsOf(many.lst), QStringList({"Abel", "Day, Bo", "Day, Bo", "Lee, Ann", "lee, ann", "Lee, Ann", "ro, cy"}));
    EXPECT_EQ(ItemsOf(many.lst), ItemsOf(one.lst));
    EXPECT_EQ(many.lst.ListIndex(), 3);  // the selected item moved with its place
    EXPECT_EQ(many.lst.NewIndex(), 0);
}

TEST(ListFillTest, AddItemsKeepsTheOrderOfAnUnsortedListAndFillsTheWidgetOnce)
{
    ListForm f;
    f.lst.AddItems({"b", "a"});
    f.lst.AddItems({"c"});
    EXPECT_EQ(ItemsOf(f.lst), QStringList({"b", "a", "c"}));
    EXPECT_EQ(f.lst.NewIndex(), 2);
    f.Show();
    auto* w = qobject_cast<QListWidget*>(f.lst.Widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->count(), 3);
    EXPECT_EQ(w->item(2)->text(), "c");
    f.Unload();
}

// Counts the rows put into the widget, and how often rows were put in (a
// fill puts them all in at once, a single added item one).
struct FillCounter {
    explicit FillCounter(QListWidget* w)
    {
        QObject::connect(w->model(), &QAbstractItemModel::rowsInserted, w, [this](const QModelIndex&, int first, int last) {
            ++fills;
            rows += last - first + 1;
        });
    }
    int fills = 0;
    int rows = 0;
};

class ShownListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.lst.SetMultiSelect(MultiSelect());
        form.Move(0, 0, 4000, 4000);
        form.lst.Move(100, 100, 3000, 2000);
        form.Show();
        form.lst.SetVisible(true);
        widget = qobject_cast<QListWidget*>(form.lst.Widget());
        ASSERT_NE(widget, nullptr);
    }
    void TearDown() override { form.Unload(); }
    virtual int MultiSelect() const { return 0; }
    ListForm form;
    QListWidget* widget = nullptr;
};

class ShownMultiSelectListTest : public ShownListTest {
protected:
    int MultiSelect() const override { return 1; }
};

TEST_F(ShownListTest, ItemsAddedOneByOneFillTheShownWidgetOnce)
{
    FillCounter counter(widget);
    for (int i = 0; i < 500; ++i)
        form.lst.AddItem(QStringLiteral("Client %1.qef").arg(i, 3, 10, QLatin1Char('0')));
    form.lst.SetListIndex(7);
    QApplication::processEvents();
    // The first item went straight in; the 499 after it with one fill of all 500.
    EXPECT_EQ(counter.fills, 2);
    EXPECT_EQ(counter.rows, 501);
    ASSERT_EQ(widget->count(), 500);
    EXPECT_EQ(widget->item(499)->text(), "Client 499.qef");
    EXPECT_EQ(widget->currentRow(), 7);

    // A sorted list one by one: each item in its place, equal ones in the
    // order they came, the widget filled once more.
    form.lst.Clear();
    form.lst.SetSorted(true);
    for (const char* t : {"roses", "Ivy", "lilies", "ROSES", "amaryllis", "Lilies", "tulips"})
        form.lst.AddItem(QString::fromLatin1(t));
    QApplication::processEvents();
    EXPECT_EQ(counter.fills, 3);
    EXPECT_EQ(counter.rows, 508);
    EXPECT_EQ(ItemsOf(form.lst), QStringList({"amaryllis", "Ivy", "lilies", "Lilies", "roses", "ROSES", "tulips"}));
    EXPECT_EQ(form.lst.NewIndex(), 6);
    ASSERT_EQ(widget->count(), 7);
    EXPECT_EQ(widget->item(3)->text(), "Lilies");
}

// A record added to, removed from or renamed in a name list of 32,000 goes
// into the shown widget as that one row; the rows already there stay.
TEST_F(ShownListTest, OneChangeToALongShownListPutsInOneRow)
{
    QStringList names;
    for (int i = 0; i < 32000; ++i)
        names << QStringLiteral("Client %1").arg(i * 2, 5, 10, QLatin1Char('0'));
    form.lst.SetSorted(true);
    form.lst.AddItems(names);
    form.lst.SetListIndex(100);
    QApplication::processEvents();
    ASSERT_EQ(widget->count(), 32000);
    FillCounter counter(widget);

    form.lst.AddItem("Client 00201");  // between 00200 and 00202
    EXPECT_EQ(form.lst.NewIndex(), 101);
    EXPECT_EQ(counter.rows, 1);
    ASSERT_EQ(widget->count(), 32001);
    EXPECT_EQ(widget->item(101)->text(), "Client 00201");
    EXPECT_EQ(widget->item(102)->text(), "Client 00202");
    EXPECT_EQ(widget->currentRow(), 100);
    QApplication::processEvents();
    EXPECT_EQ(counter.rows, 1);

    form.lst.SetList(101, "Client 00201 Lee");
    EXPECT_EQ(widget->item(101)->text(), "Client 00201 Lee");
    QApplication::processEvents();
    form.lst.SetListIndex(150);
    form.lst.RemoveItem(101);
    EXPECT_EQ(widget->count(), 32000);
    EXPECT_EQ(widget->item(101)->text(), "Client 00202");
    EXPECT_EQ(widget->currentRow(), 149);
    EXPECT_EQ(form.lst.ListIndex(), 149);
    EXPECT_EQ(counter.rows, 1);

    // Two changes before the event loop runs: one fill puts all rows in.
    QApplication::processEvents();
    form.lst.AddItem("Client 00003");
    form.lst.AddItem("Client 00005");
    QApplication::processEvents();
    EXPECT_EQ(counter.rows, 1 + 1 + 32002);
    ASSERT_EQ(widget->count(), 32002);
    EXPECT_EQ(widget->item(2)->text(), "Client 00003");
    EXPECT_EQ(widget->item(4)->text(), "Client 00005");
}

TEST_F(ShownMultiSelectListTest, ARowPutInStraightKeepsTheSelectedRowsWithTheirItems)
{
    for (const char* t : {"a", "c", "d"})
        form.lst.AddItem(QString::fromLatin1(t));
    form.lst.SetSelected(1, true);
    QApplication::processEvents();
    FillCounter counter(widget);
    form.lst.AddItem("b", 1);
    EXPECT_EQ(counter.fills, 1);
    EXPECT_TRUE(form.lst.Selected(2));
    EXPECT_FALSE(form.lst.Selected(1));
    EXPECT_TRUE(widget->item(2)->isSelected());
    EXPECT_FALSE(widget->item(1)->isSelected());
    EXPECT_EQ(form.lst.SelCount(), 1);
    QApplication::processEvents();
    form.lst.RemoveItem(2);
    EXPECT_EQ(form.lst.SelCount(), 0);
    EXPECT_EQ(widget->selectedItems().size(), 0);
}

TEST_F(ShownMultiSelectListTest, TheSelectedMarksFollowTheRowsThatChange)
{
    for (const char* t : {"a", "b", "c", "d", "e"})
        form.lst.AddItem(QString::fromLatin1(t));
    // Marked before the widget shows the rows: the fill selects them.
    form.lst.SetSelected(1, true);
    form.lst.SetSelected(3, true);
    EXPECT_EQ(form.lst.SelCount(), 2);
    QApplication::processEvents();
    ASSERT_EQ(widget->count(), 5);
    EXPECT_TRUE(widget->item(1)->isSelected());
    EXPECT_TRUE(widget->item(3)->isSelected());
    EXPECT_FALSE(widget->item(0)->isSelected());

    // A click toggles its row only.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(0)).center());
    EXPECT_TRUE(form.lst.Selected(0));
    EXPECT_EQ(form.lst.SelCount(), 3);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(3)).center());
    EXPECT_FALSE(form.lst.Selected(3));
    EXPECT_EQ(form.lst.SelCount(), 2);

    // The program's marks reach the one row.
    form.lst.SetSelected(4, true);
    EXPECT_TRUE(widget->item(4)->isSelected());
    EXPECT_TRUE(widget->item(1)->isSelected());
    EXPECT_EQ(form.lst.SelCount(), 3);
    form.lst.RemoveItem(1);
    EXPECT_EQ(form.lst.SelCount(), 2);
    form.lst.Clear();
    EXPECT_EQ(form.lst.SelCount(), 0);
}

TEST_F(ShownListTest, TheKeysKeepTheCurrentRowInView)
{
    for (int i = 0; i < 200; ++i)
        form.lst.AddItem(QStringLiteral("Name %1").arg(i));
    form.lst.SetListIndex(0);
    form.lst.SetFocus();
    QApplication::processEvents();
    for (int k = 0; k < 60; ++k)
        QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(form.lst.ListIndex(), 60);
    EXPECT_TRUE(widget->viewport()->rect().contains(widget->visualItemRect(widget->item(60)).center()));
    QTest::keyClick(widget, Qt::Key_PageDown);
    const int row = form.lst.ListIndex();
    EXPECT_GT(row, 60);
    EXPECT_TRUE(widget->viewport()->rect().contains(widget->visualItemRect(widget->item(row)).center()));
    // TopIndex puts its row at the top.
    form.lst.SetTopIndex(150);
    EXPECT_EQ(widget->indexAt(QPoint(2, 2)).row(), 150);
}

}  // namespace
