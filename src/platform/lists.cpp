#include "platform/lists.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>
#include <functional>

#include "platform/errors.h"

namespace vb {

void ListControl::AddItem(const QString& item, int index)
{
    if (index > ListCount())
        Raise(errInvalidProcedureCall);
    if (index < 0) {
        index = ListCount();
        // A sorted list takes the item after every item that sorts before
        // it or equal to it: equal items stay in the order they came.
        if (sorted_ && !items_.empty()
            && QString::compare(items_.back().text, item, Qt::CaseInsensitive) > 0) {
            const auto after = std::upper_bound(items_.begin(), items_.end(), item, [](const QString& v, const Item& e) {
                return QString::compare(v, e.text, Qt::CaseInsensitive) < 0;
            });
            index = static_cast<int>(after - items_.begin());
        }
    }
    items_.insert(items_.begin() + index, Item{item, 0, false});
    newIndex_ = index;
    if (listIndex_ >= index)
        ++listIndex_;
    ItemsChanged({ItemChange::Insert, index});
}

void ListControl::AddItems(const QStringList& items)
{
    if (items.isEmpty())
        return;
    std::vector<Item> added;
    added.reserve(items.size());
    for (const QString& text : items)
        added.push_back(Item{text, 0, false});
    if (!sorted_) {
        items_.insert(items_.end(), added.begin(), added.end());
        newIndex_ = ListCount() - 1;
        ItemsChanged();
        return;
    }
    const auto less = [](const Item& a, const Item& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    };
    // Items that come sorted (a terms file is written in list order) need no
    // sorting; the stable sort keeps equal items in the order given, as one
    // AddItem after another would.
    if (!std::is_sorted(added.begin(), added.end(), less))
        std::stable_sort(added.begin(), added.end(), less);
    const QString lastText = items.back();
    std::vector<Item> merged;
    merged.reserve(items_.size() + added.size());
    size_t a = 0, b = 0;
    int selected = -1;
    while (a < items_.size() || b < added.size()) {
        // An existing item stays before a new one that sorts equal to it.
        const bool takeOld = b >= added.size() || (a < items_.size() && !less(added[b], items_[a]));
        if (takeOld) {
            if (static_cast<int>(a) == listIndex_)
                selected = static_cast<int>(merged.size());
            merged.push_back(std::move(items_[a++]));
        } else {
            merged.push_back(std::move(added[b++]));
        }
    }
    items_ = std::move(merged);
    listIndex_ = selected;
    // NewIndex: where the last item given now stands (the last of its equals).
    newIndex_ = -1;
    for (int i = ListCount() - 1; i >= 0; --i)
        if (items_[i].text == lastText) {
            newIndex_ = i;
            break;
        }
    ItemsChanged();
}

void ListControl::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        Raise(errInvalidProcedureCall);
    if (items_[index].selected)
        --selCount_;
    items_.erase(items_.begin() + index);
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    ItemsChanged({ItemChange::Remove, index});
}

void ListControl::Clear()
{
    items_.clear();
    listIndex_ = -1;
    topIndex_ = 0;
    selCount_ = 0;
    ItemsChanged();
}

QString ListControl::List(int index) const
{
    if (index < 0 || index >= ListCount())
        return {};
    return items_[index].text;
}

void ListControl::SetList(int index, const QString& text)
{
    if (index < 0 || index >= ListCount())
        Raise(errInvalidProcedureCall);
    items_[index].text = text;
    ItemsChanged({ItemChange::SetText, index});
}

long ListControl::ItemData(int index) const
{
    if (index < 0 || index >= ListCount())
        Raise(errInvalidProcedureCall);
    return items_[index].data;
}

void ListControl::SetItemData(int index, long value)
{
    if (index < 0 || index >= ListCount())
        Raise(errInvalidProcedureCall);
    items_[index].data = value;
}

void ListControl::SetListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        Raise(errInvalidPropertyValue);
    if (index == listIndex_)
        return;
    listIndex_ = index;
    IndexChanged();
    SyncIndex();
    ++clickSerial_;
    if (Events.Click)
        Events.Click(index_);
}

