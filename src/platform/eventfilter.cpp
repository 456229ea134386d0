#include "platform/eventfilter.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/ansi.h"
#include "platform/beep.h"
#include "platform/control.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/keys_owner.h"
#include "platform/menu.h"
#include "platform/program_state.h"

namespace vb {
namespace {

// The key event a control already dispatched; Qt hands an event the widget
// did not use on to the window, which must not dispatch it a second time.
// Kept across the reset: it lives only while the event is delivered.
const QEvent* g_dispatchedKey = nullptr;
// Kept across the reset: set only while a drag runs.
Control* g_dragSource = nullptr;

// The drop a test makes of a drag, put back by the reset.
struct DragTestHook {
    TestHook<void(Control*)> hook;
    bool operator==(const DragTestHook&) const = default;
};
TestHook<void(Control*)>& g_dragHook = ProgramState<DragTestHook>().hook;
// Kept across the reset: counts the drags begun, so a mouse handler that
// started one shows it; only its change during one event is read.
int g_dragsStarted = 0;

struct ShortcutEntry {
    QKeySequence key;
    QPointer<QAction> item;
};
std::vector<ShortcutEntry>& Shortcuts()
{
    // Kept across the reset: the program's shortcuts, attached with its menus.
    static std::vector<ShortcutEntry> list;
    return list;
}

struct WindowShortcut {
    Form* form;
    QKeySequence key;
    Menu* item;
};
std::vector<WindowShortcut>& WindowShortcuts()
{
    // Never destroyed: menus of windows deleted at the program's exit still
    // take their keys out of it. Kept across the reset: the shortcuts of
    // the windows that are made.
    static auto* list = new std::vector<WindowShortcut>;
    return *list;
}

// Runs the window's own menu item for the key; true when there was one.
bool RunWindowShortcut(Form* form, QKeyEvent* ke)
{
    Menu* item = WindowShortcutFor(form, ke);
    if (!item)
        return false;
    GuardEvent(item->Name() + QStringLiteral("_Click"), [item] { item->DoClick(); });
    return true;
}

const char* const kDragMime = "application/x-ambrovel-control";

class ControlFilter : public QObject {
public:
    explicit ControlFilter(Control* c, QObject* parent) : QObject(parent), control_(c->SelfToken())
    {
        NameControlOfWidget(parent, control_);
    }
    ~ControlFilter() override { ForgetControlOfWidget(parent(), control_); }
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool Filter(Control* c, QWidget* w, QEvent* ev);
    std::shared_ptr<Control*> control_;
};

class FormFilter : public QObject {
public:
    explicit FormFilter(Form* f, QObject* parent) : QObject(parent), form_(f) {}
    bool eventFilter(QObject* obj, QEvent* ev) override;
    bool Filter(QWidget* w, QEvent* ev);

private:
    Form* form_;
};

// The window's and the control's KeyPress for one character; false when
// swallowed (`ascii` holds the character that goes in otherwise).
bool RunKeyPress(Form* form, Control* control, int& ascii)
{
    if (form && (form->KeyPreview() || !control))
        form->Form_KeyPress(ascii);
    if (ascii && control && control->Events.KeyPress)
        control->Events.KeyPress(control->Index(), ascii);
    return ascii != 0;
}

// Text dropped from another program goes in as if typed, character by
// character through the KeyPress handlers, so a box never takes by a drop
// what it refuses from the keyboard.
bool DropTextAsTyped(Control* c, QDropEvent* de)
{
    if (!de->mimeData()->hasText() || !c->PlaceDropCaret(de->position().toPoint()))
        return false;
    de->setDropAction(Qt::CopyAction);
    de->accept();
    const QString text = de->mimeData()->text();
    for (QChar ch : text) {
        if (ch.unicode() < 32 || ch.unicode() == 127)
            continue;
        int ascii = static_cast<unsigned char>(AnsiByte(ch));
        if (RunKeyPress(c->Parent(), c, ascii))
            c->TypeReplacedChar(ascii);
    }
    return true;
}

// A control dragged inside the program: entering and moving over a target
// accept it, the drop hands the source to `drop` at the drop's position.
// False for any other drag (text from another program, say).
bool HandleControlDrag(QEvent* ev, const std::function<void(Control*, QPoint)>& drop)
{
    auto* de = static_cast<QDropEvent*>(ev);
    if (!de->mimeData()->hasFormat(kDragMime))
        return false;
    if (ev->type() != QEvent::Drop) {
        de->acceptProposedAction();
        return true;
    }
    if (!g_dragSource)
        return false;
    de->acceptProposedAction();
    drop(g_dragSource, de->position().toPoint());
    return true;
}

// In a window of its own (a tool window or dialog), Tab and Shift+Tab move
// the focus to the next or previous control, as on any desktop; the pages
// (child windows) act on Tab in their key handlers.
bool MoveFocusByTab(Form* form, Control* control, const QKeyEvent* ke)
{
    const bool back = ke->key() == Qt::Key_Backtab || (ke->modifiers() & Qt::ShiftModifier);
    if ((ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab) ||
        (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !form || form->Kind() != kTopLevel)
        return false;
    const std::vector<Control*> order = TabOrder(*form);
    const auto here = std::find(order.begin(), order.end(), control);
    if (here == order.end())
        return false;
    const long n = static_cast<long>(order.size());
    const long at = here - order.begin();
    for (long step = 1; step < n; ++step) {
        Control* next = order[static_cast<size_t>(((back ? at - step : at + step) % n + n) % n)];
        if (TakesTabStop(next)) {
            next->SetFocus();
            return true;
        }
    }
    return true;
}

bool HandleKeyPress(Form* form, Control* control, QWidget* w, QKeyEvent* ke)
{
    QPointer<QWidget> alive(w);
    int keyCode = KeyCodeFromQt(ke);
    const int shift = ShiftFromModifiers(ke->modifiers());
    if (form && form->KeyPreview() && keyCode) {
        form->Form_KeyDown(keyCode, shift);
        if (!alive) return true;
        if (keyCode == 0) return true;
    }
    if (control && control->Events.KeyDown && keyCode) {
        control->Events.KeyDown(control->Index(), keyCode, shift);
        if (!alive) return true;
        if (keyCode == 0) return true;
    }
    if (!control && form && !form->KeyPreview() && keyCode) {
        form->Form_KeyDown(keyCode, shift);
        if (!alive || keyCode == 0) return true;
    }
    // A character the Windows-1252 files can't hold is refused where it is
    // typed: no KeyPress, nothing in the box.
    if (control && !ke->text().isEmpty() && KeepAnsi(ke->text()) != ke->text() &&
        !(ke->modifiers() & Qt::ControlModifier)) {
        Beep();
        return true;
    }
    const int original = KeyAsciiFromQt(ke);
    int ascii = original;
    if (ascii) {
        if (!RunKeyPress(form, control, ascii) || !alive) return true;
        if (ascii != original && control) {
            control->TypeReplacedChar(ascii);
            return true;
        }
    }
    if (control)
        return control->SwallowsKey(ke);
    return false;
}

void HandleKeyRelease(Form* form, Control* control, QWidget* w, QKeyEvent* ke)
{
    QPointer<QWidget> alive(w);
    int keyCode = KeyCodeFromQt(ke);
    const int shift = ShiftFromModifiers(ke->modifiers());
    if (!keyCode) return;
    if (form && (form->KeyPreview() || !control)) {
        form->Form_KeyUp(keyCode, shift);
        if (!alive || keyCode == 0) return;
    }
    if (control && control->Events.KeyUp)
        control->Events.KeyUp(control->Index(), keyCode, shift);
}

namespace {

// A label, image or picture box that handles the mouse keeps its events: the
// window beneath must not also see the press (it would start a rubber band).
bool KeepsMouse(const Control* c) { return c->KeepsMouseEvents() && c->HandlesMouse(); }

bool Kept(QMouseEvent* e, bool keep)
{
    if (keep)
        e->accept();
    return keep;
}

}  // namespace

bool ControlFilter::eventFilter(QObject* obj, QEvent* ev)
{
    Control* c = *control_;
    if (!c)
        return false;
    auto* w = qobject_cast<QWidget*>(obj);
    bool result = false;
    GuardEvent(c->Name() + QStringLiteral("_Event"), [&] { result = Filter(c, w, ev); });
    return result;
}

bool ControlFilter::Filter(Control* c, QWidget* w, QEvent* ev)
{
    Form* f = c->Parent();
    // A disabled control raises no mouse events of its own.
    if (!c->Enabled() && dynamic_cast<QMouseEvent*>(ev)) {
        if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick)
            PressDelivered();
        return false;
    }
    switch (ev->type()) {
    case QEvent::ShortcutOverride:
        if (WindowShortcutFor(f, static_cast<QKeyEvent*>(ev))) {
            ev->accept();  // the key comes as a key press, to run the window's item
            return true;
        }
        return IsMenuShortcut(static_cast<QKeyEvent*>(ev));
    case QEvent::KeyPress:
        g_dispatchedKey = ev;
        if (RunWindowShortcut(f, static_cast<QKeyEvent*>(ev)))
            return true;
        if (MoveFocusByTab(f, c, static_cast<QKeyEvent*>(ev)))
            return true;
        return HandleKeyPress(f, c, w, static_cast<QKeyEvent*>(ev));
    case QEvent::KeyRelease:
        g_dispatchedKey = ev;
        // A key comes up in the control that has the keys then. Where its
        // press gave the keys to another window, the window system may still
        // hand the release to the control it was pressed in: that control
        // has nothing more to do with it.
        if (FocusedControl() && FocusedControl() != c)
            return false;
        HandleKeyRelease(f, c, w, static_cast<QKeyEvent*>(ev));
        return false;
    case QEvent::FocusIn:
        // A floating window that refuses the focus leaves it where it was.
        if (w && !RefusesKeys(w) && !FocusGuard::Active())
            KeysCameIn(*c, static_cast<QFocusEvent*>(ev)->reason());
        return false;
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(ev);
        PressDelivered();
        PressInto(w);
        const bool keep = KeepsMouse(c) || (me->button() == Qt::RightButton && c->KeepsSelectionOnRightPress());
        c->DispatchMouse(0, me);
        return Kept(me, keep);
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(ev);
        const bool keep = KeepsMouse(c);
        const int dragsBefore = g_dragsStarted;
        c->DispatchMouse(1, me);
        // The move that started a drag belongs to the drag: a list would
        // otherwise select the item the mouse had reached.
        if (g_dragsStarted != dragsBefore) {
            me->accept();
            return true;
        }
        return Kept(me, keep);
    }
    case QEvent::MouseButtonRelease: {
        QPointer<QWidget> alive(w);
        auto* me = static_cast<QMouseEvent*>(ev);
        const bool keep = KeepsMouse(c);
        c->DispatchMouse(2, me);
        if (alive && c->ClickOnRelease() && me->button() == Qt::LeftButton && c->Events.Click)
            c->Events.Click(c->Index());
        return Kept(me, keep);
    }
    case QEvent::MouseButtonDblClick:
        PressDelivered();
        if (c->Events.DblClick) {
            const QString before = c->EditState();
            c->Events.DblClick(c->Index());
            return c->SwallowsDoubleClick() || c->EditState() != before;
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (HandleControlDrag(ev, [c](Control* source, QPoint at) { c->DispatchDrop(source, at); }))
            return true;
        return ev->type() == QEvent::Drop && DropTextAsTyped(c, static_cast<QDropEvent*>(ev));
    case QEvent::ContextMenu:
        return true;  // right clicks arrive as mouse events; the program pops its own menus
    default:
        return false;
    }
}

bool FormFilter::eventFilter(QObject* obj, QEvent* ev)
{
    auto* w = qobject_cast<QWidget*>(obj);
    if (form_->Unloaded())
        return false;
    bool result = false;
    GuardEvent(form_->Name() + QStringLiteral("_Event"), [&] { result = Filter(w, ev); });
    return result;
}

bool FormFilter::Filter(QWidget* w, QEvent* ev)
{
    switch (ev->type()) {
    case QEvent::ShortcutOverride:
        if (WindowShortcutFor(form_, static_cast<QKeyEvent*>(ev))) {
            ev->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (ev == g_dispatchedKey)
            return true;
        if (RunWindowShortcut(form_, static_cast<QKeyEvent*>(ev)))
            return true;
        return HandleKeyPress(form_, nullptr, w, static_cast<QKeyEvent*>(ev));
    case QEvent::KeyRelease:
        if (ev == g_dispatchedKey)
            return true;
        HandleKeyRelease(form_, nullptr, w, static_cast<QKeyEvent*>(ev));
        return false;
    case QEvent::MouseButtonPress:
        PressDelivered();
        PressInto(w);
        form_->DispatchMouse(0, static_cast<QMouseEvent*>(ev));
        return false;
    case QEvent::MouseMove:
        form_->DispatchMouse(1, static_cast<QMouseEvent*>(ev));
        return false;
    case QEvent::MouseButtonRelease: {
        QPointer<QWidget> alive(w);
        auto* me = static_cast<QMouseEvent*>(ev);
        form_->DispatchMouse(2, me);
        if (alive && me->button() == Qt::LeftButton)
            form_->Form_Click();
        return false;
    }
    case QEvent::MouseButtonDblClick:
        PressDelivered();
        form_->Form_DblClick();
        return false;
    case QEvent::Wheel:
        // The wheel over a child window turns the parent's scroll bar.
        if (form_->Kind() == kMdiChild && MdiParent() && MdiParent()->WheelTarget()) {
            if (QWidget* bar = MdiParent()->WheelTarget()->Widget()) {
                QApplication::sendEvent(bar, ev);
                return true;
            }
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return HandleControlDrag(ev, [this](Control* source, QPoint at) {
            form_->Form_DragDrop(source, PixelsToTwipsX(at.x()), PixelsToTwipsY(at.y()));
        });
    default:
        return false;
    }
}

}  // namespace

int KeyCodeFromQt(const QKeyEvent* e)
{
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        if (e->modifiers() & Qt::KeypadModifier) return 96 + (k - Qt::Key_0);
        return '0' + (k - Qt::Key_0);
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Asterisk: return (e->modifiers() & Qt::KeypadModifier) ? 106 : '8';
    case Qt::Key_Plus: return (e->modifiers() & Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return (e->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Period: return (e->modifiers() & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Slash: return (e->modifiers() & Qt::KeypadModifier) ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // Shifted digits carry the code of their digit key, as on a US keyboard.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_ParenLeft: return '9';
    default: break;
    }
    // Shifted digits and other printable keys: the code of the unshifted key
    // is not known portably; use the character's own code when it is ASCII.
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 127) {
        const QChar ch = t[0].toUpper();
        return ch.unicode();
    }
    return 0;
}

int KeyAsciiFromQt(const QKeyEvent* e)
{
    const int k = e->key();
    const auto mods = e->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (k >= Qt::Key_A && k <= Qt::Key_Z) return 1 + (k - Qt::Key_A);
        return 0;
    }
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const QChar ch = t[0];
    if (ch.unicode() < 32 || ch.unicode() == 127) return 0;
    return static_cast<unsigned char>(AnsiByte(ch));
}

bool IsEditBoxKey(const QKeyEvent* e, bool multiLine)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                                         | Qt::MetaModifier);
    const bool plainOrShift = (mods & ~Qt::ShiftModifier) == Qt::NoModifier;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return (mods & ~(Qt::ShiftModifier | Qt::ControlModifier)) == Qt::NoModifier;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return multiLine && plainOrShift;
    case Qt::Key_Backspace:
        return plainOrShift;
    case Qt::Key_Delete:
        return plainOrShift;  // Shift+Delete cuts
    case Qt::Key_Insert:
        return mods == Qt::ControlModifier || mods == Qt::ShiftModifier;  // copy, paste
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return multiLine && mods == Qt::NoModifier;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return false;
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_Z:
        if (mods == Qt::ControlModifier)
            return true;
        break;
    default:
        break;
    }
    // A typed character: no Ctrl or Alt, or both together (AltGr on Windows keyboards).
    const Qt::KeyboardModifiers rest = mods & ~Qt::ShiftModifier;
    if (rest != Qt::NoModifier && rest != (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString t = e->text();
    return !t.isEmpty() && t[0].unicode() >= 32 && t[0].unicode() != 127;
}

void InstallControlFilter(QWidget* w, Control* c)
{
    WatchPresses();
    w->installEventFilter(new ControlFilter(c, w));
    w->setAcceptDrops(true);
    w->setContextMenuPolicy(Qt::PreventContextMenu);
    for (QWidget* child : w->findChildren<QWidget*>()) {
        child->installEventFilter(new ControlFilter(c, child));
        child->setContextMenuPolicy(Qt::PreventContextMenu);
    }
}

void InstallFormFilter(QWidget* w, Form* f)
{
    w->installEventFilter(new FormFilter(f, w));
    w->setAcceptDrops(true);
}

namespace {
// Every window's inside gets its filter as it is made.
const bool g_formsFiltered = (SetInsideMadeHook(&InstallFormFilter), true);
}  // namespace

void StartControlDrag(Control* source)
{
    QWidget* w = source->Widget();
    if (!w)
        return;
    g_dragSource = source;
    ++g_dragsStarted;
    if (g_dragHook) {
        g_dragHook(source);
        g_dragSource = nullptr;
        return;
    }
    auto* drag = new QDrag(w);
    auto* mime = new QMimeData;
    mime->setData(kDragMime, QByteArray("1"));
    drag->setMimeData(mime);
    NestedEventTurns turning;
    drag->exec(Qt::MoveAction | Qt::CopyAction);
    g_dragSource = nullptr;
}

void SetDragHookForTesting(std::function<void(Control* source)> hook) { g_dragHook = std::move(hook); }


void RegisterShortcutKey(const QKeySequence& key, QAction* item)
{
    auto& list = Shortcuts();
    list.erase(std::remove_if(list.begin(), list.end(), [](const ShortcutEntry& s) { return !s.item; }), list.end());
    list.push_back({key, item});
}

void RegisterWindowShortcut(Form* form, const QKeySequence& key, Menu* item)
{
    WindowShortcuts().push_back({form, key, item});
}

void ForgetWindowShortcut(Menu* item)
{
    auto& list = WindowShortcuts();
    list.erase(std::remove_if(list.begin(), list.end(), [item](const WindowShortcut& s) { return s.item == item; }),
               list.end());
}

Menu* WindowShortcutFor(Form* form, const QKeyEvent* e)
{
    if (!form)
        return nullptr;
    const QKeySequence seq(e->keyCombination());
    for (const auto& s : WindowShortcuts()) {
        if (s.form != form || s.key != seq)
            continue;
        bool usable = true;
        for (const Menu* m = s.item; m && usable; m = m->ParentMenu())
            usable = m->Enabled() && m->Visible();
        if (usable && s.item->Click)
            return s.item;
    }
    return nullptr;
}

bool IsMenuShortcut(const QKeyEvent* e)
{
    const QKeySequence seq(e->keyCombination());
    for (const auto& s : Shortcuts())
        if (s.key == seq && s.item && s.item->isEnabled() && s.item->isVisible())
            return true;
    return false;
}

}  // namespace vb
