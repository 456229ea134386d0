// Every window and dialog of the program, opened by its command on a real
// screen: each visible control lies wholly inside its window's inside (not
// cut by the window's edge, nor by a panel it sits on), and no two visible
// buttons (push buttons, check boxes, option buttons) lie on top of each
// other. The `xcb_wm_geometry.*` tests run it on xcb under a window manager,
// whose frame is the real one, on a 1,280 x 1,024 and an 800 x 600 screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <functional>
#include <set>

#include "addressbook/frmAddress.h"
#include "platform/control.h"
#include "platform/menu.h"
#include "platform/system.h"
#include "support/desktop_session.h"
#include "support/main_window_fixture.h"
#include "tools/colour_picker_link.h"
#include "tools/search.h"
#include "tools/term_dialogs.h"
#include "tools/frmFUT.h"
#include "support/wait.h"

using testing_support::OnXcb;
using testing_support::WaitUntil;
using testing_support::WaitUntilExposed;

namespace {

class WindowGeometryDesktopTest : public testing_support::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The screen the windows open on is the one the display has.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        if (OnXcb())
            vb::Screen::SetSizeForTesting(screen.width(), screen.height());
        vb::SetShellRecorderForTesting([](const QString&) {});
        vb::SetModalHook([](vb::Form&) {});
        gPrefShowFUT = false;
        WriteProposal(QStringLiteral("Garden Party.qef"), "3/20/2021");
        OpenMainWindow(false);
        vb::DialogResponder::Clear();
    }
    void TearDown() override
    {
        vb::SetModalHook(nullptr);
        vb::SetShellRecorderForTesting(nullptr);
        MainWindowFixture::TearDown();
    }

    static void Run(const char* menuItem)
    {
        for (vb::Menu* m : Main().MenuItems())
            if (m->Name() == QLatin1String(menuItem)) {
                m->DoClick();
                return;
            }
        ADD_FAILURE() << "no menu item " << menuItem;
    }
};

// The part of `w` that shows: its rectangle in `client`'s coordinates, cut
// by each widget it lies on up to the window's inside.
QRect ShownPart(QWidget* w, QWidget* client)
{
    QRect shown(w->mapTo(client, QPoint(0, 0)), w->size());
    for (QWidget* holder = w->parentWidget(); holder && holder != client; holder = holder->parentWidget())
        shown &= QRect(holder->mapTo(client, QPoint(0, 0)), holder->size());
    return shown & client->rect();
}

// The controls of `form` that the window's edge or a panel cuts, and the
// buttons that lie on each other where their design has them apart ("" when
// all is whole). A control that lies wholly beyond the window's edge does not
// show at all (the company information is the address window made narrower).
QStringList Faults(vb::Form& form)
{
    QStringList faults;
    QWidget* client = form.ClientWidget();
    struct Button {
        QString name;
        QRect shown;
        QRectF designed;
        QWidget* holder;
    };
    std::vector<Button> buttons;
    for (vb::Control* c : form.Controls()) {
        QWidget* w = c->Widget();
        if (!w || !w->isVisible() || w->width() == 0 || w->height() == 0)
            continue;
        const QRect whole(w->mapTo(client, QPoint(0, 0)), w->size());
        const QString name = c->Name() + (c->Index() >= 0 ? QStringLiteral("(%1)").arg(c->Index()) : QString());
        const QRect shown = ShownPart(w, client);
        if (!shown.isEmpty() && shown != whole)
            faults << QStringLiteral("%1 at %2,%3 %4x%5 is cut (inside %6x%7)")
                          .arg(name)
                          .arg(whole.x())
                          .arg(whole.y())
                          .arg(whole.width())
                          .arg(whole.height())
                          .arg(client->width())
                          .arg(client->height());
        if (!qobject_cast<QAbstractButton*>(w) || shown.isEmpty())
            continue;
        const QRectF designed(c->Left(), c->Top(), c->Width(), c->Height());
        for (const Button& other : buttons) {
            const bool apartInDesign = other.holder != w->parentWidget() || !other.designed.intersects(designed);
            if (apartInDesign && other.shown.intersects(whole))
                faults << QStringLiteral("%1 and %2 overlap").arg(other.name, name);
        }
        buttons.push_back({name, whole, designed, w->parentWidget()});
    }
    return faults;
}