void ListControl::SetTopIndex(int v)
{
    topIndex_ = std::clamp(v, 0, std::max(0, ListCount() - 1));
    if (!widgetStale_)
        SyncTop();
}

void ListControl::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* l = dynamic_cast<const ListControl*>(&source)) {
        items_ = l->items_;
        sorted_ = l->sorted_;
        selCount_ = l->selCount_;
        ItemsChanged();
    }
}

void ListControl::ItemsChanged() { ItemsChanged(ItemChange{}); }

void ListControl::ItemsChanged(ItemChange change)
{
    if (!widget_)
        return;  // a widget made later is filled when it is made
    if (change.kind != ItemChange::Many && !widgetStale_ && !changedSinceIdle_ && PutInDirectly(change))
        changedSinceIdle_ = true;
    else
        widgetStale_ = true;
    if (fillPosted_)
        return;
    // Filled once the program's procedure has returned to the event loop,
    // unless the widget is shown, painted, used or asked for before that.
    fillPosted_ = true;
    QMetaObject::invokeMethod(
        widget_.data(),
        [this, alive = self_] {
            if (!*alive)
                return;
            fillPosted_ = false;
            changedSinceIdle_ = false;
            UpdateWidget();
        },
        Qt::QueuedConnection);
}

void ListControl::UpdateWidget()
{
    if (widgetStale_ && widget_)
        SyncItems();
}

void ListControl::ApplyAll()
{
    // A new widget, filled by the caller: a fill posted for an earlier one
    // is gone with it.
    fillPosted_ = false;
    widgetStale_ = false;
    changedSinceIdle_ = false;
    Control::ApplyAll();
}

void ListControl::MarkSelected(int index, bool v)
{
    if (items_[index].selected == v)
        return;
    items_[index].selected = v;
    selCount_ += v ? 1 : -1;
}

// ---------------------------------------------------------------- ListBox

// Notes, before the list widget handles a left-button press, how many Click
// events the list has raised; the click that follows raises Click itself when
// the press raised none (a click on the row already selected).
class ListPressWatcher : public QObject {
public:
    ListPressWatcher(ListBox* list, QObject* parent) : QObject(parent), list_(list->SelfToken()), box_(list) {}
    bool eventFilter(QObject*, QEvent* ev) override
    {
        if (*list_ && ev->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton)
            box_->serialAtPress_ = box_->clickSerial_;
        return false;
    }

private:
    std::shared_ptr<Control*> list_;
    ListBox* box_;
};

ListBox::ListBox(Form* form, const QString& name, int index) : ListControl(form, name, index)
{
    props_.BackColor = vbWindowBackground;
    props_.ForeColor = vbWindowText;
}

