// The list of proposals by event date as the user meets it: "No Events
// Found" for a folder without proposals, a rescan that replaces the list, and
// a proposal that cannot be read reported by name while the others are listed.
#include <gtest/gtest.h>

#include <QFile>

#include <unistd.h>

#include "document/event_date_list.h"
#include "platform/dialogs.h"
#include "platform/units.h"
#include "platform/vbdates.h"
#include "storage/event_dates.h"
#include "storage/preferences.h"
#include "support/program_fixture.h"

namespace {

class EventDatesTest : public testing_support::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        MakeFolder(QStringLiteral("Proposals"));
        gProposalsFolder = ProgramFolder() + QStringLiteral("Proposals/");
        vb::SetNowForTesting(QDateTime(QDate(2021, 3, 10), QTime(15, 30)));
    }
    // A proposal file whose 25-byte event date box holds `date`.
    void WriteProposal(const QString& name, const QByteArray& date)
    {
        WriteFile(QStringLiteral("Proposals/") + name, date.leftJustified(25, ' ', true) + QByteArray(20605, ' '));
    }
    // The lines ReadEventDates leaves for the chosen view.
    QStringList Scan(bool expired, bool next10)
    {
        gShowExpiredOnly = expired;
        gShowNext10Days = next10;
        ReadEventDates();
        return gEventDateLines;
    }
};

TEST_F(EventDatesTest, EmptyFolderSaysNoEventsFoundOnceAndClearsTheViewFlags)
{
    WriteFile(QStringLiteral("Proposals/Smith.qpf"), "not a proposal");
    dialogs.Answer(vb::vbOK);
    EXPECT_TRUE(Scan(true, true).isEmpty());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, QStringLiteral("No Events Found"));
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Ambrovel"));
    EXPECT_EQ(dialogs.Asked()[0].buttons, vb::vbOKOnly);
    EXPECT_FALSE(gShowExpiredOnly);
    EXPECT_FALSE(gShowNext10Days);
    EXPECT_EQ(vb::Screen::MousePointer(), vb::vbDefault);
}

TEST_F(EventDatesTest, ARescanReplacesTheEarlierList)
{
    WriteProposal(QStringLiteral("A.qef"), "3/1/2021");
    EXPECT_EQ(Scan(false, false).size(), 1);
    QFile::remove(PathOf(QStringLiteral("Proposals/A.qef")));
    WriteProposal(QStringLiteral("B.qef"), "3/2/2021");
    EXPECT_EQ(Scan(false, false), QStringList{QStringLiteral("Mar/02/2021\tB.qef")});
}

// A proposal that can't be read is reported once, by name, and the scan goes
// on: every other proposal is still listed. (A link to this process's memory
// file is a file that opens but can't be read at its start, also for root;
// a file without read permission is another, where permissions bind.)
TEST_F(EventDatesTest, AnUnreadableProposalIsReportedOnceAndTheOthersAreListed)
{
    if (!QFile::exists(QStringLiteral("/proc/self/mem")))
        GTEST_SKIP() << "no /proc here";
    WriteProposal(QStringLiteral("Adams.qef"), "1/15/2021");
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), PathOf(QStringLiteral("Proposals/Broken.qef"))));
    WriteProposal(QStringLiteral("Carter.qef"), "3/12/2021");
    QStringList unreadable = {QStringLiteral("Broken.qef")};
    if (::geteuid() != 0) {
        WriteProposal(QStringLiteral("Locked.qef"), "3/11/2021");
        ASSERT_TRUE(QFile::setPermissions(PathOf(QStringLiteral("Proposals/Locked.qef")), QFileDevice::WriteOwner));
        unreadable << QStringLiteral("Locked.qef");
    }
    for (int i = 0; i < unreadable.size(); ++i)
        dialogs.Answer(vb::vbOK);
    EXPECT_EQ(Scan(false, false),
              (QStringList{QStringLiteral("Jan/15/2021\tAdams.qef"), QStringLiteral("Mar/12/2021\tCarter.qef")}));
    ASSERT_EQ(dialogs.Asked().size(), size_t(unreadable.size()));
    for (int i = 0; i < unreadable.size(); ++i) {
        EXPECT_EQ(dialogs.Asked()[i].title, QStringLiteral("Program Error"));
        EXPECT_TRUE(dialogs.Asked()[i].prompt.contains(QStringLiteral("An error occurred in ") + unreadable[i] +
                                                       QStringLiteral(":ReadEventDates.")))
            << dialogs.Asked()[i].prompt.toStdString();
    }
    EXPECT_EQ(vb::Screen::MousePointer(), vb::vbDefault);
}

}  // namespace