// Waits until the window manager has framed the window (on xcb), so its
// inside is the one the user sees.
void WaitUntilFramed(QWidget* window)
{
    ASSERT_TRUE(WaitUntilExposed(window));
    if (OnXcb()) {
        EXPECT_TRUE(WaitUntil([window] { return window->frameGeometry() != window->geometry(); }))
            << "no frame";
    }
}

// The window's place and size as the X server has them now (xwininfo's
// absolute corner and size); an empty rectangle when it cannot say.
QRect ServerGeometry(QWidget* window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    if (!info.waitForFinished(-1) || info.exitCode() != 0)
        return {};
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString& line : QString::fromLocal8Bit(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (line.contains(QLatin1String("Absolute upper-left X"))) x = value.toInt();
        else if (line.contains(QLatin1String("Absolute upper-left Y"))) y = value.toInt();
        else if (line.trimmed().startsWith(QLatin1String("Width:"))) width = value.toInt();
        else if (line.trimmed().startsWith(QLatin1String("Height:"))) height = value.toInt();
    }
    return QRect(x, y, width, height);
}

// With AMBROVEL_SHOTS set to a folder, the screen as it shows each window.
void TakeShot(const QString& name)
{
    const QString folder = qEnvironmentVariable("AMBROVEL_SHOTS");
    if (folder.isEmpty() || !OnXcb())
        return;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       QStringLiteral("%1/%2-%3x%4.png").arg(folder, name).arg(screen.width()).arg(screen.height())});
}

struct Opening {
    const char* what;
    std::function<void()> open;
};

TEST_F(WindowGeometryDesktopTest, EveryWindowHoldsItsControlsAndNoButtonsOverlap)
{
    // Without a window manager there is no frame, no maximising and no
    // screen of the size the windows are laid out for.
    if (!OnXcb())
        GTEST_SKIP() << "runs on xcb under a window manager (xcb_wm_geometry.*)";
    const auto menu = [](const char* item) { return [item] { WindowGeometryDesktopTest::Run(item); }; };
    const std::vector<Opening> openings = {
        {"main window", [] {}},
        {"file browser (Open Proposal File)", menu("mnuFileOpenEvent")},
        {"footnotes", menu("mnuFileOpenFootnotes")},
        {"address book", menu("mnuFileOpenAddressBook")},
        {"address book's import panel",
         [menu] {
             menu("mnuFileOpenAddressBook")();
             vb::DialogResponder::Answer(vb::vbYes);
             vb::Instance<frmAddress>().mnuToolsImportBatch.DoClick();
         }},
        {"company information", menu("mnuEditCompInfo")},
        {"deposit manager", menu("mnuManageDeposits")},
        {"contract language editor", menu("mnuManageEditor")},
        {"page titles", menu("mnuEditTitles")},
        {"search", menu("mnuEditFind")},
        {"search results", [] { vb::Instance<frmSR>().Load(); }},
        {"text font dialog", menu("mnuEditAllTextFonts")},
        {"label properties", menu("mnuEditLabelProps")},
        {"colour picker", [] { ShowColourPicker(ColourTarget::TextFont); }},
        {"frequent terms", menu("mnuOptFUT")},
        {"add a frequent term", [] { vb::Instance<frmAddFUT>().Show(); }},
        {"edit a frequent term", [] { OpenTermEditor(QStringLiteral("Dance floor")); }},
        {"calculator", menu("mnuOptCalc")},
        {"user preferences", menu("mnuOptUserPref")},
        {"auto complete start", menu("mnuOptACStart")},
        {"sales tax rate", menu("mnuOptSalesTax")},
        {"snap value", menu("mnuToolsSnap")},
        {"printer offsets", menu("mnuToolsPrinterOffsets")},
        {"printers", menu("mnuOptPrinter")},
        {"event dates", menu("mnuViewEventDates")},
    };
    std::set<QString> seen;
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        vb::DialogResponder::Clear();
        opening.open();
        // The main window is looked at once, on its own; then the windows
        // that each command brought up.
        std::vector<vb::Form*> shown;
        for (vb::Form* form : std::vector<vb::Form*>(vb::Forms()))
            if (form->Visible() && (seen.empty() ? form == &Main() : form->Kind() == vb::kTopLevel))
                shown.push_back(form);
        for (vb::Form* form : shown) {
            WaitUntilFramed(form->WindowWidget());
            seen.insert(form->Name());
        }
        QCoreApplication::processEvents();
        TakeShot(QString::fromLatin1(opening.what).replace(QLatin1Char(' '), QLatin1Char('_')));
        for (vb::Form* form : shown) {
            EXPECT_EQ(Faults(*form).join(QStringLiteral("; ")).toStdString(), "")
                << form->Name().toStdString() << " \"" << form->Caption().toStdString() << "\"";
            if (form != &Main())
                form->Unload();
        }
        for (vb::Form* form : std::vector<vb::Form*>(vb::Forms()))
            if (form->Kind() == vb::kTopLevel && form != &Main())
                form->Unload();
    }
    // Each opening showed its own window.
    QStringList names(seen.begin(), seen.end());
    EXPECT_EQ(seen.size(), openings.size() - 2)
        << "the import panel and the company information share the address window; seen: "
        << names.join(QStringLiteral(", ")).toStdString();
    vb::DialogResponder::Clear();
}

