// Menus: items with captions, shortcuts, check marks and Click handlers;
// a top-level item's children form its drop-down, which can also pop up.
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace vb {

class Form;

class Menu {
public:
    // A top-level menu of the window's menu bar.
    Menu(Form* form, const QString& name, const QString& caption);
    // An item (or submenu) of another menu; a caption "-" is a separator.
    // The shortcut is named by its keys: "Ctrl+N", "F8", "Shift+Del".
    Menu(Menu* parent, const QString& name, const QString& caption, const QString& shortcut = {});
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const QString& Name() const { return name_; }
    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    QString Shortcut() const { return shortcut_.toString(QKeySequence::PortableText); }
    bool IsSeparator() const { return caption_ == QStringLiteral("-"); }
    Menu* ParentMenu() const { return parent_; }
    const std::vector<Menu*>& Items() const { return children_; }

    std::function<void()> Click;
    void DoClick();  // as the user's choice does (only when enabled)
    void Popup();    // pops this menu's items up at the mouse

    QAction* Action() const { return action_; }

private:
    void AddChild(Menu* child);
    QMenu* SubMenu();
    Form* form_ = nullptr;
    Menu* parent_ = nullptr;
    QString name_;
    QString caption_;
    QKeySequence shortcut_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    std::vector<Menu*> children_;
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// In tests, a pop-up menu is handed to the recorder instead of showing (an
// empty recorder shows menus again).
void SetPopupRecorderForTesting(std::function<void(const Menu&)> recorder);

}  // namespace vb
