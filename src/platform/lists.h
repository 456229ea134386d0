// List boxes and combo boxes. The items live in the control; its widget is
// filled from them once after a run of changes (when it is next shown,
// painted, used or asked for), so a list filled one AddItem at a time costs
// no more than one filled at once, and a selection change touches only the
// rows that changed.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/control.h"

namespace vb {

class ListControl : public Control {
public:
    using Control::Control;
    // Adds an item; a sorted list puts it in its place. index -1 = at the end.
    void AddItem(const QString& item, int index = -1);
    // Adds many items at once in linear time (a sorted list merges them in,
    // each in the place AddItem would give it); the widget is filled once.
    // NewIndex is the place of the last item given.
    void AddItems(const QStringList& items);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    QString List(int index) const;
    void SetList(int index, const QString& text);
    long ItemData(int index) const;
    void SetItemData(int index, long value);
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);  // raises Click when it changes
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v) { sorted_ = v; }
    int NewIndex() const { return newIndex_; }
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int v);
    void CopyDesignFrom(const Control& source) override;

protected:
    // Fills the widget from the items, with the selection, ListIndex and
    // TopIndex.
    virtual void SyncItems() = 0;
    // Runs when ListIndex changed, before the widget and the Click hear of it.
    virtual void IndexChanged() {}
    // Shows ListIndex (and a list box's TopIndex) in a widget that is up to date.
    virtual void SyncIndex() = 0;
    virtual void SyncTop() {}
    // One change to the items: a row put in, taken out or given new text, or
    // many at once.
    struct ItemChange {
        enum Kind { Many, Insert, Remove, SetText };
        Kind kind = Many;
        int index = -1;
    };
    // The items changed. The first single change after the program last
    // returned to the event loop goes straight into a widget that shows the
    // items (a record added to a name list of thousands); anything more is
    // put in by filling the widget again once, before it is next used.
    void ItemsChanged(ItemChange change);
    void ItemsChanged();  // many at once
    // Puts `change` into the widget, which shows the items as they were
    // before it; false when this kind of list cannot.
    virtual bool PutInDirectly(const ItemChange& change) { return false; }
    void UpdateWidget() override;
    void ApplyAll() override;
    // Sets an item's selected mark, keeping the count of marked items.
    void MarkSelected(int index, bool v);
    // Fills a widget that does not show the items yet; false when it does.
    bool FillStaleWidget();
    struct Item {
        QString text;
        long data = 0;
        bool selected = false;
    };
    std::vector<Item> items_;
    int listIndex_ = -1;
    bool sorted_ = false;
    int newIndex_ = -1;
    int topIndex_ = 0;
    int selCount_ = 0;
    bool syncing_ = false;
    // The widget does not show the items yet; a fill is posted.
    bool widgetStale_ = false;
    bool fillPosted_ = false;
    // A change went straight into the widget since the program last
    // returned to the event loop.
    bool changedSinceIdle_ = false;
    // Counts the Click events raised, so a mouse click that changed nothing
    // can still raise its own Click.
    unsigned clickSerial_ = 0;
};

class ListBox : public ListControl {
public:
    ListBox(Form* form, const QString& name, int index = -1);
    QString Text() const { return listIndex_ >= 0 ? List(listIndex_) : QString(); }
    int MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(int v) { multiSelect_ = v; }
    bool Selected(int index) const;
    void SetSelected(int index, bool v);
    int SelCount() const { return selCount_; }
    bool SwallowsDoubleClick() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;
    void SyncItems() override;
    bool PutInDirectly(const ItemChange& change) override;
    void SyncIndex() override;
    void SyncTop() override;

private:
    friend class ListPressWatcher;
    int multiSelect_ = 0;
    unsigned serialAtPress_ = 0;
};

class ComboBox : public ListControl {
public:
    ComboBox(Form* form, const QString& name, int index = -1);
    int Style() const { return style_; }  // 0 drop-down combo, 1 simple, 2 drop-down list
    void SetStyle(int s) { style_ = s; }
    QString Text() const;
    void SetText(const QString& t);  // raises Change when it differs
    // Selects the whole text of the box's edit field (a drop-down combo box).
    void SelectAllText();
    void CopyDesignFrom(const Control& source) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;
    void SyncItems() override;
    void SyncIndex() override;
    void IndexChanged() override;

private:
    int style_ = 0;
    QString text_;
};

}  // namespace vb
