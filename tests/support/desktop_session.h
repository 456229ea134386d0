// The desktop as the window system sees it, for the tests where windows work
// together: keys typed as the keyboard gives them (on xcb through the X
// server, with xdotool, to whatever window has the X focus), the window
// manager's active window, its stacking order and a window's states. On
// another platform (offscreen) the keys go to the toolkit's focus window and
// the window manager's views are empty.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

namespace vb {
class TextBox;
}

namespace testing_support {

bool OnXcb();

// Types `text` (letters, digits, blanks and punctuation) and waits until the
// keys were delivered; false when they could not be sent.
bool TypeOnDesktop(const QString& text);
// Presses one key (Tab, Return, Escape, the arrows up and down, F1 to F12, a
// letter) with the modifiers.
bool PressOnDesktop(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Clicks `w` at `at` with the left button (on xcb a real click through the X
// server, which the window manager sees too; elsewhere through the window, as
// the window system hands a click over) and lets the events arrive.
void ClickOnDesktop(QWidget* w, QPoint at);

// Drags `window` by its title bar (the window manager's frame) `by` pixels
// with a real press, moves and release through the X server (a move shorter
// than the window manager's drag threshold is a click on the title); false
// when it cannot (no window manager here).
bool DragTitleBarOnDesktop(QWidget* window, QPoint by);

// Clicks the close button on `window`'s title bar (the window manager's
// frame), as the user closes it; false when it cannot.
bool CloseByTitleBarButton(QWidget* window);

// The window manager's active window (_NET_ACTIVE_WINDOW); 0 when unknown.
WId WmActiveWindow();
// Waits until `window` is the window manager's active window and the
// toolkit's focus window, so keys typed next reach it; false when it never was.
bool BecomesWmActive(QWidget* window);
// Waits until `window` is off the screen, minimised by the window manager
// (_NET_WM_STATE_HIDDEN) and no longer shown; false when it never was.
bool HiddenByWm(QWidget* window);
// Waits until `window` is on the screen, shown and not minimised by the
// window manager; false when it never was.
bool ShownByWm(QWidget* window);
// The managed windows bottom first (_NET_CLIENT_LIST_STACKING).
QList<WId> WmStacking();
// The atoms of a window's _NET_WM_STATE ("_NET_WM_STATE_ABOVE", ...).
QStringList WmStates(QWidget* window);
// The actions the window manager offers on a window (_NET_WM_ALLOWED_ACTIONS:
// "_NET_WM_ACTION_MINIMIZE", ...); empty before it has said.
QStringList WmAllowedActions(QWidget* window);
// True when the window manager stacks `upper` above `lower`.
bool StackedAbove(QWidget* upper, QWidget* lower);

// Keys typed on the desktop after a hand-over land in `area`, where the caret
// shows, in the window the window manager made active (test expectations,
// `how` names the case).
void ExpectKeysLandIn(vb::TextBox& area, const QString& typed, const std::string& how);

}  // namespace testing_support
