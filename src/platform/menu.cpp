#include "platform/menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/form.h"
#include "platform/program_state.h"

namespace vb {

Menu::Menu(Form* form, const QString& name, const QString& caption) : form_(form), name_(name), caption_(caption)
{
    menu_ = new QMenu(caption);
    if (form_ && form_->MenuBar())
        action_ = form_->MenuBar()->addMenu(menu_);
    else
        action_ = menu_->menuAction();
}

Menu::Menu(Menu* parent, const QString& name, const QString& caption, const QString& keys)
    : form_(parent ? parent->form_ : nullptr), parent_(parent), name_(name), caption_(caption),
      shortcut_(QKeySequence::fromString(keys, QKeySequence::PortableText))
{
    const QKeySequence& shortcut = shortcut_;
    if (parent_)
        parent_->AddChild(this);
    QMenu* host = parent_ ? parent_->SubMenu() : nullptr;
    if (IsSeparator()) {
        action_ = host ? host->addSeparator() : new QAction;
        action_->setSeparator(true);
    } else {
        action_ = host ? host->addAction(caption) : new QAction(caption);
        if (!shortcut.isEmpty() && form_ && form_->Kind() == kTopLevel) {
            // A tool window's keys are its own: they work while the window
            // has the focus, ahead of the main window's (the menu shows them).
            action_->setShortcut(shortcut);
            action_->setShortcutContext(Qt::WidgetShortcut);
            RegisterWindowShortcut(form_, shortcut, this);
            RegisterShortcutKey(shortcut, action_);
        } else if (!shortcut.isEmpty()) {
            action_->setShortcut(shortcut);
            action_->setShortcutContext(Qt::ApplicationShortcut);
            RegisterShortcutKey(shortcut, action_);
        }
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            GuardEvent(name_ + QStringLiteral("_Click"), [this] {
                if (Click)
                    Click();
            });
        });
    }
}

Menu::~Menu()
{
    ForgetWindowShortcut(this);
    // The drop-down (with the items in it) and an item that stands in no
    // menu belong to this menu alone: a window's menus go with the window.
    // After the application object is gone there is nothing left to free.
    if (!QCoreApplication::instance())
        return;
    if (action_ && !action_->parent())
        delete action_.data();
    delete menu_.data();
}

void Menu::AddChild(Menu* child) { children_.push_back(child); }

QMenu* Menu::SubMenu()
{
    if (!menu_) {
        menu_ = new QMenu(caption_);
        if (action_)
            action_->setMenu(menu_);
    }
    return menu_;
}

void Menu::SetCaption(const QString& c)
{
    caption_ = c;
    if (action_)
        action_->setText(c);
    if (menu_)
        menu_->setTitle(c);
}

void Menu::SetChecked(bool v)
{
    checked_ = v;
    if (action_) {
        action_->setCheckable(true);
        action_->setChecked(v);
    }
}

void Menu::SetEnabled(bool v)
{
    enabled_ = v;
    if (action_)
        action_->setEnabled(v);
}

void Menu::SetVisible(bool v)
{
    visible_ = v;
    if (action_)
        action_->setVisible(v);
}

void Menu::DoClick()
{
    if (!enabled_ || !visible_)
        return;
    if (Click)
        Click();
}

namespace {
// The pop-up recorder of a test, put back by the reset.
struct PopupTestHook {
    TestHook<void(const Menu&)> recorder;
    bool operator==(const PopupTestHook&) const = default;
};
TestHook<void(const Menu&)>& PopupRecorder() { return ProgramState<PopupTestHook>().recorder; }
}  // namespace

void SetPopupRecorderForTesting(std::function<void(const Menu&)> recorder) { PopupRecorder() = std::move(recorder); }

void Menu::Popup()
{
    if (PopupRecorder()) {
        PopupRecorder()(*this);
        return;
    }
    if (QMenu* m = SubMenu())
        m->popup(QCursor::pos());
}

}  // namespace vb
