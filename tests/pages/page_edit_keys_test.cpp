// What a user's keys, mouse and drops do to the page text areas beyond the
// page's own handlers: the toolkit's extra line-edit shortcuts never reach a
// row, the focus stays in a right-clicked area after its menu, Backspace
// always works in an amount box, drops from other programs pass the typing
// filter, and a save counts the amount still being typed. The key and focus
// cases also run on the xcb platform under Xvfb.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "pages/item_page.h"
#include "support/typing_fixture.h"
#include "support/wait.h"

using testing_support::TypingFixture;
using testing_support::WaitUntilActive;

namespace {

class PageEditKeysTest : public TypingFixture {
protected:
    // The main window active, as the user's window is: the keyboard focus
    // and the menu shortcuts follow the active window.
    void BeforeEach()
    {
        QWidget* window = Main().WindowWidget();
        window->activateWindow();
        ASSERT_TRUE(WaitUntilActive(window));
    }

    ItemPage& Page2() { return ItemPageNumber(2); }

    // Text dragged in from another program and dropped on `box`.
    static void DropFromOutside(vb::TextBox& box, const QString& text)
    {
        QMimeData mime;
        mime.setText(text);
        QWidget* w = box.Widget();
        const QPoint at(w->width() - 2, 3);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
    }

    // A right click on `box`; the Text Box menu pops up.
    static QMenu* RightClick(vb::TextBox& box)
    {
        QTest::mouseClick(box.Widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Characters typed where the keyboard focus is, as the keyboard does.
    static void TypeAtKeyboardFocus(const QString& text)
    {
        for (QChar c : text) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, c.toLatin1());
        }
    }
};

TEST_F(PageEditKeysTest, TheToolkitsLineShortcutsNeverChangeARow)
{
    ItemPage& page = Page2();
    Focus(1, 3);
    Type("Roses white");
    Key(Qt::Key_U, Qt::ControlModifier);  // X11: empties the line
    Key(Qt::Key_Home);
    Key(Qt::Key_K, Qt::ControlModifier);  // X11: cuts to the end
    Key(Qt::Key_Delete, Qt::ControlModifier);
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(page.txt(3).Text(), "Roses white");
    // The classic keys still edit.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    EXPECT_EQ(page.txt(3).Text(), "oses whit");
}

TEST_F(PageEditKeysTest, AfterTheTextBoxMenuTheKeyboardStaysInTheRightClickedArea)
{
    ItemPage& page = Page2();
    BeforeEach();
    Focus(1, 5);
    for (const bool dismissed : {true, false}) {
        SCOPED_TRACE(dismissed ? "dismissed with Escape" : "a command chosen");
        const int area = dismissed ? 6 : 8;
        QMenu* menu = RightClick(page.txt(area));
        ASSERT_NE(menu, nullptr);
        if (dismissed) {
            QTest::keyClick(menu, Qt::Key_Escape);
        } else {
            menu->close();
            Main().mnuEditTextSelUCase.DoClick();
        }
        QApplication::processEvents();
        // The offscreen platform leaves the closed menu active; a window
        // system gives the activation back to the main window.
        if (QApplication::activeWindow() != Main().WindowWidget())
            BeforeEach();
        EXPECT_EQ(Focused(), &page.txt(area));
        EXPECT_EQ(QApplication::focusWidget(), page.txt(area).Widget());
        TypeAtKeyboardFocus(QStringLiteral("tulips"));
        EXPECT_EQ(page.txt(area).Text(), "tulips");
        EXPECT_EQ(page.txt(area + 1).Text(), "");
    }
}

TEST_F(PageEditKeysTest, BackspaceAlwaysWorksInAnAmountBox)
{
    ItemPage& page = Page2();
    const struct {
        const char* before;
        int caret;
        const char* after;
    } cases[] = {
        {"1,234.50", 1, ",234.50"},
        {"1,234.50", 2, "1234.50"},
        {"-5", 1, "5"},
        {"12.5", 3, "125"},
        {"7", 1, ""},
        {"7", 0, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + std::string(" caret ") + std::to_string(c.caret));
        Focus(1, 40);
        page.txt(40).SetText(c.before);
        page.txt(40).SetSelStart(c.caret);
        Key(Qt::Key_Backspace);
        EXPECT_EQ(page.txt(40).Text(), c.after);
    }
}

TEST_F(PageEditKeysTest, TextDroppedFromAnotherProgramIsFilteredAsTyped)
{
    ItemPage& page = Page2();
    Focus(1, 40);
    DropFromOutside(page.txt(40), QStringLiteral("12 roses 3.5"));
    EXPECT_EQ(page.txt(40).Text(), "123.5");
    // A row takes the text as it is typed.
    Focus(1, 4);
    DropFromOutside(page.txt(4), QStringLiteral("Tall vase"));
    EXPECT_EQ(page.txt(4).Text(), "Tall vase");
}

TEST_F(PageEditKeysTest, SavingWhileAnAmountIsTypedStoresTheTotalsThePageShows)
{
    BeforeEach();
    Focus(0, 2);
    Type("Jane Smith");
    Focus(1, 33);
    Type("250");
    dialogs.Answer(vb::vbOK);
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "File was saved as Jane Smith.qef");
    EXPECT_EQ(Focused(), &Page2().txt(33));
    EXPECT_EQ(gPage6Texts[0], "250.00");
    EXPECT_EQ(gPage6Texts[3], "268.75");
    const QByteArray file = ReadFile("Proposals/Jane Smith.qef");
    EXPECT_TRUE(file.contains("268.75")) << file.mid(20000).toStdString();
}

}  // namespace
