#include "platform/keys_owner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/errors.h"
#include "platform/form.h"

namespace vb {
namespace {

// Kept across the reset: the control with the keys follows the window system.
Control* g_focused = nullptr;
// Kept across the reset: counts the FocusGuard objects alive.
int g_focusGuard = 0;

// What the owner remembers of one window.
struct WindowKeys {
    std::shared_ptr<Control*> last;      // its control that had the keys last
    std::shared_ptr<Control*> cameFrom;  // another window's control they came in from
    QPointer<QWidget> opener;            // the window active when it came up
};

std::unordered_map<const Form*, WindowKeys>& Windows()
{
    // Never destroyed: windows torn down at the program's exit still forget
    // themselves here. Kept across the reset: it follows the windows that
    // are made.
    static auto* windows = new std::unordered_map<const Form*, WindowKeys>;
    return *windows;
}

Control* Held(const std::shared_ptr<Control*>& token) { return token ? *token : nullptr; }

// Whether a window holds a control that can take the keys now.
bool HoldsAControlForTheKeys(const Form& form)
{
    for (Control* c : form.Controls())
        if (c->TakesFocus() && c->Visible() && c->Enabled())
            return true;
    return false;
}

// While a press is on its way to its widget: the widgets under it that would
// otherwise take the keys on the click, with the focus policy each had.
// Kept across the reset: it lives for one press only.
std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> g_heldBack;

void GiveBackFocusPolicies()
{
    for (auto& [w, policy] : g_heldBack)
        if (w)
            w->setFocusPolicy(policy);
    g_heldBack.clear();
}

// Before a press reaches its widget, the toolkit hands the keys to the
// nearest widget under the mouse (or above it) that takes them on a click.
// Where the press is on something that never takes the keys (a label, an
// image, a frame, a window's background), those widgets stand back for this
// one press, so the keys stay where they are.
void KeepKeysFromPress(QWindow* window, const QMouseEvent* e)
{
    GiveBackFocusPolicies();
    // The window's widget, found by its window system id (no walk over the
    // windows).
    QWidget* top = QWidget::find(window->winId());
    QWidget* target = top ? top->childAt(e->position().toPoint()) : nullptr;
    if (!target)
        return;
    if (const Control* c = ControlOfWidget(target)) {
        if (c->TakesFocus())
            return;
    } else {
        const Form* form = FormOfWidget(target);
        QWidget* keys = top->focusWidget();
        if (!form || !(HoldsAControlForTheKeys(*form) || (keys && ControlOfWidget(keys))))
            return;  // a window with nothing that takes the keys takes them itself
    }
    for (QWidget* w = target; w && w != top; w = w->parentWidget()) {
        if (w->focusPolicy() & Qt::ClickFocus) {
            g_heldBack.emplace_back(w, w->focusPolicy());
            w->setFocusPolicy(Qt::NoFocus);
        }
    }
    // Should the press reach no widget of the program's, the policies come
    // back once it has been handled.
    if (!g_heldBack.empty())
        QTimer::singleShot(0, qApp, GiveBackFocusPolicies);
}

class PressWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if ((ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick) &&
            obj->isWindowType())
            KeepKeysFromPress(static_cast<QWindow*>(obj), static_cast<QMouseEvent*>(ev));
        return false;
    }
};

bool TakesKeysBack(const Control* c, const Form& leaving)
{
    const Form* f = c ? c->Parent() : nullptr;
    return f && f != &leaving && f->Visible() && !f->Unloaded() && c->Visible() && c->Enabled() && c->TakesFocus();
}

void HandActivationBack(Form& form)
{
    // The window that opened this one, else the main window; never a
    // floating tool window that was restored meanwhile.
    QWidget* back = Windows()[&form].opener;
    if (!back || !back->isVisible() || back->isMinimized())
        back = MdiParent() && MdiParent() != &form ? MdiParent()->WindowWidget() : nullptr;
    if (!back || !back->isVisible() || back->isMinimized())
        return;
    back->activateWindow();
}

// The control of the window `top` the keys belong in, by the owner's record:
// the control that has them, when it is in that window and can take them,
// else the control of `c`'s window that had them last; else `c`.
Control* KeysBelongIn(Control* c, const QWidget* top)
{
    const auto able = [top](Control* k) {
        const Form* f = k ? k->Parent() : nullptr;
        const QWidget* w = k ? k->ExistingWidget() : nullptr;
        return f && f->Visible() && !f->Unloaded() && k->Visible() && k->Enabled() && k->TakesFocus() && w &&
               w->isVisible() && w->window() == top;
    };
    if (able(g_focused))
        return g_focused;
    if (Control* last = c->Parent() ? LastControlWithKeys(*c->Parent()) : nullptr; able(last))
        return last;
    return c;
}

