// A window closed is freed: its object, its widgets and its menus are
// deleted once the event loop has turned after it was unloaded, and not
// before the code that unloaded it, often the window's own handler, is done
// with it: not inside a DoEvents or a modal wait under way.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/eventfilter.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/system.h"

namespace {

// The windows deleted, and what the Close button's handler found after
// unloading its window.
int g_freed = 0;
int g_freedBeforeHandlerEnded = -1;
QString g_captionAfterUnload;

class frmClosing : public vb::Form {
public:
    frmClosing() : vb::Form(QStringLiteral("frmClosing"))
    {
        Move(0, 0, 4800, 3600);
        SetCaption(QStringLiteral("Closing"));
        cmdClose.Move(240, 240, 1500, 400);
        cmdClose.SetCaption(QStringLiteral("Close"));
        cmdClose.Events.Click = [this](int) {
            Unload();
            // The handler goes on with its window after unloading it, with
            // the events waiting delivered in between.
            vb::DoEvents();
            g_freedBeforeHandlerEnded = g_freed;
            g_captionAfterUnload = Caption() + QStringLiteral(" / ") + cmdClose.Caption();
        };
    }
    ~frmClosing() override { ++g_freed; }

    vb::Menu mnuFile{this, QStringLiteral("mnuFile"), QStringLiteral("&File")};
    vb::Menu mnuFileSave{&mnuFile, QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), QStringLiteral("Ctrl+Shift+F11")};
    vb::Menu mnuFileLine{&mnuFile, QStringLiteral("mnuFileLine"), QStringLiteral("-")};
    vb::Menu mnuFileRecent{&mnuFile, QStringLiteral("mnuFileRecent"), QStringLiteral("&Recent")};
    vb::Menu mnuFileRecentOne{&mnuFileRecent, QStringLiteral("mnuFileRecentOne"), QStringLiteral("One")};
    // A pop-up menu, in no menu bar.
    vb::Menu mnuPopup{static_cast<vb::Menu*>(nullptr), QStringLiteral("mnuPopup"), QStringLiteral("Popup")};
    vb::Menu mnuPopupCopy{&mnuPopup, QStringLiteral("mnuPopupCopy"), QStringLiteral("Copy")};
    vb::CommandButton cmdClose{this, QStringLiteral("cmdClose")};
};

// What a window is made of in Qt, watched for its deletion.
struct Watched {
    std::vector<QPointer<QObject>> objects;
    int alive() const
    {
        int n = 0;
        for (const auto& o : objects)
            n += o ? 1 : 0;
        return n;
    }
};

Watched WatchParts(frmClosing& w)
{
    Watched parts;
    parts.objects = {w.WindowWidget(), w.cmdClose.Widget(), w.mnuFile.Action(), w.mnuFileSave.Action(),
                     w.mnuFileLine.Action(), w.mnuFileRecent.Action(), w.mnuFileRecent.Action()->menu(),
                     w.mnuFileRecentOne.Action(), w.mnuPopup.Action(), w.mnuPopup.Action()->menu(),
                     w.mnuPopupCopy.Action()};
    return parts;
}

void PostClick(QWidget* button)
{
    const QPointF at = QRectF(button->rect()).center();
    QApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, button->mapToGlobal(at),
                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, button->mapToGlobal(at),
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The event loop after a command: the events waiting and those they post
// in turn delivered (the loop of the offscreen platform looks at the posted
// events only when one was posted since its last look).
void TurnTheEventLoop()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

class ClosedWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vb::ResetAllForms();
        g_freed = 0;
        g_freedBeforeHandlerEnded = -1;
        g_captionAfterUnload.clear();
    }
};

TEST_F(ClosedWindowsTest, AWindowClosedWithItsCloseBoxGoesWithItsWidgetsMenusAndShortcuts)
{
    frmClosing& w = vb::Instance<frmClosing>();
    w.Show();
    Watched parts = WatchParts(w);
    ASSERT_EQ(parts.alive(), 11);
    const QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(vb::IsMenuShortcut(&shortcut));

    // The close box, as the window system hands it over, then the event loop.
    QApplication::postEvent(w.WindowWidget(), new QCloseEvent);
    TurnTheEventLoop();

    EXPECT_FALSE(vb::InstanceExists<frmClosing>());
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(parts.alive(), 0);
    // Its key is no menu's any more: it reaches the window that has the focus.
    EXPECT_FALSE(vb::IsMenuShortcut(&shortcut));
}

TEST_F(ClosedWindowsTest, AWindowUnloadedByItsOwnHandlerGoesOnceTheHandlerHasReturned)
{
    frmClosing& w = vb::Instance<frmClosing>();
    w.Show();
    Watched parts = WatchParts(w);
    const int widgetsBefore = static_cast<int>(QApplication::allWidgets().size());
    // A click on Close, delivered by the event loop.
    PostClick(w.cmdClose.Widget());
    TurnTheEventLoop();
    // The handler ran to its end with its window whole.
    EXPECT_EQ(g_freedBeforeHandlerEnded, 0);
    EXPECT_EQ(g_captionAfterUnload, "Closing / Close");
    EXPECT_FALSE(vb::InstanceExists<frmClosing>());
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(parts.alive(), 0);
    EXPECT_LT(static_cast<int>(QApplication::allWidgets().size()), widgetsBefore);
    // A new window of the kind is made on the next use.
    EXPECT_FALSE(vb::Instance<frmClosing>().IsLoaded());
}

// Code that holds a window and turns the event loop itself (a print run
// whose DoEvents lets a click on Cancel reach its progress window) finds the
// window still there when DoEvents returns, though a click unloaded it.
TEST_F(ClosedWindowsTest, AWindowUnloadedDuringADoEventsStaysUntilItsCallerHasReturned)
{
    frmClosing& w = vb::Instance<frmClosing>();
    w.Show();
    Watched parts = WatchParts(w);
    w.cmdClose.Events.Click = [&w](int) { w.Unload(); };
    const auto printRun = [&w] {
        PostClick(w.cmdClose.Widget());
        for (int i = 0; i < 3; ++i)
            vb::DoEvents();
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_EQ(g_freed, 0);
        return w.Unloaded() && w.Caption() == "Closing";
    };
    // From a handler of the event loop, as a menu command runs.
    QEventLoop loop;
    bool heldAfterDoEvents = false;
    QTimer::singleShot(0, &loop, [&] {
        heldAfterDoEvents = printRun();
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(heldAfterDoEvents);
    TurnTheEventLoop();
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(parts.alive(), 0);
}

// A modal window closed by its own button while Show waits: Show returns
// to a caller that may still read the window, which goes after that.
TEST_F(ClosedWindowsTest, AModalWindowClosedByItsButtonIsFreedAfterItsCallerReturns)
{
    frmClosing& w = vb::Instance<frmClosing>();
    w.Load();
    Watched parts = WatchParts(w);
    QString readAfterShow;
    int freedWhenShowReturned = -1;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(0, [&w] { PostClick(w.cmdClose.Widget()); });
        vb::DialogResponder::Uninstall();
        w.Show(vb::vbModal);
        vb::DialogResponder::Install();
        freedWhenShowReturned = g_freed;
        readAfterShow = w.Caption() + QStringLiteral(" / ") + g_captionAfterUnload;
        loop.quit();
    });
    loop.exec();
    EXPECT_EQ(freedWhenShowReturned, 0);
    EXPECT_EQ(readAfterShow, "Closing / Closing / Close");
    TurnTheEventLoop();
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(parts.alive(), 0);
}

}  // namespace