// An input box seen as it shows: its outer and inner rectangles, its size
// limits and where its buttons lie on the screen.
struct InputBoxSeen {
    bool shown = false;
    QRect frame, inside;
    QSize minimum, maximum;
    QList<QRect> buttons;  // on the screen
    bool promptWraps = false;
    QRect prompt;                // the prompt's label, in the box's inside
    int promptHeightForWidth = 0;  // the height its text needs at its width
};

// Runs `command` with the real input and message boxes: the input box it
// opens is looked at once the window manager has framed it, then cancelled;
// a message box that follows is closed.
InputBoxSeen SeeInputBoxOf(const std::function<void()>& command)
{
    InputBoxSeen seen;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog || !dialog->isVisible() || seen.shown)
            return;
        if (OnXcb() && !(dialog->windowHandle() && dialog->windowHandle()->isExposed()))
            return;  // not on the screen yet
        // The window's frame as the window manager last told it.
        const QRect frame = dialog->windowHandle() ? dialog->windowHandle()->frameGeometry() : dialog->frameGeometry();
        if (OnXcb() && frame == dialog->geometry())
            return;  // not framed by the window manager yet
        seen.shown = true;
        seen.frame = frame;
        seen.inside = dialog->geometry();
        seen.minimum = dialog->minimumSize();
        seen.maximum = dialog->maximumSize();
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible())
                seen.buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        for (QLabel* l : dialog->findChildren<QLabel*>()) {
            seen.promptWraps = seen.promptWraps || l->wordWrap();
            if (l->text() != dialog->labelText()) continue;
            seen.prompt = QRect(l->mapTo(dialog, QPoint(0, 0)), l->size());
            seen.promptHeightForWidth = l->heightForWidth(l->width());
        }
        dialog->reject();
    });
    watch.start();
    vb::DialogResponder::Uninstall();
    command();
    vb::DialogResponder::Install();
    watch.stop();
    // A message box the watch closed may still be going away.
    QCoreApplication::processEvents();
    return seen;
}

