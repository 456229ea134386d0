// The one reset: every module's state and the layer's test hooks go back to
// the start of a run, so what one case changes cannot reach the next.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "core/splash_state.h"
#include "pages/page1_builder.h"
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

}  // namespace
