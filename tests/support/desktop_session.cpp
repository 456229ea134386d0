#include "support/desktop_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QEvent>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <optional>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keys_owner.h"
#include "support/wait.h"

namespace testing_support {
namespace {

// Runs a program of the X tools while the event loop goes on (the program
// may wait for this process's windows); its standard output, or "" when it
// failed.
QString RunXTool(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool started = process.waitForStarted(-1);
    const bool finished = started && WaitUntil([&] { return process.state() == QProcess::NotRunning; });
    const bool good = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = good;
    if (!finished)
        process.kill();
    return good ? QString::fromLocal8Bit(process.readAllStandardOutput()) : QString();
}

QList<WId> WindowIds(const QString& text)
{
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(text); it.hasNext();)
        ids << static_cast<WId>(it.next().captured(0).toULongLong(nullptr, 16));
    return ids;
}

// The key events of one character as the toolkit's keyboard gives them.
void TypeToFocusWindow(QChar c)
{
    if (QWindow* w = QGuiApplication::focusWindow())
        QTest::keyClick(w, c.toLatin1());
}

}  // namespace

bool OnXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool TypeOnDesktop(const QString& text)
{
    if (!OnXcb()) {
        for (QChar c : text)
            TypeToFocusWindow(c);
        return true;
    }
    bool ok = false;
    RunXTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text},
             &ok);
    // The keys reached the X server; the events they make come in behind a
    // round trip to it.
    RunXTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    QCoreApplication::processEvents();
    return ok;
}

bool PressOnDesktop(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!OnXcb()) {
        if (QWindow* w = QGuiApplication::focusWindow())
            QTest::keyClick(w, key, modifiers);
        return true;  // with no focus window the key goes nowhere
    }
    QString name;
    switch (key) {
    case Qt::Key_Tab: name = QStringLiteral("Tab"); break;
    case Qt::Key_Return: name = QStringLiteral("Return"); break;
    case Qt::Key_Escape: name = QStringLiteral("Escape"); break;
    case Qt::Key_Down: name = QStringLiteral("Down"); break;
    case Qt::Key_Up: name = QStringLiteral("Up"); break;
    default:
        if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
            name = QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
        else if (key >= Qt::Key_A && key <= Qt::Key_Z)
            name = QChar(QLatin1Char('a' + (key - Qt::Key_A)));
        break;
    }
    if (name.isEmpty())
        return false;
    if (modifiers & Qt::ShiftModifier)
        name.prepend(QStringLiteral("shift+"));
    if (modifiers & Qt::AltModifier)
        name.prepend(QStringLiteral("alt+"));
    if (modifiers & Qt::ControlModifier)
        name.prepend(QStringLiteral("ctrl+"));
    bool ok = false;
    RunXTool(QStringLiteral("xdotool"), {QStringLiteral("key"), name}, &ok);
    RunXTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    QCoreApplication::processEvents();
    return ok;
}

namespace {

// Where the last click on the desktop went down (none yet).
std::optional<QPoint> g_lastClick;

// Whether the toolkit could take a press at `global` for the second click of
// a double click with the last click: both lie within the double-click
// distance and the pointer may not have left that spot since.
bool NearTheLastClick(QPoint global)
{
    const int near = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return g_lastClick && qAbs(global.x() - g_lastClick->x()) <= near && qAbs(global.y() - g_lastClick->y()) <= near;
}

// Moves the pointer away from `global`, beyond the double-click distance,
// towards the middle of `window`, and waits until the toolkit has seen it
// there: a press that comes after such a move is a click of its own,
// however soon it follows the last one.
bool MovePointerAwayFrom(QPoint global, QWidget* window)
{
    const int apart = QGuiApplication::styleHints()->mouseDoubleClickDistance() + 2;
    const QPoint inWindow = window->mapFromGlobal(global);
    QPoint away = global + QPoint(inWindow.x() < window->width() / 2 ? apart : -apart, 0);
    // A move to where the pointer already is never ends with --sync.
    if (QCursor::pos() == away)
        away = global + (global - away);
    struct MoveSeen : QObject {
        QPoint to;
        bool seen = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseMove &&
                static_cast<QMouseEvent*>(e)->globalPosition().toPoint() == to)
                seen = true;
            return false;
        }
    } move;
    move.to = away;
    qApp->installEventFilter(&move);
    RunXTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                         QString::number(away.x()), QString::number(away.y())});
    const bool seen = WaitUntil([&] { return move.seen; });
    qApp->removeEventFilter(&move);
    return seen;
}

}  // namespace

