// The one owner of the keys: which control has them, which control of each
// window had them last, and where they go back to when a box, a modal
// window, a preview or a closing window is done with them.
//
// The rule, in the program's control model (docs/platform.md points here):
// - One control has the keys (or none). Moving them raises LostFocus of the
//   old control before GotFocus of the new; each window remembers the
//   control of it that had them last and the control of another window they
//   came in from.
// - A control of a window that is not the active one activates its window
//   when the program gives it the keys, so the keys follow the caret.
// - Only a control able to take the keys takes them on a click. A label, an
//   image, a frame, a line or a shape never does, and a window that holds a
//   control able to take the keys never takes them itself: a click on any of
//   these, on a window's background or on the main window's empty work area
//   leaves the keys where they are (the press still reaches its handlers);
//   a window with nothing that takes them gets them for its own key handlers.
// - A window's SetFocus gives the keys back to its control that had them
//   last, else to its first control in tab order; a top-level window that
//   comes up with none of its controls having had the keys starts them in
//   that first control.
// - Where the toolkit hands out the keys by itself (a window the window
//   system activates, a page restoring its remembered box, a widget that
//   hides passing them on), the owner's record decides, whatever order the
//   window system's events come in: the control that has the keys when it is
//   in that window, else the window's control that had them last.
// - A control hidden while it has the keys hands them to no other control:
//   its window keeps it as the one that had them last, so the window's
//   SetFocus gives them back to it once it is shown again. A page (a child
//   window) that hides leaves them resting on the main window until the
//   program puts them in a box again.
// - A floating window comes up and is restored without the keys; a press
//   into it, the program giving the keys to one of its controls, or, once it
//   is up, the window manager activating it (its title bar pressed) gives it
//   the keys in its box.
// - A message or input box belongs to the window whose control has the
//   keys, and that control has them again when the box closes.
// - A window that closes, or a top-level one that hides, while it holds the
//   keys gives them to the control the program put them in meanwhile, else
//   back to the control they came from, else activates the window that was
//   active when it was shown (else the main window).
#pragma once

#include <Qt>
#include <memory>

class QWidget;

namespace vb {

class Control;
class Form;

// The control that has the keys; none: nullptr.
Control* FocusedControl();
// Moves the keys: LostFocus of the old control, then GotFocus of the new.
void MoveFocusTo(Control* c);
void SetFocusedControlNoEvents(Control* c);

// While alive, focus events that Qt sends are not turned into the program's
// events (the layer is moving the focus itself).
class FocusGuard {
public:
    FocusGuard();
    ~FocusGuard();
    static bool Active();
};

// The control of `form` that had the keys last (none yet: nullptr).
Control* LastControlWithKeys(const Form& form);
// A control or window that goes is forgotten.
void ForgetKeysOf(const Control& c);
void ForgetKeysOf(const Form& form);

// A top-level window comes up: the window active before it is where the
// keys go back to, and its first control in tab order is where they start
// when none of its controls had them yet.
void WindowComesUp(Form& form, QWidget* window, bool floating);
void WindowShown(Form& form, QWidget* window);
// Whether `form` holds the keys now (its control has them, or it is the
// active window).
bool WindowHoldsTheKeys(const Form& form, const QWidget* window);
// `form` closes or hides while it held the keys: they go on as the rule says.
void HandKeysBackFrom(Form& form);
// Before the widget of `c` is hidden.
void ControlHides(Control& c);
// Before a child window (a page) is hidden.
void ChildWindowHides(QWidget* window);
// A window closes: no control of it has the keys any more (it still knows
// where they came from, for HandKeysBackFrom).
void WindowCloses(const Form& form);
// The toolkit gave the keys to the widget of `c` (a focus-in that the layer
// did not make itself): they go where the rule says.
void KeysCameIn(Control& c, Qt::FocusReason reason);

// Floating windows come up without the keys (ComeUpWithoutKeys, at each
// showing and restoring) until a press into them (PressInto) or the program
// giving the keys to one of their controls (AcceptKeys).
bool RefusesKeys(const QWidget* window);
void ComeUpWithoutKeys(QWidget* window);
// A floating window shown for the first time: once it is on the screen, the
// window manager's activation of it (its title bar pressed) gives it the keys.
void TakeKeysOnceUp(QWidget* window);
// True when the window of `w` refused the keys until now.
bool AcceptKeys(QWidget* w);
void PressInto(QWidget* w);
// The window system activated the top-level `window`: false when it refuses
// the keys, and the activation goes back to the window that had it.
bool TakesActivation(QWidget* window);

// While a message or input box is up: the window it belongs to, and the
// control that has the keys again when it closes.
class KeysOfABox {
public:
    KeysOfABox();
    ~KeysOfABox();
    KeysOfABox(const KeysOfABox&) = delete;
    KeysOfABox& operator=(const KeysOfABox&) = delete;
    QWidget* Owner() const;

private:
    std::shared_ptr<Control*> control_;
};

// Presses are seen before the toolkit hands out their focus (installed once).
void WatchPresses();
// A press reached its widget: the toolkit has handed out its focus.
void PressDelivered();

}  // namespace vb