// Lifts a floating window's refusal of the keys once it is on the screen
// (see ComeUpWithoutKeys).
class ShownWatcher : public QObject {
public:
    using QObject::QObject;
    void Watch(QWindow* handle)
    {
        if (handle->isExposed())
            LiftSoon(handle);
        else
            handle->installEventFilter(this);
    }
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        auto* handle = static_cast<QWindow*>(obj);
        if (ev->type() == QEvent::Expose && handle->isExposed()) {
            handle->removeEventFilter(this);
            LiftSoon(handle);
        }
        return false;
    }

private:
    static void LiftSoon(QWindow* handle)
    {
        // After the events of the showing that are queued already.
        QTimer::singleShot(0, handle, [handle] {
            if (handle->isExposed() && (handle->flags() & Qt::WindowDoesNotAcceptFocus))
                handle->setFlags(handle->flags() & ~Qt::WindowDoesNotAcceptFocus);
        });
    }
};

// The last window that took the activation and accepts the keys.
// Kept across the reset: it follows the window system.
QPointer<QWidget> g_lastActiveWindow;

}  // namespace

Control* FocusedControl() { return g_focused; }
void SetFocusedControlNoEvents(Control* c) { g_focused = c; }

void MoveFocusTo(Control* c)
{
    Control* old = g_focused;
    if (old == c)
        return;
    g_focused = c;
    if (c && c->Parent()) {
        WindowKeys& window = Windows()[c->Parent()];
        window.last = c->SelfToken();
        if (!old || old->Parent() != c->Parent())
            window.cameFrom = old ? old->SelfToken() : nullptr;
    }
    if (old)
        old->RaiseLostFocus();
    if (c && g_focused == c)
        c->RaiseGotFocus();
}

void KeysCameIn(Control& c, Qt::FocusReason reason)
{
    QWidget* w = c.ExistingWidget();
    // A click chose the control. Otherwise the toolkit chose it by itself:
    // a window activated gives the keys to the widget it remembers, a page
    // restores the box it had when it was last active, a widget that hides
    // passes them on. Those memories are older than the owner's, whose
    // record decides, whatever the order the window system's events came in.
    if (reason != Qt::MouseFocusReason && w) {
        Control* back = KeysBelongIn(&c, w->window());
        if (back != &c) {
            QWidget* to = back->ExistingWidget();
            {
                FocusGuard guard;
                to->setFocus(reason);
            }
            if (QApplication::focusWidget() == to) {
                MoveFocusTo(back);
                return;
            }
        }
    }
    MoveFocusTo(&c);
}

FocusGuard::FocusGuard() { ++g_focusGuard; }
FocusGuard::~FocusGuard() { --g_focusGuard; }
bool FocusGuard::Active() { return g_focusGuard > 0; }

Control* LastControlWithKeys(const Form& form)
{
    const auto it = Windows().find(&form);
    return it == Windows().end() ? nullptr : Held(it->second.last);
}

void ForgetKeysOf(const Control& c)
{
    if (g_focused == &c)
        g_focused = nullptr;
}

void ForgetKeysOf(const Form& form)
{
    if (g_focused && g_focused->Parent() == &form)
        g_focused = nullptr;
    Windows().erase(&form);
}

void WindowComesUp(Form& form, QWidget* window, bool floating)
{
    if (!floating)
        if (QWidget* active = QApplication::activeWindow(); active && active != window)
            Windows()[&form].opener = active;
}

void WindowShown(Form& form, QWidget* window)
{
    // Where the keys start: the toolkit would take the first widget made,
    // which need not be the first control in tab order.
    if (LastControlWithKeys(form) || !window || window->isActiveWindow())
        return;
    if (const QWidget* focus = window->focusWidget(); focus && ControlOfWidget(focus))
        return;  // the program put them somewhere already
    if (Control* first = FirstTabStop(form))
        if (QWidget* w = first->Widget())
            w->setFocus(Qt::OtherFocusReason);  // they come in with the window's activation
}

bool WindowHoldsTheKeys(const Form& form, const QWidget* window)
{
    if (!window)
        return false;
    if (g_focused && g_focused->Parent() == &form)
        return true;
    if (form.Kind() == kMdiChild) {
        // A child window can hold the toolkit's focus without a control of
        // the program having it (a progress window's button as it comes up).
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == window || window->isAncestorOf(focus));
    }
    return window->isActiveWindow();
}

void HandKeysBackFrom(Form& form)
{
    Control* back = g_focused;
    if (!TakesKeysBack(back, form))
        back = Held(Windows()[&form].cameFrom);
    if (TakesKeysBack(back, form) && Try([back] { back->SetFocus(); }))
        return;
    if (form.Kind() == kTopLevel)
        HandActivationBack(form);
}

