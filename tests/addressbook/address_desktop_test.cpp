// The address window worked with keyboard and mouse as on any desktop: Tab
// moves from field to field in the window's order, and a double-click that
// reformats a box keeps the selection the window sets (the toolkit's own
// word selection does not follow it). Keys go where the keyboard sends
// them: to the focus widget of the active window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "address_fixture.h"
#include "document/page_switch.h"
#include "platform/keys_owner.h"
#include "support/desktop_session.h"
#include "support/user_input.h"
#include "support/wait.h"

using testing_support::AddressFixture;
using testing_support::BecomesWmActive;
using testing_support::ExpectKeysLandIn;
using testing_support::OnXcb;
using testing_support::PressOnDesktop;
using testing_support::TypeOnDesktop;
using testing_support::WaitUntil;
using testing_support::WaitUntilKeysGoTo;

namespace {

using testing_support::BecomesActive;
using testing_support::TypeOnKeyboard;

class AddressDesktopTest : public AddressFixture {
protected:
    // Clicks box `i` near the end of its text, as a user clicks into a field.
    static void ClickBox(int i, int charsFromStart)
    {
        auto* edit = qobject_cast<QLineEdit*>(Window().txt(i).Widget());
        const int x = 4 + QFontMetrics(edit->font()).horizontalAdvance(edit->text().left(charsFromStart));
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
    }
};

TEST_F(AddressDesktopTest, TabMovesFromFieldToFieldAndShiftTabBack)
{
    Choose(Main().mnuFileOpenAddressBook);
    ASSERT_TRUE(BecomesActive(Window().WindowWidget()));
    ClickBox(0, 0);
    ASSERT_TRUE(WaitUntilKeysGoTo(Window().txt(0).Widget()));
    TypeOnKeyboard("Olivia Bennett");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    TypeOnKeyboard("18 Lilac Court");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    TypeOnKeyboard("Springfield");
    EXPECT_EQ(Box(0), "Olivia Bennett");
    EXPECT_EQ(Box(1), "18 Lilac Court");
    EXPECT_EQ(Box(2), "");
    EXPECT_EQ(Box(3), "Springfield");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(vb::FocusedControl(), &Window().txt(2));
    // From the last field Tab goes on to the window's next control, never
    // back into a field's text.
    Window().txt(10).SetFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    EXPECT_NE(vb::FocusedControl(), &Window().txt(10));
    EXPECT_EQ(Box(10), "");
}

struct DoubleClickCase {
    int box;
    const char* typed;
    const char* shown;
    bool wholeSelected;  // else nothing selected, the caret at the end
};

TEST_F(AddressDesktopTest, ADoubleClickKeepsTheSelectionTheWindowSets)
{
    const DoubleClickCase cases[] = {
        {0, "pat sample", "Pat Sample", true},
        {3, "lilac springs", "Lilac Springs", true},
        {4, "1234567890", "(123) 456-7890", true},
        {6, "555-1234", "555-1234", true},
        {8, "jo ann smith", "jo ann smith", true},
        {7, "12/17/08", "Dec 17,2008", false},
    };
    Choose(Main().mnuFileOpenAddressBook);
    ASSERT_TRUE(BecomesActive(Window().WindowWidget()));
    for (const DoubleClickCase& c : cases) {
        vb::TextBox& box = Window().txt(c.box);
        box.SetText(QString::fromLatin1(c.typed));
        // On the last word: the toolkit alone would select that word only.
        auto* edit = qobject_cast<QLineEdit*>(box.Widget());
        const int x = 4 + QFontMetrics(edit->font()).horizontalAdvance(edit->text()) - 6;
        QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
        EXPECT_EQ(box.Text(), c.shown) << c.box;
        if (c.wholeSelected) {
            EXPECT_EQ(edit->selectedText(), c.shown) << c.box;
        } else {
            EXPECT_EQ(edit->selectedText(), "") << c.box;
            EXPECT_EQ(edit->cursorPosition(), static_cast<int>(QString::fromLatin1(c.shown).size())) << c.box;
        }
    }
}

// The page areas painted in the focus colour.
QStringList AreasInFocusColour(PageWindow& page)
{
    QStringList painted;
    for (vb::Control* c : page.Controls())
        if (auto* box = dynamic_cast<vb::TextBox*>(c); box && box->Visible() && box->BackColor() == kFocusColor)
            painted << box->Name() + QString::number(box->Index());
    return painted;
}

TEST_F(AddressDesktopTest, ClosingTheBookGivesTheKeysBackToThePageAreaThatHadThem)
{
    struct CloseCase {
        const char* how;
        std::function<void()> close;
    };
    const CloseCase cases[] = {
        {"Exit without Saving", [] { QTest::mouseClick(Window().cmdExit.Widget(), Qt::LeftButton); }},
        // The window manager's close (openbox closes the active window on Alt+F4).
        {"close box", [] {
             if (OnXcb())
                 PressOnDesktop(Qt::Key_F4, Qt::AltModifier);
             else
                 Window().WindowWidget()->close();
         }},
    };
    ItemPage& page = ItemPageNumber(2);
    UpdatePageButtons(1);
    int row = 3;
    for (const CloseCase& c : cases) {
        // A click into a row of the page, a few keys there, then Ctrl+B.
        Main().WindowWidget()->activateWindow();
        ASSERT_TRUE(BecomesWmActive(Main().WindowWidget())) << c.how;
        QTest::mouseClick(page.txt(row).Widget(), Qt::LeftButton);
        ExpectKeysLandIn(page.txt(row), QStringLiteral("Oak"), c.how);
        ASSERT_TRUE(PressOnDesktop(Qt::Key_B, Qt::ControlModifier)) << c.how;
        ASSERT_TRUE(WaitUntil([] { return vb::InstanceExists<frmAddress>() && Window().Visible(); }))
            << c.how;
        ASSERT_TRUE(BecomesWmActive(Window().WindowWidget())) << c.how;
        ASSERT_TRUE(TypeOnDesktop(QStringLiteral("Ann"))) << c.how;
        EXPECT_TRUE(WaitUntil([] { return Box(0) == QStringLiteral("Ann"); })) << c.how;

        c.close();
        ASSERT_TRUE(WaitUntil([] { return !vb::InstanceExists<frmAddress>(); })) << c.how;
        ExpectKeysLandIn(page.txt(row), QStringLiteral(" Leaf"), c.how);
        EXPECT_EQ(page.txt(row).Text(), "Oak Leaf") << c.how;
        EXPECT_EQ(AreasInFocusColour(page), QStringList{QStringLiteral("txt%1").arg(row)}) << c.how;
        // On to the next row: only that one shows the focus colour.
        QTest::mouseClick(page.txt(row + 1).Widget(), Qt::LeftButton);
        EXPECT_EQ(AreasInFocusColour(page), QStringList{QStringLiteral("txt%1").arg(row + 1)}) << c.how;
        row += 2;
    }
}

}  // namespace
