// How Qt's events become the program's events: key order with key preview,
// focus events (where the keys are and go: keys_owner.h), mouse, click and
// drag-and-drop between controls.
#pragma once

#include <functional>

#include <QKeyEvent>
#include <QWidget>

class QAction;

namespace vb {

class Control;
class Form;

// Key codes as the handlers receive them.
enum KeyCodes {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
    vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35,
    vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45,
    vbKeyDelete = 46, vbKeyF1 = 112, vbKeyF2 = 113, vbKeyF3 = 114, vbKeyF4 = 115, vbKeyF5 = 116,
    vbKeyF6 = 117, vbKeyF7 = 118, vbKeyF8 = 119, vbKeyF9 = 120, vbKeyF10 = 121, vbKeyF11 = 122,
    vbKeyF12 = 123,
};

int KeyCodeFromQt(const QKeyEvent* e);
int KeyAsciiFromQt(const QKeyEvent* e);
// The keys a classic edit box acts on itself: the caret keys (Shift selects,
// Ctrl moves by words), Home/End, Delete, Backspace, Ctrl+C/X/V/Z, Ctrl+Insert,
// Shift+Insert, Shift+Delete, typed characters, and Enter and Page Up/Down in
// a multi-line box. Whatever else the toolkit binds (X11's Ctrl+U, Ctrl+K...)
// never reaches a text box.
bool IsEditBoxKey(const QKeyEvent* e, bool multiLine);

void InstallControlFilter(QWidget* w, Control* c);
void InstallFormFilter(QWidget* w, Form* f);
void StartControlDrag(Control* source);
// In tests a drag does not wait for the mouse: StartControlDrag hands the
// source to this hook (which may drop it on a control with DispatchDrop) and
// returns. An empty hook restores the real drag.
void SetDragHookForTesting(std::function<void(Control* source)> hook);

// Menu shortcuts take their keys before the focused control sees them, while
// their item is enabled and visible; a deleted item's key is forgotten.
void RegisterShortcutKey(const QKeySequence& key, QAction* item);
bool IsMenuShortcut(const QKeyEvent* e);
// The shortcut keys of a top-level window's own menu: they run their item
// while a control of that window (or the window) has the focus, before any
// other handling of the key.
class Menu;
void RegisterWindowShortcut(Form* form, const QKeySequence& key, Menu* item);
void ForgetWindowShortcut(Menu* item);
// The enabled item of `form`'s menu whose shortcut is the key; none: nullptr.
Menu* WindowShortcutFor(Form* form, const QKeyEvent* e);

}  // namespace vb