namespace {

// Whether `e` shows, paints or uses a widget: the widget must then show the
// items as they are.
bool WidgetNeedsItems(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

// A list box that selects nothing when it gets the focus (the item view
// would make its first row current, which would raise Click), and that is
// filled from its control's items before it is shown, painted or used.
class ListBoxWidget : public QListWidget {
public:
    ListBoxWidget(QWidget* parent, std::function<bool()> update) : QListWidget(parent), update_(std::move(update)) {}

protected:
    bool event(QEvent* e) override
    {
        if (WidgetNeedsItems(e))
            update_();
        return QListWidget::event(e);
    }
    bool viewportEvent(QEvent* e) override
    {
        // Filled during a paint, the rows are laid out before they are drawn.
        if (WidgetNeedsItems(e) && update_() && e->type() == QEvent::Paint)
            executeDelayedItemsLayout();
        return QListWidget::viewportEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
    }

private:
    std::function<bool()> update_;
};

class ComboBoxWidget : public QComboBox {
public:
    ComboBoxWidget(QWidget* parent, std::function<bool()> update) : QComboBox(parent), update_(std::move(update)) {}
    void showPopup() override
    {
        update_();
        QComboBox::showPopup();
    }

protected:
    bool event(QEvent* e) override
    {
        if (WidgetNeedsItems(e))
            update_();
        return QComboBox::event(e);
    }

private:
    std::function<bool()> update_;
};

}  // namespace

bool ListControl::FillStaleWidget()
{
    if (!widgetStale_)
        return false;
    UpdateWidget();
    return true;
}

QWidget* ListBox::CreateWidget(QWidget* parent)
{
    auto* w = new ListBoxWidget(parent, [this] { return FillStaleWidget(); });
    // Rows of one font are one height: the view need not measure thousands
    // of rows to lay them out.
    w->setUniformItemSizes(true);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int row) {
        if (syncing_)
            return;
        GuardEvent(name_ + QStringLiteral("_Click"), [&] { SetListIndex(row); });
    });
    w->viewport()->installEventFilter(new ListPressWatcher(this, w));
    QObject::connect(w, &QListWidget::clicked, w, [this](const QModelIndex& index) {
        if (syncing_ || clickSerial_ != serialAtPress_ || index.row() != listIndex_)
            return;
        GuardEvent(name_ + QStringLiteral("_Click"), [&] {
            ++clickSerial_;
            if (Events.Click)
                Events.Click(index_);
        });
    });
    // Only the rows whose selection changed are marked anew.
    QObject::connect(w->selectionModel(), &QItemSelectionModel::selectionChanged, w,
                     [this](const QItemSelection& selected, const QItemSelection& deselected) {
                         if (syncing_)
                             return;
                         for (const auto* change : {&deselected, &selected})
                             for (const QItemSelectionRange& range : *change)
                                 for (int i = range.top(); i <= range.bottom() && i < ListCount(); ++i)
                                     MarkSelected(i, change == &selected);
                         // In a multiple-selection list every click that selects or
                         // deselects a line is a click of the list.
                         if (multiSelect_ && Events.Click)
                             GuardEvent(name_ + QStringLiteral("_Click"), [&] { Events.Click(index_); });
                     });
    return w;
}

void ListBox::ApplyAll()
{
    ListControl::ApplyAll();
    auto* w = qobject_cast<QListWidget*>(widget_.data());
    w->setSelectionMode(multiSelect_ == 0 ? QAbstractItemView::SingleSelection
                        : multiSelect_ == 1 ? QAbstractItemView::MultiSelection
                                            : QAbstractItemView::ExtendedSelection);
    SyncItems();
}

void ListBox::SyncItems()
{
    auto* w = qobject_cast<QListWidget*>(widget_.data());
    if (!w)
        return;
    widgetStale_ = false;
    syncing_ = true;
    w->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items_.size()));
    for (auto& i : items_)
        texts << i.text;
    w->addItems(texts);
    if (multiSelect_ && selCount_ > 0) {
        // The marked rows selected at once, a run of neighbours as one range.
        QItemSelection marked;
        QAbstractItemModel* model = w->model();
        for (int i = 0; i < ListCount(); ++i) {
            if (!items_[i].selected)
                continue;
            int last = i;
            while (last + 1 < ListCount() && items_[last + 1].selected)
                ++last;
            marked.select(model->index(i, 0), model->index(last, 0));
            i = last;
        }
        w->selectionModel()->select(marked, QItemSelectionModel::Select);
    }
    syncing_ = false;
    SyncIndex();
    SyncTop();
}

bool ListBox::PutInDirectly(const ItemChange& change)
{
    auto* w = qobject_cast<QListWidget*>(widget_.data());
    if (!w)
        return false;
    syncing_ = true;
    switch (change.kind) {
    case ItemChange::Insert:
        w->insertItem(change.index, items_[change.index].text);
        break;
    case ItemChange::Remove:
        delete w->takeItem(change.index);
        break;
    case ItemChange::SetText:
        w->item(change.index)->setText(items_[change.index].text);
        break;
    case ItemChange::Many:
        break;
    }
    syncing_ = false;
    // As after a fill: the current row and the top row as the items say.
    SyncIndex();
    SyncTop();
    return true;
}

void ListBox::SyncIndex()
{
    auto* w = qobject_cast<QListWidget*>(widget_.data());
    if (!w || widgetStale_)
        return;
    syncing_ = true;
    if (multiSelect_) {
        // The current row moves without selecting or deselecting anything.
        w->selectionModel()->setCurrentIndex(w->model()->index(listIndex_, 0), QItemSelectionModel::NoUpdate);
    } else {
        w->setCurrentRow(listIndex_);
    }
    syncing_ = false;
}

