// What a user does through the toolkit: keys typed as the keyboard gives
// them, a row of a list clicked, and waiting for a window to become the one
// the keys go to.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/lists.h"
#include "support/wait.h"

namespace testing_support {

// Keys as the keyboard gives them: to the focus widget of the active window.
inline void TypeOnKeyboard(const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
}

// Waits until `window` is the active window (the window system may take its
// time); false when it never became active.
inline bool BecomesActive(QWidget* window)
{
    // Keys go to the window system's focus window; the toolkit's active
    // window follows it.
    return WaitUntil([window] {
        return QApplication::activeWindow() == window && QGuiApplication::focusWindow() == window->windowHandle();
    });
}

// Clicks row `row` of a shown list box with the left button.
inline void ClickRow(vb::ListBox& list, int row)
{
    auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
    const QRect r = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace testing_support
