// Waiting in the tests for the state a test relies on next: until it has
// come, however long a loaded machine takes to deliver the events that make
// it. A wait gives up only after kNeverComes, far beyond any normal run
// (a state that is coming comes within a second or two even on a busy
// machine) and well inside CTest's timeout, so a test fails only when the
// state never comes. There is no wait for a fixed time: a test waits for an
// event or a state, never for the clock.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace testing_support {

// Milliseconds after which a state waited for is taken never to come.
inline constexpr int kNeverComes = 300000;

// Runs the event loop until `condition` holds; false when it never did.
template <typename Condition>
[[nodiscard]] bool WaitUntil(Condition&& condition)
{
    return QTest::qWaitFor(std::forward<Condition>(condition), kNeverComes);
}

// Waits until `window` is shown on the screen; false when it never was.
[[nodiscard]] inline bool WaitUntilExposed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, kNeverComes);
}

// Waits until `window` is the toolkit's active window; false when it never was.
[[nodiscard]] inline bool WaitUntilActive(QWidget* window)
{
    return QTest::qWaitForWindowActive(window, kNeverComes);
}

// Waits until the keys typed next go to `box`: its window is the window
// system's focus window and the toolkit's active window, and `box` is the
// widget with the keyboard focus in it; false when they never did.
[[nodiscard]] inline bool WaitUntilKeysGoTo(QWidget* box)
{
    return WaitUntil([box] {
        QWidget* window = box->window();
        return QGuiApplication::focusWindow() == window->windowHandle() && QApplication::activeWindow() == window &&
               QApplication::focusWidget() == box;
    });
}

}  // namespace testing_support
