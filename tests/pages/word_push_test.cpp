// Word push with the real widths of the page font: the decision table, pushes
// typed at the end of a row and inside it, the fit of a word with its space,
// rows that cannot push, chains down to the last row, and the order and
// nesting of the key events that carry a push.
#include <gtest/gtest.h>

#include <vector>

#include "pages/item_page.h"
#include "pages/word_push.h"
#include "support/typing_fixture.h"

using testing_support::TypingFixture;

namespace {

struct CheckCase {
    const char* name;
    QString text;
    int caret;
    QString lastKey;
    bool pendingBefore, caretStepBefore, followsBefore;
    bool pending, caretStep, follows;
};

// The decision of CheckTextPush from the row's text, the caret before the key
// and the key.
const CheckCase kCheckCases[] = {
    // One character added at the end: pushes once the word is finished.
    {"end, space", "ab cd ", 5, " ", false, true, false, true, false, true},
    {"end, letter", "ab cde", 5, "E", true, true, false, false, false, true},
    // A change inside the text pushes only with the space bar.
    {"inside, space", "ab  cd", 2, " ", false, false, true, true, true, false},
    {"inside, letter", "abx cd", 2, "X", true, false, true, false, false, false},
    {"inside, letter keeps the caret step", "abx cd", 2, "X", true, true, true, false, true, false},
    // The caret at or past the new end (a deletion): the last decision stands.
    {"after deleting, pending kept", "ab c", 5, "\b", true, true, false, true, true, false},
    {"after deleting, nothing kept", "ab c", 4, "\b", false, false, true, false, false, true},
};

class CheckTextPushTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTextPushTest, DecidesFromCaretAndKey)
{
    const CheckCase& c = GetParam();
    gPushText = c.text;
    gCaretPos = c.caret;
    gLastKeyChar = c.lastKey;
    gPushPending = c.pendingBefore;
    gPushCaretStep = c.caretStepBefore;
    gPushFollows = c.followsBefore;
    CheckTextPush();
    EXPECT_EQ(gPushPending, c.pending);
    EXPECT_EQ(gPushCaretStep, c.caretStep);
    EXPECT_EQ(gPushFollows, c.follows);
}

