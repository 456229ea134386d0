#include "platform/lists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

#include "platform/errors.h"

namespace vb {

void ListControl::AddItem(const QString& item, int index)
{
    if (index > ListCount())
        Raise(errInvalidProcedureCall);
    if (index < 0) {
        index = ListCount();
        if (sorted_) {
            index = 0;
            while (index < ListCount() && QString::compare(items_[index].text, item, Qt::CaseInsensitive) <= 0)
                ++index;
        }
    }
    items_.insert(items_.begin() + index, Item{item, 0, false});
    newIndex_ = index;
    if (listIndex_ >= index)
        ++listIndex_;
    SyncItems();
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
        SyncItems();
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
    SyncItems();
}

void ListControl::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        Raise(errInvalidProcedureCall);
    items_.erase(items_.begin() + index);
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    SyncItems();
}

void ListControl::Clear()
{
    items_.clear();
    listIndex_ = -1;
    topIndex_ = 0;
    SyncItems();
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
    SyncItems();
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
    SyncIndex();
}

void ListControl::CopyDesignFrom(const Control& source)
{
    Control::CopyDesignFrom(source);
    if (auto* l = dynamic_cast<const ListControl*>(&source)) {
        items_ = l->items_;
        sorted_ = l->sorted_;
    }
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

// A list box that selects nothing when it gets the focus (the item view
// would make its first row current, which would raise Click).
class ListBoxWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
    }
};

}  // namespace

QWidget* ListBox::CreateWidget(QWidget* parent)
{
    auto* w = new ListBoxWidget(parent);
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
    QObject::connect(w, &QListWidget::itemSelectionChanged, w, [this, w] {
        if (syncing_)
            return;
        for (int i = 0; i < ListCount() && i < w->count(); ++i)
            items_[i].selected = w->item(i)->isSelected();
        // In a multiple-selection list every click that selects or deselects
        // a line is a click of the list.
        if (multiSelect_ && Events.Click)
            GuardEvent(name_ + QStringLiteral("_Click"), [&] { Events.Click(index_); });
    });
    return w;
}

void ListBox::ApplyAll()
{
    Control::ApplyAll();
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

void ListBox::SyncIndex()
{
    auto* w = qobject_cast<QListWidget*>(widget_.data());
    if (!w)
        return;
    syncing_ = true;
    w->setCurrentRow(listIndex_);
    for (int i = 0; i < ListCount() && i < w->count(); ++i)
        if (multiSelect_)
            w->item(i)->setSelected(items_[i].selected);
    if (topIndex_ < w->count())
        w->scrollToItem(w->item(topIndex_), QAbstractItemView::PositionAtTop);
    syncing_ = false;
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
        items_[index].selected = v;
        SyncIndex();
    } else {
        SetListIndex(v ? index : -1);
    }
}

int ListBox::SelCount() const
{
    int n = 0;
    for (auto& i : items_)
        n += i.selected ? 1 : 0;
    return n;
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
    auto* w = new QComboBox(parent);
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
    Control::ApplyAll();
    SyncItems();
}

void ComboBox::SyncItems()
{
    auto* w = qobject_cast<QComboBox*>(widget_.data());
    if (!w)
        return;
    syncing_ = true;
    w->clear();
    for (auto& i : items_)
        w->addItem(i.text);
    syncing_ = false;
    SyncIndex();
}

void ComboBox::SyncIndex()
{
    auto* w = qobject_cast<QComboBox*>(widget_.data());
    if (!w)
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