void ChildWindowHides(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    Form* main = MdiParent();
    if (!window || !focus || !window->isAncestorOf(focus) || !main || !main->WindowWidget()->isVisible())
        return;
    // The toolkit would pass the keys on to the next box of the main window
    // (another page's); they rest on the main window's inside instead, and
    // the program puts them where it wants once it shows a page.
    FocusGuard guard;
    main->ClientWidget()->setFocus(Qt::OtherFocusReason);
}

void ControlHides(Control& c)
{
    if (g_focused == &c)
        g_focused = nullptr;
    QWidget* w = c.ExistingWidget();
    QWidget* focus = QApplication::focusWidget();
    if (!w || !focus || !(focus == w || w->isAncestorOf(focus)) || !c.Parent())
        return;
    // The toolkit would pass its focus on to the next widget, which would
    // then count as a control taking the keys: they rest on the window
    // instead, and the window still names this control as the one that had
    // them last.
    FocusGuard guard;
    c.Parent()->ClientWidget()->setFocus(Qt::OtherFocusReason);
}

KeysOfABox::KeysOfABox()
{
    if (Control* c = g_focused; c && c->Parent() && c->Parent()->Visible())
        control_ = c->SelfToken();
}

KeysOfABox::~KeysOfABox()
{
    Control* c = Held(control_);
    if (c && c == g_focused && c->Visible() && c->Enabled() && c->Parent()->Visible() && !c->Parent()->Unloaded())
        Try([c] { c->SetFocus(); });
}

QWidget* KeysOfABox::Owner() const
{
    const Control* c = Held(control_);
    QWidget* w = c ? c->ExistingWidget() : nullptr;
    return w && w->window()->isVisible() ? w->window() : QApplication::activeWindow();
}

void WatchPresses()
{
    // Kept across the reset: installed once on the application object.
    static QPointer<PressWatcher> watcher;
    if (!watcher && qApp) {
        watcher = new PressWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

void PressDelivered() { GiveBackFocusPolicies(); }

bool RefusesKeys(const QWidget* window)
{
    const QWindow* handle = window ? window->window()->windowHandle() : nullptr;
    return handle && (handle->flags() & Qt::WindowDoesNotAcceptFocus);
}

void ComeUpWithoutKeys(QWidget* window)
{
    if (QWindow* handle = window ? window->windowHandle() : nullptr)
        handle->setFlags(handle->flags() | Qt::WindowDoesNotAcceptFocus);
}

void TakeKeysOnceUp(QWidget* window)
{
    // The window manager decides whether a window takes the keys as it maps
    // it. Once it stands on the screen the refusal has done its work: a
    // window the window manager activates later (its title bar pressed or
    // dragged) takes the keys in its box, as a press into it does, so no key
    // typed next goes nowhere.
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return;
    // Kept across the reset: one watcher for the program's life, owned by
    // the application; it only lifts refusals of windows still shown.
    static QPointer<ShownWatcher> watcher;
    if (!watcher)
        watcher = new ShownWatcher(qApp);
    watcher->Watch(handle);
}

bool AcceptKeys(QWidget* w)
{
    QWidget* top = w ? w->window() : nullptr;
    if (!RefusesKeys(top))
        return false;
    QWindow* handle = top->windowHandle();
    handle->setFlags(handle->flags() & ~Qt::WindowDoesNotAcceptFocus);
    return true;
}

void PressInto(QWidget* w)
{
    QWidget* top = w ? w->window() : nullptr;
    const bool floating = top && (top->windowFlags() & Qt::WindowStaysOnTopHint);
    if (!AcceptKeys(w) && (!floating || top->isActiveWindow()))
        return;
    top->activateWindow();
    // At once, so the press that follows puts the keys into its control.
    QApplication::setActiveWindow(top);
}

bool TakesActivation(QWidget* w)
{
    if (!RefusesKeys(w)) {
        if (w && w->isWindow())
            g_lastActiveWindow = w;
        return true;
    }
    // A floating window that refuses the keys and is activated all the same
    // (some window systems activate every window they show) hands the
    // activation back to the window that had it.
    if (!g_lastActiveWindow)
        QApplication::setActiveWindow(nullptr);
    if (g_lastActiveWindow && g_lastActiveWindow != w) {
        QPointer<QWidget> back = g_lastActiveWindow;
        // After the activation is done: the window system's own request
        // comes back in order behind it.
        QTimer::singleShot(0, back, [back] {
            if (back)
                QApplication::setActiveWindow(back);
        });
        QApplication::setActiveWindow(back);
    }
    return false;
}

void WindowCloses(const Form& form)
{
    if (g_focused && g_focused->Parent() == &form)
        g_focused = nullptr;
}

}  // namespace vb
