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
#include "platform/eventfilter.h"

using testing_support::AddressFixture;

namespace {

class AddressDesktopTest : public AddressFixture {
protected:
    static void TypeOnKeyboard(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
    }
    static bool BecomesActive(QWidget* window)
    {
        // Keys go to the window system's focus window; the toolkit's active
        // window follows it.
        return QTest::qWaitFor(
            [window] {
                return QApplication::activeWindow() == window && QGuiApplication::focusWindow() == window->windowHandle();
            },
            5000);
    }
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

}  // namespace