void ClickOnDesktop(QWidget* w, QPoint at)
{
    if (!OnXcb()) {
        // Through the window, as the window system hands a click over.
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(w->window(), at));
        return;
    }
    // Where the window shows: a window just shown is placed by the window
    // manager before it is mapped, so once it is exposed it stays there.
    if (!ShownByWm(w->window()))
        ADD_FAILURE() << "the window to click never showed";
    const QPoint global = w->mapToGlobal(at);
    // One click, never the second of a double click (which opens a row's
    // columns): the last click may have gone down on the same spot, of
    // another window even, within the double-click time.
    if (NearTheLastClick(global) && !MovePointerAwayFrom(global, w->window()))
        ADD_FAILURE() << "the toolkit never saw the pointer move away from the last click";
    // The click has arrived when the widget saw its release, or, where its
    // press started a drag that took the release (the terms list), once the
    // button is up again.
    struct Filter : QObject {
        bool pressed = false;
        bool released = false;
        bool doubled = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                pressed = true;
            else if (e->type() == QEvent::MouseButtonRelease)
                released = true;
            else if (e->type() == QEvent::MouseButtonDblClick)
                doubled = true;
            return false;
        }
    } filter;
    // The click may close the widget's window (a Cancel button).
    QPointer<QWidget> clicked(w);
    w->installEventFilter(&filter);
    // A move to where the pointer already is never ends with --sync.
    QStringList steps;
    if (QCursor::pos() != global)
        steps << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(global.x())
              << QString::number(global.y());
    RunXTool(QStringLiteral("xdotool"), steps << QStringLiteral("click") << QStringLiteral("1"));
    g_lastClick = global;
    const bool arrived = WaitUntil([&] {
        return filter.released || !clicked ||
               (filter.pressed && QGuiApplication::mouseButtons() == Qt::NoButton);
    });
    if (!arrived)
        ADD_FAILURE() << "the click never arrived";
    if (filter.doubled)
        ADD_FAILURE() << "the click was taken for the second click of a double click";
    if (clicked)
        clicked->removeEventFilter(&filter);
}

bool DragTitleBarOnDesktop(QWidget* window, QPoint by)
{
    if (!OnXcb())
        return false;
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (inside.top() <= frame.top())
        return false;  // no title bar
    const QPoint from(frame.left() + frame.width() / 2, frame.top() + (inside.top() - frame.top()) / 2);
    const QPoint to = from + by;
    bool ok = false;
    const QPoint half = from + by / 2;
    // The window manager follows a drag as the pointer moves; the pauses
    // only pace the moves as a hand would.
    RunXTool(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
              QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mousedown"), QStringLiteral("1"),
              QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mousemove"), QString::number(half.x()),
              QString::number(half.y()), QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mousemove"),
              QString::number(to.x()), QString::number(to.y()), QStringLiteral("sleep"), QStringLiteral("0.1"),
              QStringLiteral("mouseup"), QStringLiteral("1")},
             &ok);
    // The events it makes come in behind a round trip to the X server.
    RunXTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    QCoreApplication::processEvents();
    return ok;
}

bool CloseByTitleBarButton(QWidget* window)
{
    if (!OnXcb())
        return false;
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    const int title = inside.top() - frame.top();
    if (title <= 0)
        return false;  // no title bar
    // The close button is the title bar's last, a square as high as the
    // bar's inside, at its right end.
    const QPoint at(frame.right() - title / 2, frame.top() + title / 2);
    bool ok = false;
    RunXTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")},
             &ok);
    RunXTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    QCoreApplication::processEvents();
    return ok;
}

WId WmActiveWindow()
{
    if (!OnXcb())
        return 0;
    const QList<WId> ids =
        WindowIds(RunXTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}));
    return ids.isEmpty() ? 0 : ids.first();
}

