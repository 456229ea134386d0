// The toolbar on a desktop: a click on one of its images or page buttons
// runs its command and the boxes it asks, and the keys typed afterwards go
// on in the area where the caret shows (an image never takes the keyboard);
// after a print the same; the New image starts a new proposal; Ctrl+B leaves
// the row it was pressed in painted as a row at rest. The clicks and keys go
// through the window system (the `xcb_wm.core` test runs them on xcb under
// a window manager).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QKeyEvent>
#include <functional>
#include <limits>

#include "addressbook/frmAddress.h"
#include "core/frmMain.h"
#include "output/print_commands.h"
#include "pages/item_page.h"
#include "core/desktop_fixture.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "support/desktop_session.h"
#include "tools/frmFile.h"
#include "tools/frmNotes.h"
#include "tools/search.h"
#include "support/wait.h"

using testing_support::BecomesWmActive;
using testing_support::DesktopFixture;
using testing_support::ExpectKeysLandIn;
using testing_support::OnXcb;
using testing_support::PressOnDesktop;
using testing_support::TypeOnDesktop;
using testing_support::WaitUntil;

namespace {

class ToolbarDesktopTest : public DesktopFixture {
protected:
    void TearDown() override
    {
        vb::DialogResponder::Install();
        DesktopFixture::TearDown();
    }

    // A click into `area` of the page shown, and a few keys there.
    static void TypeInto(vb::TextBox& area, const QString& typed, const std::string& how)
    {
        Click(area);
        ExpectKeysLandIn(area, typed, how);
    }

    // The window manager's close (openbox closes the active window on Alt+F4).
    static void CloseWithTheCloseBox(vb::Form& form)
    {
        if (OnXcb())
            PressOnDesktop(Qt::Key_F4, Qt::AltModifier);
        else
            form.WindowWidget()->close();
    }

    // The next message box is a real one: once the window manager has given
    // it the keys, Return typed on the desktop answers it.
    static void AnswerTheNextBoxOnTheDesktop()
    {
        vb::DialogResponder::Uninstall();
        auto* poll = new QTimer;
        poll->setInterval(50);
        QObject::connect(poll, &QTimer::timeout, [poll] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            if (BecomesWmActive(box))
                PressOnDesktop(Qt::Key_Return);
        });
        poll->start();
    }
};

TEST_F(ToolbarDesktopTest, AfterEachToolbarImageTheKeysGoOnInTheAreaThatHadThem)
{
    Page1().txt(2).SetText(QStringLiteral("Harper Wedding"));
    ItemPage& page = ItemPageNumber(2);
    struct ImageCase {
        const char* how;
        vb::Image& image;
        std::function<void()> before;  // the answers to its boxes
        std::function<void()> after;   // what the user does in the window it opened
    };
    const ImageCase cases[] = {
        {"Save", Main().imgSave, [this] { dialogs.Answer(vb::vbOK); }, [] {}},
        // The box "File was saved as ..." shown and answered on the desktop.
        {"Save, its box on the desktop", Main().imgSave, [] { AnswerTheNextBoxOnTheDesktop(); },
         [] { vb::DialogResponder::Install(); }},
        {"Save As", Main().imgSaveAs, [this] { dialogs.AnswerInput(QStringLiteral("Harper Garden")).Answer(vb::vbOK); },
         [] {}},
        {"Check Spelling", Main().imgSpellCheck, [this] { dialogs.Answer(vb::vbOK); }, [] {}},
        {"Print", Main().imgPrint, [] {}, [] {}},
        {"Search", Main().imgSearch, [] {}, [] {
             frmSearch& search = vb::Instance<frmSearch>();
             ASSERT_TRUE(ComesUpWithTheKeys(search));
             ASSERT_TRUE(TypeOnDesktop(QStringLiteral("zinnia")));
             Click(search.cmdCancel);
         }},
        {"Open", Main().imgOpen, [this] { dialogs.Answer(vb::vbNo); }, [] {
             frmFile& browser = vb::Instance<frmFile>();
             ASSERT_TRUE(ComesUpWithTheKeys(browser));
             CloseWithTheCloseBox(browser);
             ASSERT_TRUE(WaitUntil([] { return !vb::InstanceExists<frmFile>(); }));
         }},
        {"Footnotes", Main().imgFootNotes, [this] { dialogs.Answer(vb::vbNo); }, [] {
             frmNotes& notes = vb::Instance<frmNotes>();
             ASSERT_TRUE(ComesUpWithTheKeys(notes));
             ASSERT_TRUE(TypeOnDesktop(QStringLiteral("Deliver at nine")));
             ASSERT_TRUE(WaitUntil([&] { return notes.txtNotes.Text() == "Deliver at nine"; }));
             notes.Unload();
         }},
    };
    int row = 2;
    for (const ImageCase& c : cases) {
        UpdatePageButtons(1);
        TypeInto(page.txt(row), QStringLiteral("Oak"), c.how);
        c.before();
        Click(c.image);
        c.after();
        ExpectKeysLandIn(page.txt(row), QStringLiteral(" Leaf"), c.how);
        EXPECT_EQ(page.txt(row).Text(), "Oak Leaf") << c.how;
        EXPECT_EQ(vb::DialogResponder::Pending(), 0u) << c.how;
        ++row;
    }
}

