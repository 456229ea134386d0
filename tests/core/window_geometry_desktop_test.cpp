// Every window and dialog of the program, opened by its command on a real
// screen: each visible control lies wholly inside its window's inside (not
// cut by the window's edge, nor by a panel it sits on), and no two visible
// buttons (push buttons, check boxes, option buttons) lie on top of each
// other. The `xcb_wm_geometry.*` tests run it on xcb under a window manager,
// whose frame is the real one, on a 1,280 x 1,024 and an 800 x 600 screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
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

}  // namespace