void ListBox::SyncTop()
{
    auto* w = qobject_cast<QListWidget*>(widget_.data());
    if (!w || widgetStale_ || topIndex_ >= w->count())
        return;
    w->scrollToItem(w->item(topIndex_), QAbstractItemView::PositionAtTop);
}

bool ListBox::Selected(int index) const
{
    if (index < 0 || index >= ListCount())
        Raise(errInvalidProcedureCall);
    return multiSelect_ ? items_[index].selected : index == listIndex_;
}

void ListBox::SetSelected(int index, bool v)
{
    if (index < 0 || index >= ListCount())
        Raise(errInvalidProcedureCall);
    if (multiSelect_) {
        MarkSelected(index, v);
        auto* w = qobject_cast<QListWidget*>(widget_.data());
        if (w && !widgetStale_) {
            syncing_ = true;
            w->item(index)->setSelected(v);
            syncing_ = false;
        }
    } else {
        SetListIndex(v ? index : -1);
    }
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form* form, const QString& name, int index) : ListControl(form, name, index)
{
    props_.BackColor = vbWindowBackground;
    props_.ForeColor = vbWindowText;
}

QString ComboBox::Text() const
{
    if (style_ == 2)
        return listIndex_ >= 0 ? List(listIndex_) : QString();
    return text_;
}

void ComboBox::SetText(const QString& t)
{
    if (style_ == 2) {
        for (int i = 0; i < ListCount(); ++i)
            if (QString::compare(items_[i].text, t, Qt::CaseInsensitive) == 0) {
                SetListIndex(i);
                return;
            }
        Raise(383, QStringLiteral("'Text' property is read-only"));
    }
    if (t == text_)
        return;
    text_ = t;
    if (auto* w = qobject_cast<QComboBox*>(widget_.data())) {
        syncing_ = true;
        w->setEditText(t);
        syncing_ = false;
    }
    if (Events.Change)
        Events.Change(index_);
}

void ComboBox::SelectAllText()
{
    auto* w = qobject_cast<QComboBox*>(Widget());
    if (w && w->lineEdit())
        w->lineEdit()->selectAll();
}

void ComboBox::IndexChanged()
{
    // Choosing an entry shows it in the box, as a pick with the mouse does.
    if (style_ != 2 && listIndex_ >= 0)
        text_ = List(listIndex_);
}

QWidget* ComboBox::CreateWidget(QWidget* parent)
{
    auto* w = new ComboBoxWidget(parent, [this] { return FillStaleWidget(); });
    w->setEditable(style_ != 2);
    w->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(w, &QComboBox::currentIndexChanged, w, [this](int row) {
        if (syncing_)
            return;
        GuardEvent(name_ + QStringLiteral("_Click"), [&] {
            if (row >= 0 && style_ != 2)
                text_ = List(row);
            SetListIndex(row);
        });
    });
    if (w->lineEdit())
        QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, [this](const QString& t) {
            GuardEvent(name_ + QStringLiteral("_Change"), [&] {
                text_ = t;
                if (Events.Change)
                    Events.Change(index_);
            });
        });
    return w;
}

void ComboBox::ApplyAll()
{
    ListControl::ApplyAll();
    SyncItems();
}

void ComboBox::SyncItems()
{
    auto* w = qobject_cast<QComboBox*>(widget_.data());
    if (!w)
        return;
    widgetStale_ = false;
    syncing_ = true;
    w->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items_.size()));
    for (auto& i : items_)
        texts << i.text;
    w->addItems(texts);
    syncing_ = false;
    SyncIndex();
}

void ComboBox::SyncIndex()
{
    auto* w = qobject_cast<QComboBox*>(widget_.data());
    if (!w || widgetStale_)
        return;
    syncing_ = true;
    w->setCurrentIndex(listIndex_);
    if (style_ != 2)
        w->setEditText(text_);
    syncing_ = false;
}

void ComboBox::CopyDesignFrom(const Control& source)
{
    ListControl::CopyDesignFrom(source);
    if (auto* c = dynamic_cast<const ComboBox*>(&source)) {
        style_ = c->style_;
        text_ = c->text_;
    }
}

}  // namespace vb
