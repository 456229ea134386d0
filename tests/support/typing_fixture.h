// A fixture for typing into the pages as a user does: the main window opened
// as at start-up (all seven pages built, an empty proposal, page 1 in front
// with the focus in its event date), the page font pinned so that text widths
// are known, and real key events sent to the control that has the focus.
#pragma once

#include <QApplication>
#include <QTest>

#include "pages/page_windows.h"
#include "support/main_window_fixture.h"
#include "document/page_switch.h"
#include "pages/item_rows.h"
#include "pages/page_links.h"
#include "platform/keys_owner.h"
#include "platform/system.h"
#include "storage/terms_file.h"
#include "shared/drag_text.h"

// Texts in test messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testing_support {

// The page font pinned, and no dragged text or clipboard left from before.
class TypingSetting : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        gDragText.clear();
        // The common text font every width test measures with.
        gDefaultFontName = QStringLiteral("Liberation Sans");
        gDefaultFontSize = 10;
        vb::Clipboard::Clear();
    }

    void TearDown() override
    {
        MainWindowFixture::TearDown();
        gDragText.clear();
        vb::Clipboard::Clear();
    }
};

class TypingFixture : public OpenedMainWindow<TypingSetting> {
protected:
    static vb::Control* Focused() { return vb::FocusedControl(); }

    // One key as the keyboard gives it: pressed in the control that has the
    // focus, released in the one that has it afterwards.
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        ASSERT_NE(Focused(), nullptr);
        QTest::keyPress(Focused()->Widget(), key, mods);
        ASSERT_NE(Focused(), nullptr);
        QTest::keyRelease(Focused()->Widget(), key, mods);
    }
    static void Key(char ch, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        ASSERT_NE(Focused(), nullptr);
        QTest::keyPress(Focused()->Widget(), ch, mods);
        ASSERT_NE(Focused(), nullptr);
        QTest::keyRelease(Focused()->Widget(), ch, mods);
    }
    static void Type(const QString& text)
    {
        for (QChar c : text)
            Key(c.toLatin1());
    }

    // Shows page `page` (0 to 5) and puts the focus into area `index`.
    static void Focus(int page, int index)
    {
        if (vb::Instance<frmMain>().ActiveForm() != &PageWindowOf(page))
            UpdatePageButtons(page);
        PageWindowOf(page).txt(index).SetFocus();
    }

    // The caret of the focused text box.
    static int Caret() { return static_cast<vb::TextBox*>(Focused())->SelStart(); }

    // A text of words that still fits row `index` of `page` and fills it
    // nearly: one more word of `word` would no longer fit.
    static QString FillRow(PageWindow& page, int index, const QString& word)
    {
        const double width = page.txt(index).Width();
        QString text;
        while (page.TextWidth(text + word + QStringLiteral(" ") + word) < width)
            text += word + QStringLiteral(" ");
        return text;
    }
};

}  // namespace testing_support