TEST_F(ToolbarDesktopTest, ThePageButtonsGiveTheKeysToThePageTheyShow)
{
    ItemPage& page2 = ItemPageNumber(2);
    ItemPage& page3 = ItemPageNumber(3);
    UpdatePageButtons(1);
    TypeInto(page2.txt(4), QStringLiteral("Arch"), "page 2");
    // Page 3 never had the keys: its first area takes them.
    Click(Main().imgPage(2));
    ASSERT_EQ(Main().ActiveForm(), &page3);
    ExpectKeysLandIn(page3.txt(0), QStringLiteral("Linens"), "page 3 at first");
    TypeInto(page3.txt(7), QStringLiteral("Chairs"), "page 3");
    // Back and forth: each page's area that had the keys last.
    Click(Main().imgPage(1));
    ExpectKeysLandIn(page2.txt(4), QStringLiteral("way"), "back on page 2");
    Click(Main().imgPage(2));
    ExpectKeysLandIn(page3.txt(7), QStringLiteral(" Gold"), "back on page 3");
    EXPECT_EQ(page2.txt(4).Text(), "Archway");
    EXPECT_EQ(page3.txt(7).Text(), "Chairs Gold");
}

TEST_F(ToolbarDesktopTest, AfterEachPrintCommandTheKeysGoOnInTheRow)
{
    Page1().txt(2).SetText(QStringLiteral("Harper Wedding"));
    QStringList opened;
    vb::SetShellRecorderForTesting([&opened](const QString& path) { opened << path; });
    struct PrintCase {
        const char* how;
        std::function<void()> print;
        std::function<bool()> done;
    };
    const PrintCase cases[] = {
        {"Ctrl+P", [] { ASSERT_TRUE(PressOnDesktop(Qt::Key_P, Qt::ControlModifier)); },
         [] { return vb::ThePrinter().PdfFilesWritten().size() == 1; }},
        {"Print Page 2", [] { Main().mnuFilePrintPage2.DoClick(); },
         [] { return vb::ThePrinter().PdfFilesWritten().size() == 2; }},
        {"text report", [this] {
             dialogs.Answer(vb::vbOK);  // "File was saved as Harper Wedding.txt"
             Main().mnuFileSaveAsText.DoClick();
         }, [&opened] { return opened.size() == 1; }},
    };
    ItemPage& page = ItemPageNumber(2);
    UpdatePageButtons(1);
    int row = 3;
    for (const PrintCase& c : cases) {
        TypeInto(page.txt(row), QStringLiteral("Candles"), c.how);
        c.print();
        ASSERT_TRUE(WaitUntil(c.done)) << c.how;
        ExpectKeysLandIn(page.txt(row), QStringLiteral(" Tall"), c.how);
        EXPECT_EQ(page.txt(row).BackColor(), kFocusColor) << c.how;
        ++row;
    }
    vb::SetShellRecorderForTesting(nullptr);
}

TEST_F(ToolbarDesktopTest, TheNewImageStartsANewProposalAfterTheSaveQuestion)
{
    ItemPage& page = ItemPageNumber(2);
    UpdatePageButtons(1);
    TypeInto(page.txt(5), QStringLiteral("Peonies"), "before New");
    dialogs.Answer(vb::vbNo);
    Click(Main().imgNew);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].buttons & 7, vb::vbYesNoCancel);
    EXPECT_EQ(page.txt(5).Text(), "");
    EXPECT_EQ(Main().ActiveForm(), &Page1());
    ExpectKeysLandIn(Page1().txt(0), QStringLiteral("6/12/27"), "after New");
}

TEST_F(ToolbarDesktopTest, CtrlBLeavesTheRowPaintedAtRest)
{
    ItemPage& page = ItemPageNumber(2);
    UpdatePageButtons(1);
    TypeInto(page.txt(6), QStringLiteral("Ferns"), "before Ctrl+B");
    // The key's release, whichever window it reaches.
    struct ReleaseSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_B) seen = true;
            return false;
        }
    } release;
    qApp->installEventFilter(&release);
    ASSERT_TRUE(PressOnDesktop(Qt::Key_B, Qt::ControlModifier));
    frmAddress& book = vb::Instance<frmAddress>();
    ASSERT_TRUE(ComesUpWithTheKeys(book));
    // However long a loaded machine takes to deliver it.
    const bool released = WaitUntil([&] { return release.seen; });
    qApp->removeEventFilter(&release);
    ASSERT_TRUE(released);
    EXPECT_EQ(page.txt(6).BackColor(), kAreaColor);
}

}  // namespace
