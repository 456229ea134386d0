// List boxes filled many items at once: a sorted list merges them in the
// places one AddItem after another gives, equal items in the order given.
#include <gtest/gtest.h>

#include <QListWidget>

#include "platform/form.h"
#include "platform/lists.h"

namespace {

class ListForm : public vb::Form {
public:
    ListForm() : vb::Form(QStringLiteral("ListForm")) {}
    vb::ListBox lst{this, QStringLiteral("lst")};
};

QStringList Items(const vb::ListBox& l)
{
    QStringList out;
    for (int i = 0; i < l.ListCount(); ++i)
        out << l.List(i);
    return out;
}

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
    EXPECT_EQ(Items(many.lst), QStringList({"Abel", "Day, Bo", "Day, Bo", "Lee, Ann", "lee, ann", "Lee, Ann", "ro, cy"}));
    EXPECT_EQ(Items(many.lst), Items(one.lst));
    EXPECT_EQ(many.lst.ListIndex(), 3);  // the selected item moved with its place
    EXPECT_EQ(many.lst.NewIndex(), 0);
}

TEST(ListFillTest, AddItemsKeepsTheOrderOfAnUnsortedListAndFillsTheWidgetOnce)
{
    ListForm f;
    f.lst.AddItems({"b", "a"});
    f.lst.AddItems({"c"});
    EXPECT_EQ(Items(f.lst), QStringList({"b", "a", "c"}));
    EXPECT_EQ(f.lst.NewIndex(), 2);
    f.Show();
    auto* w = qobject_cast<QListWidget*>(f.lst.Widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->count(), 3);
    EXPECT_EQ(w->item(2)->text(), "c");
    f.Unload();
}

}  // namespace