INSTANTIATE_TEST_SUITE_P(Table, CheckTextPushTest, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

class WordPushTest : public TypingFixture {
protected:
    ItemPage& Page2() { return ItemPageNumber(2); }

    // Words "Roses " repeated so that the row still holds them with their last
    // space (and fewer characters than its limit), while the row followed by
    // `next` is wider than the row.
    QString FillerBefore(int index, const QString& next)
    {
        PageWindow& page = Page2();
        const double width = page.txt(index).Width();
        QString text;
        while (page.TextWidth(text + next) <= width)
            text += QStringLiteral("Roses ");
        EXPECT_LT(page.TextWidth(text), width);
        EXPECT_LE(text.size(), 120);
        return text;
    }
};

TEST_F(WordPushTest, ASpaceFinishingAWordThatNoLongerFitsMovesItToTheNextRow)
{
    ItemPage& page = Page2();
    const QString filler = FillerBefore(0, QStringLiteral("Centrepieces"));
    Focus(1, 0);
    Type(filler + QStringLiteral("Centrepieces"));
    // Letters at the end push nothing; the row shows that it runs over.
    EXPECT_EQ(page.txt(0).Text(), filler + "Centrepieces");
    EXPECT_EQ(page.txt(1).Text(), "");
    EXPECT_EQ(page.txt(0).BackColor(), kOverflowColor);

    Key(' ');
    EXPECT_EQ(page.txt(0).Text(), filler.chopped(1));
    EXPECT_EQ(page.txt(1).Text(), "Centrepieces ");
    EXPECT_EQ(Focused(), &page.txt(1));
    EXPECT_EQ(Caret(), 13);
    EXPECT_EQ(gPage2Texts[0], filler.chopped(1));
    EXPECT_EQ(gPage2Texts[1], "Centrepieces");
    EXPECT_EQ(page.txt(0).BackColor(), kAreaColor);
    EXPECT_EQ(page.txt(1).BackColor(), kFocusColor);

    // The user types on in the next row.
    Type("and");
    EXPECT_EQ(page.txt(1).Text(), "Centrepieces and");
    EXPECT_FALSE(gPushPending);
}

TEST_F(WordPushTest, ASpaceTypedInsideAFullRowKeepsTheCaretAndJoinsTheTailToTheNextRow)
{
    ItemPage& page = Page2();
    const QString filler = FillerBefore(0, QStringLiteral("Centrepieces"));
    Focus(1, 1);
    Type("Garden");
    Focus(1, 0);
    Type(filler + "Centrepieces");
    page.txt(0).SetSelStart(6);  // after "Roses "
    Key(' ');

    const QString whole = "Roses  " + filler.mid(6) + "Centrepieces";
    EXPECT_EQ(Focused(), &page.txt(0));
    EXPECT_EQ(Caret(), 7);
    EXPECT_LE(page.TextWidth(page.txt(0).Text()), page.txt(0).Width());
    // The words that no longer fit went to the front of the next row, with no
    // space between them and its text; nothing was lost on the way.
    ASSERT_TRUE(page.txt(1).Text().endsWith("CentrepiecesGarden"));
    const QString tail = page.txt(1).Text().chopped(6);
    EXPECT_EQ(page.txt(0).Text() + " " + tail, whole);
    EXPECT_EQ(gPage2Texts[1], tail + "Garden");
}

TEST_F(WordPushTest, AWordFitsOnlyWithItsSpace)
{
    ItemPage& page = Page2();
    const double width = page.txt(0).Width();
    // Find a run of narrow letters after which "lily" still fits but "lily "
    // does not.
    QString head;
    for (int k = 1; k < 400 && head.isEmpty(); ++k) {
        const QString run = QString(k, QLatin1Char('i')) + " ";
        if (page.TextWidth(run + "lily") < width && page.TextWidth(run + "lily ") >= width)
            head = run;
    }
    ASSERT_FALSE(head.isEmpty());
    Focus(1, 0);
    gPushText = head + "lily more";
    gAreaWidth = width;
    gPushFollows = false;
    gPushCaretStep = false;
    gPushPending = true;
    PushTheText(page, 0);
    EXPECT_EQ(page.txt(0).Text(), head.chopped(1));
    EXPECT_EQ(page.txt(1).Text(), "lily more");
    EXPECT_FALSE(gPushPending);
}

TEST_F(WordPushTest, ARowWithoutASpaceThatFitsIsNotChangedAndStaysRed)
{
    ItemPage& page = Page2();
    QString word;
    while (page.TextWidth(word) <= page.txt(0).Width())
        word += "W";
    Focus(1, 0);
    Type(word + " ");
    EXPECT_EQ(page.txt(0).Text(), word + " ");
    EXPECT_EQ(page.txt(1).Text(), "");
    EXPECT_EQ(page.txt(0).BackColor(), kOverflowColor);
    EXPECT_EQ(Focused(), &page.txt(0));
    EXPECT_TRUE(gPushPending);  // nothing was pushed: the decision stands
}

TEST_F(WordPushTest, APushChainStopsAtTheLastRowWhichTurnsRed)
{
    ItemPage& page = Page2();
    // Rows 31 and 32 nearly full of narrower words (more characters than row
    // 30 will hold), as an opened proposal would have them.
    const auto nearlyFull = [&](int index) {
        QString text;
        while (page.TextWidth(text + "tulips tulips") < page.txt(index).Width())
            text += "tulips ";
        return text.chopped(1);
    };
    gSuppressPageEvents = true;
    page.txt(31).SetText(nearlyFull(31));
    QString full = nearlyFull(32);
    while (page.TextWidth(full + "i") < page.txt(32).Width())
        full += "i";  // anything put before it makes it too wide
    page.txt(32).SetText(full);
    gSuppressPageEvents = false;
    const QString row31 = page.txt(31).Text();
    const QString row32 = page.txt(32).Text();

    const QString filler = FillerBefore(30, "Centrepieces");
    Focus(1, 30);
    Type(filler + "Centrepieces ");

    EXPECT_EQ(page.txt(30).Text(), filler.chopped(1));
    EXPECT_LE(page.TextWidth(page.txt(31).Text()), page.txt(31).Width());
    EXPECT_TRUE(page.txt(31).Text().startsWith("Centrepieces tulips"));
    // Row 32 took what row 31 could not hold and is never pushed further.
    EXPECT_GT(page.TextWidth(page.txt(32).Text()), page.txt(32).Width());
    EXPECT_EQ(page.txt(32).BackColor(), kOverflowColor);
    EXPECT_EQ(page.txt(65).Text(), "");
    const QString moved = "Centrepieces " + row31 + row32;
    EXPECT_EQ(page.txt(31).Text() + " " + page.txt(32).Text(), moved);
}

TEST_F(WordPushTest, AKeyRunsPreviewKeyDownKeyPressChangeKeyUpAndAPushNestsItsChanges)
{
    ItemPage& page = Page2();
    std::vector<std::string> log;
    int depth = 0;
    for (int i : {0, 1}) {
        vb::ControlEvents& e = page.txt(i).Events;
        const auto keyDown = e.KeyDown;
        e.KeyDown = [&, keyDown, i](int index, int& code, int shift) {
            if (gCurrentForm == &page)
                log.push_back("Form_KeyDown");
            log.push_back("KeyDown" + std::to_string(i));
            keyDown(index, code, shift);
        };
        const auto keyPress = e.KeyPress;
        e.KeyPress = [&, keyPress, i](int index, int& ascii) {
            log.push_back("KeyPress" + std::to_string(i));
            keyPress(index, ascii);
        };
        const auto change = e.Change;
        e.Change = [&, change, i](int index) {
            ++depth;
            log.push_back("Change" + std::to_string(i) + "@" + std::to_string(depth));
            change(index);
            --depth;
        };
        const auto keyUp = e.KeyUp;
        e.KeyUp = [&, keyUp, i](int index, int& code, int shift) {
            log.push_back("KeyUp" + std::to_string(i));
            keyUp(index, code, shift);
        };
    }
    const QString filler = FillerBefore(0, "Centrepieces");
    Focus(1, 0);
    Type(filler + "Centrepieces");

    log.clear();
    gCurrentForm = nullptr;
    Key('s');
    EXPECT_EQ(log, (std::vector<std::string>{"Form_KeyDown", "KeyDown0", "KeyPress0", "Change0@1", "KeyUp0"}));

    page.txt(0).SetText(filler + "Centrepieces");
    page.txt(0).SetSelStart(page.txt(0).Text().size());
    log.clear();
    gCurrentForm = nullptr;
    Key(' ');
    // The push runs inside the row's change: the row again, then the next
    // row; the key is released in the next row, which has the focus.
    EXPECT_EQ(log, (std::vector<std::string>{"Form_KeyDown", "KeyDown0", "KeyPress0", "Change0@1", "Change0@2",
                                             "Change1@2", "KeyUp1"}));
    EXPECT_EQ(Focused(), &page.txt(1));
    EXPECT_EQ(Caret(), 13);
}

}  // namespace