// Every input box of the menus has the classic width (5,400 twips, 360
// pixels), wraps its prompt and shows the whole of it, lies wholly on the
// screen with its frame and its buttons and cannot be stretched, on a large
// and on a small screen.
TEST_F(WindowGeometryDesktopTest, EveryInputBoxHasTheClassicWidthAndFitsTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto menu = [](const char* item) { return [item] { WindowGeometryDesktopTest::Run(item); }; };
    const std::vector<Opening> openings = {
        {"Set Up Network Share Path", menu("mnuOptNetwork")},
        {"Change Currency Symbol", menu("mnuOptCurrencySymbol")},
        {"Save As", menu("mnuFileSaveAs")},
        {"Save Current Format As", menu("mnuFileFormatSaveAs")},
        {"Check Addition", menu("mnuAdminCheckAddition")},
        {"Logon", menu("mnuAdminLogon")},
        {"Create New Frequent Terms File",
         [] {
             Main().mnuOptFUT.DoClick();
             vb::Instance<frmFUT>().mnuFileNewFUT.DoClick();
         }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        const InputBoxSeen seen = SeeInputBoxOf(opening.open);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.inside.width(), 360);
        EXPECT_EQ(seen.minimum, seen.inside.size());
        EXPECT_EQ(seen.maximum, seen.inside.size());
        EXPECT_TRUE(seen.promptWraps);
        // The whole prompt shows: its label is as tall as its wrapped text
        // and lies wholly inside the box.
        EXPECT_GE(seen.prompt.height(), seen.promptHeightForWidth) << seen.prompt.width() << " wide";
        EXPECT_TRUE(QRect(QPoint(0, 0), seen.inside.size()).contains(seen.prompt))
            << seen.prompt.y() << "+" << seen.prompt.height() << " in " << seen.inside.height();
        EXPECT_TRUE(screen.contains(seen.frame)) << seen.frame.x() << "," << seen.frame.y() << " "
                                                 << seen.frame.width() << "x" << seen.frame.height();
        EXPECT_TRUE(screen.contains(seen.inside)) << seen.inside.x() << "," << seen.inside.y() << " "
                                                  << seen.inside.width() << "x" << seen.inside.height();
        EXPECT_GE(seen.buttons.size(), 2);
        for (const QRect& b : seen.buttons) {
            EXPECT_TRUE(seen.inside.contains(b)) << b.x() << "," << b.y();
            EXPECT_TRUE(screen.contains(b)) << b.x() << "," << b.y();
        }
        for (vb::Form* form : std::vector<vb::Form*>(vb::Forms()))
            if (form->Kind() == vb::kTopLevel && form != &Main())
                form->Unload();
    }
}

// The main window, restored from maximised, is centred on the screen after
// every change of its size: restored by the window manager's title
// double-click, and dragged larger by its corner.
TEST_F(WindowGeometryDesktopTest, TheRestoredMainWindowIsCentredAfterEveryResize)
{
    if (!OnXcb())
        GTEST_SKIP() << "the window manager's restore and drag exist on xcb (xcb_wm_geometry.*)";
    QWidget* window = Main().WindowWidget();
    WaitUntilFramed(window);
    ASSERT_TRUE(testing_support::WaitUntil([window] { return window->isMaximized(); }));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto centred = [window, screen] {
        const QRect f = window->frameGeometry();
        return !window->isMaximized() && std::abs(f.center().x() - screen.center().x()) <= 1 &&
               std::abs(f.center().y() - screen.center().y()) <= 1;
    };
    const auto xdotool = [](const QStringList& arguments) {
        return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    };
    // The title bar double-clicked restores the window.
    const QRect maximised = window->frameGeometry();
    ASSERT_TRUE(xdotool({"mousemove", QString::number(maximised.center().x()),
                         QString::number(maximised.top() + (window->geometry().top() - maximised.top()) / 2)}));
    ASSERT_TRUE(xdotool({"click", "--repeat", "2", "--delay", "80", "1"}));
    ASSERT_TRUE(testing_support::WaitUntil([window] { return !window->isMaximized(); }));
    EXPECT_TRUE(testing_support::WaitUntil(centred)) << window->frameGeometry().x() << "," << window->frameGeometry().y();
    // The bottom right corner dragged out: the window grows and is centred again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The program's last move has reached the X server, where the window
        // manager finds the corner pressed next: on a loaded machine the
        // toolkit knows the new place before the frame stands there.
        ASSERT_TRUE(testing_support::WaitUntil([window] { return ServerGeometry(window) == window->geometry(); }))
            << ServerGeometry(window).x() << "," << ServerGeometry(window).y() << " against " << window->geometry().x()
            << "," << window->geometry().y();
        const QRect before = window->frameGeometry();
        const QPoint corner = before.bottomRight() - QPoint(1, 1);
        ASSERT_TRUE(xdotool({"mousemove", QString::number(corner.x()), QString::number(corner.y())}));
        ASSERT_TRUE(xdotool({"mousedown", "1"}));
        for (int step = 1; step <= 4; ++step)
            ASSERT_TRUE(xdotool({"mousemove", QString::number(corner.x() + 10 * step),
                                 QString::number(corner.y() + 8 * step)}));
        ASSERT_TRUE(xdotool({"mouseup", "1"}));
        ASSERT_TRUE(testing_support::WaitUntil([window, before] { return window->frameGeometry().width() > before.width(); }));
        EXPECT_TRUE(testing_support::WaitUntil(centred))
            << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    }
}

}  // namespace
