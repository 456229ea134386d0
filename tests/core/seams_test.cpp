// Every seam is filled by the one that should fill it: start-up
// (InstallSeams), the main window as it attaches its commands, or the window
// a seam reaches while it is open. The seams list themselves as they are
// made (shared/seam.h), so a new one is checked without being named here.
#include <gtest/gtest.h>

#include "core/seams.h"
#include "support/main_window_fixture.h"
#include "platform/file_lock.h"
#include "shared/seam.h"
#include "tools/frmDeposits.h"
#include "tools/frmNotes.h"

namespace {

using testing_support::MainWindowFixture;

QStringList Names(const std::vector<const char*>& names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromUtf8(name);
    return list;
}

int CountOf(SeamFiller filler)
{
    int count = 0;
    for (const SeamHookBase* hook : SeamHooks())
        count += hook->Filler() == filler;
    return count;
}

class SeamsTest : public MainWindowFixture {};

TEST_F(SeamsTest, InstallSeamsFillsEveryStartUpSeam)
{
    InstallSeams();
    EXPECT_EQ(Names(EmptySeams(SeamFiller::StartUp)), QStringList());
    // The main window's and the address window's makers, the page
    // handlers', the settings messages', the label handlers', printing's and the file
    // browser's hooks.
    EXPECT_GE(CountOf(SeamFiller::StartUp), 21);
}

// The layer's report of a lock file left behind is filled by start-up with
// the seams, not by the order in which the program's statics are made.
TEST_F(SeamsTest, InstallSeamsHasTheLayerReportALockFileLeftBehind)
{
    const auto before = vb::SetLockLeftReporter({});
    InstallSeams();
    EXPECT_TRUE(static_cast<bool>(vb::SetLockLeftReporter(before)));
}

TEST_F(SeamsTest, ASeamNobodyFillsIsFound)
{
    StartUpSeam<void()> forgotten{"forgotten"};
    MainWindowSeam<int(int)> alsoForgotten{"also forgotten"};
    InstallSeams();
    EXPECT_EQ(Names(EmptySeams(SeamFiller::StartUp)), QStringList({"forgotten"}));
    EXPECT_TRUE(Names(EmptySeams(SeamFiller::MainWindow)).contains("also forgotten"));
    forgotten = [] {};
    EXPECT_EQ(Names(EmptySeams(SeamFiller::StartUp)), QStringList());
}

TEST_F(SeamsTest, TheMainWindowFillsItsSeamsAsItLoads)
{
    EXPECT_FALSE(EmptySeams(SeamFiller::MainWindow).empty());
    OpenMainWindow();
    EXPECT_EQ(Names(EmptySeams(SeamFiller::MainWindow)), QStringList());
    EXPECT_GE(CountOf(SeamFiller::MainWindow), 13);
}

TEST_F(SeamsTest, TheDepositsAndFootnotesWindowsFillTheirSeamsWhenOpened)
{
    OpenMainWindow();
    EXPECT_FALSE(EmptySeams(SeamFiller::Window).empty());
    Main().mnuManageDeposits.DoClick();
    Main().mnuFileOpenFootnotes.DoClick();
    EXPECT_EQ(Names(EmptySeams(SeamFiller::Window)), QStringList());
    EXPECT_GE(CountOf(SeamFiller::Window), 7);
}

}  // namespace
