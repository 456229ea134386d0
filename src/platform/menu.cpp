#include "platform/menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/form.h"

namespace vb {

Menu::Menu(Form* form, const QString& name, const QString& caption) : form_(form), name_(name), caption_(caption)
{
    menu_ = new QMenu(caption);
    if (form_ && form_->MenuBar())
        action_ = form_->MenuBar()->addMenu(menu_);
    else
        action_ = menu_->menuAction();
}

Menu::Menu(Menu* parent, const QString& name, const QString& caption, const QKeySequence& shortcut)
    : form_(parent ? parent->form_ : nullptr), parent_(parent), name_(name), caption_(caption), shortcut_(shortcut)
{
    if (parent_)
        parent_->AddChild(this);
    QMenu* host = parent_ ? parent_->SubMenu() : nullptr;
    if (IsSeparator()) {
        action_ = host ? host->addSeparator() : new QAction;
        action_->setSeparator(true);
    } else {
        action_ = host ? host->addAction(caption) : new QAction(caption);
        if (!shortcut.isEmpty()) {
            action_->setShortcut(shortcut);
            // A menu's keys work in its own window (the main window with its
            // pages, or a window with a menu bar of its own), so two windows
            // may use the same key for their own commands.
            action_->setShortcutContext(Qt::WindowShortcut);
            QPointer<QAction> a = action_;
            RegisterShortcutKey(shortcut, [a] { return a && a->isEnabled() && a->isVisible(); });
        }
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            GuardEvent(name_ + QStringLiteral("_Click"), [this] {
                if (Click)
                    Click();
            });
        });
    }
}

Menu::~Menu() = default;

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

void Menu::Popup()
{
    if (QMenu* m = SubMenu())
        m->popup(QCursor::pos());
}

}  // namespace vb
