// The one reset: every module's state and the layer's test hooks go back to
// the start of a run, so what one case changes cannot reach the next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <utility>

#include "core/splash_state.h"
#include "pages/page1_builder.h"
#include "platform/dialogs.h"
#include "platform/program_state.h"
#include "platform/units.h"
#include "platform/vbdates.h"
#include "shared/core_state.h"
#include "shared/document_state.h"
#include "shared/format_open.h"
#include "shared/state_reset.h"
#include "storage/preferences.h"

namespace {

const QDateTime kFixedNow(QDate(2001, 2, 3), QTime(4, 5, 6));

// Changes state of several floors and two of the layer's test hooks.
void DirtyState()
{
    gProgramFolder = QStringLiteral("/somewhere/else/");
    gNoAutoRecalc = true;
    gFormatOpen = true;
    gPrefShowFUT = true;
    gFirmLayout = true;
    gSplashLoaded = true;
    vb::SetNowForTesting(kFixedNow);
    vb::Screen::SetSizeForTesting(100, 100);
}

void ExpectClean()
{
    EXPECT_EQ(gProgramFolder, QString());
    EXPECT_FALSE(gNoAutoRecalc);
    EXPECT_FALSE(gFormatOpen);
    EXPECT_FALSE(gPrefShowFUT);
    EXPECT_FALSE(gFirmLayout);
    EXPECT_FALSE(gSplashLoaded);
    EXPECT_NE(vb::Now(), kFixedNow);
    EXPECT_NE(vb::Screen::Width(), 100 * 15);
}

TEST(StateResetTest, EveryFloorRegistersItsReset)
{
    // Shared, storage, pages, document, core, output, tools and the address
    // book each keep state; all of their resets are registered.
    EXPECT_GE(RegisteredStateResetCount(), 30);
}

TEST(StateResetTest, TheOneResetPutsEveryModuleAndHookBack)
{
    DirtyState();
    ASSERT_EQ(vb::Now(), kFixedNow);
    ResetProgramState();
    ExpectClean();
}

// The two cases below run in this order unshuffled: the first leaves its
// changes behind on purpose, the second finds none of them.
TEST(StateResetTest, ACaseThatLeavesStateChanged)
{
    DirtyState();
    EXPECT_TRUE(gFormatOpen);
}

TEST(StateResetTest, TheNextCaseFindsItClean) { ExpectClean(); }

// What the layer keeps for a case: the answers it scripted and the record
// of what it was asked, and the pointer over the whole program.
TEST(StateResetTest, TheResetForgetsScriptedAnswersAndTakesTheHourglassOff)
{
    ASSERT_TRUE(vb::DialogResponder::Installed());
    vb::DialogResponder::Answer(vb::vbYes);
    vb::DialogResponder::AnswerInput(QStringLiteral("left over"));
    vb::DialogResponder::Answer(vb::vbNo);
    EXPECT_EQ(vb::MsgBox(QStringLiteral("Asked"), vb::vbYesNo), vb::vbYes);
    vb::Screen::SetMousePointer(vb::vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);

    ResetProgramState();

    EXPECT_EQ(vb::DialogResponder::Pending(), 0u);
    EXPECT_TRUE(vb::DialogResponder::Asked().empty());
    EXPECT_EQ(vb::Screen::MousePointer(), vb::vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The responder stays installed: the next box takes a scripted answer.
    EXPECT_TRUE(vb::DialogResponder::Installed());
    vb::DialogResponder::Answer(vb::vbNo);
    EXPECT_EQ(vb::MsgBox(QStringLiteral("Asked again"), vb::vbYesNo), vb::vbNo);
}

// States of this case only. The start values of the first reach many states
// not reached before, but only while the reset runs: they register while the
// reset walks its list, more of them than the list has room for.
bool gIntroduceDuringReset = false;
int gNewcomerStarts = 0;
constexpr int kNewcomers = 300;

// Counts each time a newcomer is made with its start values.
struct StartCounter {
    StartCounter() { ++gNewcomerStarts; }
    StartCounter(const StartCounter&) = default;
    StartCounter& operator=(const StartCounter&) = default;
    bool operator==(const StartCounter&) const = default;
};

template <int N>
struct Newcomer {
    int value = N;
    StartCounter counter;
    bool operator==(const Newcomer&) const = default;
};

template <int... N>
void ReachNewcomers(std::integer_sequence<int, N...>)
{
    (vb::ProgramState<Newcomer<N>>(), ...);
}

int Introduce()
{
    if (gIntroduceDuringReset)
        ReachNewcomers(std::make_integer_sequence<int, kNewcomers>{});
    return 0;
}

struct Introducer {
    int value = Introduce();
    bool operator==(const Introducer&) const = default;
};

TEST(StateResetTest, AStateRegisteredWhileTheResetRunsIsPutBackToo)
{
    vb::ProgramState<Introducer>();
    const int before = RegisteredStateResetCount();
    gNewcomerStarts = 0;
    gIntroduceDuringReset = true;
    ResetProgramState();
    gIntroduceDuringReset = false;
    EXPECT_EQ(RegisteredStateResetCount(), before + kNewcomers);
    // Each newcomer was made as it was first reached, then put back by the
    // same reset: none was passed over, none reset twice.
    EXPECT_EQ(gNewcomerStarts, 2 * kNewcomers);
    EXPECT_EQ(vb::ProgramState<Newcomer<kNewcomers - 1>>().value, kNewcomers - 1);
    EXPECT_TRUE(vb::StatesAwayFromStart().empty());
}

}  // namespace