bool BecomesWmActive(QWidget* window)
{
    return WaitUntil([window] {
        if (QGuiApplication::focusWindow() != window->windowHandle())
            return false;
        return !OnXcb() || WmActiveWindow() == window->winId();
    });
}

bool HiddenByWm(QWidget* window)
{
    if (!OnXcb())
        return WaitUntil([window] { return window->isMinimized(); });
    return WaitUntil([window] {
        const QWindow* handle = window->windowHandle();
        return handle && !handle->isExposed() && WmStates(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
    });
}

bool ShownByWm(QWidget* window)
{
    if (!WaitUntilExposed(window))
        return false;
    return WaitUntil([window] {
        const QWindow* handle = window->windowHandle();
        return handle && handle->isExposed() &&
               (!OnXcb() || !WmStates(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));
    });
}

QList<WId> WmStacking()
{
    if (!OnXcb())
        return {};
    return WindowIds(
        RunXTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
}

namespace {
// The atoms a window's list property holds ("_NET_WM_STATE" ...).
QStringList WindowAtoms(QWidget* window, const QString& property)
{
    if (!OnXcb())
        return {};
    const QString text =
        RunXTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), property});
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    QStringList states;
    for (const QString& s : text.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        states << s.trimmed();
    return states;
}
}  // namespace

QStringList WmStates(QWidget* window) { return WindowAtoms(window, QStringLiteral("_NET_WM_STATE")); }

QStringList WmAllowedActions(QWidget* window)
{
    return WindowAtoms(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
}

bool StackedAbove(QWidget* upper, QWidget* lower)
{
    const QList<WId> order = WmStacking();
    const qsizetype u = order.indexOf(upper->winId());
    const qsizetype l = order.indexOf(lower->winId());
    return u >= 0 && l >= 0 && u > l;
}

namespace {

// A control as a failure message names it: "frmP2.txt(5)".
std::string ControlName(const vb::Control* c)
{
    if (!c)
        return "no control";
    QString name = (c->Parent() ? c->Parent()->Name() : QStringLiteral("?")) + QLatin1Char('.') + c->Name();
    if (c->Index() >= 0)
        name += QStringLiteral("(%1)").arg(c->Index());
    return name.toStdString();
}

// A widget as a failure message names it: its class, its object name, the
// control it shows and the title of its window.
std::string WidgetName(const QWidget* w)
{
    if (!w)
        return "no widget";
    std::string name = w->metaObject()->className();
    if (!w->objectName().isEmpty())
        name += " \"" + w->objectName().toStdString() + "\"";
    if (const vb::Control* c = vb::ControlOfWidget(w))
        name += " of " + ControlName(c);
    return name + " in the window \"" + w->window()->windowTitle().toStdString() + "\"";
}

// Where the keys are: the toolkit's focus widget, its active window and the
// control the program has as the one with the keys.
std::string WhereTheKeysAre()
{
    return "the focus is on " + WidgetName(QApplication::focusWidget()) + ", the active window is " +
           WidgetName(QApplication::activeWindow()) + ", the program has the keys in " +
           ControlName(vb::FocusedControl());
}

}  // namespace

void ExpectKeysLandIn(vb::TextBox& area, const QString& typed, const std::string& how)
{
    EXPECT_TRUE(BecomesWmActive(area.Widget()->window())) << how << ": " << WhereTheKeysAre();
    EXPECT_TRUE(WaitUntilKeysGoTo(area.Widget()))
        << how << ": the keys were to go to " << ControlName(&area) << "; " << WhereTheKeysAre();
    EXPECT_EQ(QApplication::focusWidget(), area.Widget()) << how << ": " << WhereTheKeysAre();
    EXPECT_EQ(vb::FocusedControl(), &area) << how << ": " << WhereTheKeysAre();
    // At the caret.
    const QString before = area.Text();
    const int caret = area.SelStart();
    const QString expected = before.left(caret) + typed + before.mid(caret);
    ASSERT_TRUE(TypeOnDesktop(typed)) << how;
    EXPECT_TRUE(WaitUntil([&] { return area.Text() == expected; }))
        << how << ": \"" << area.Text().toStdString() << "\"";
}

}  // namespace testing_support
