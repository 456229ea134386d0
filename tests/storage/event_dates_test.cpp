// The event-date scan: which proposals each view lists, in which order and in
// which form, with a fixed "today", as values (what the user is told is
// tests/document/event_date_list_test.cpp's).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/vbdates.h"
#include "storage/event_dates.h"
#include "storage/preferences.h"
#include "support/error_of.h"
#include "support/folder_fixture.h"

namespace {

using testing_support::FolderFixture;

class EventDatesTest : public FolderFixture {
protected:
    void SetUp() override
    {
        FolderFixture::SetUp();
        MakeFolder(QStringLiteral("Proposals"));
        gProposalsFolder = ProgramFolder() + QStringLiteral("Proposals/");
        // Today is Wednesday, March 10, 2021, in the afternoon.
        vb::SetNowForTesting(QDateTime(QDate(2021, 3, 10), QTime(15, 30)));
    }

    // A proposal file whose event date box holds `date` (padded to its 25
    // bytes) followed by the rest of a proposal's bytes.
    void WriteProposal(const QString& name, const QByteArray& date, const QByteArray& rest = {})
    {
        QByteArray bytes = date.leftJustified(25, ' ', true);
        bytes += rest.isEmpty() ? QByteArray(20605, ' ') : rest;
        WriteFile(QStringLiteral("Proposals/") + name, bytes);
    }

    // The lines of the chosen view; the whole listing stays in `listing`.
    QStringList Scan(bool expired, bool next10)
    {
        gShowExpiredOnly = expired;
        gShowNext10Days = next10;
        listing = ListEventDates();
        EXPECT_EQ(listing.found, EventDatesFound::Listed);
        return listing.lines;
    }
    EventDatesListing listing;
};

TEST_F(EventDatesTest, ListsByDateThenByFileNameIgnoringCase)
{
    WriteProposal(QStringLiteral("March.qef"), "March 3, 2020");
    WriteProposal(QStringLiteral("January.qef"), "1/15/2020");
    WriteProposal(QStringLiteral("February.qef"), "  Feb 2, 2020  ");
    WriteProposal(QStringLiteral("baker.qef"), "12/24/2019");
    WriteProposal(QStringLiteral("Adams.qef"), "December 24, 2019");
    WriteProposal(QStringLiteral("Carter.qef"), "12/24/2019 6:30 PM");

    const QStringList expected = {
        QStringLiteral("Dec/24/2019\tAdams.qef"),    QStringLiteral("Dec/24/2019\tbaker.qef"),
        QStringLiteral("Dec/24/2019\tCarter.qef"),   QStringLiteral("Jan/15/2020\tJanuary.qef"),
        QStringLiteral("Feb/02/2020\tFebruary.qef"), QStringLiteral("Mar/03/2020\tMarch.qef"),
    };
    EXPECT_EQ(Scan(false, false), expected);
    EXPECT_TRUE(listing.unreadable.isEmpty());
}

TEST_F(EventDatesTest, NamesDifferingOnlyInLetterCaseKeepOneOrderOnTheirDay)
{
    // Written in an order unlike the list's, so the folder's own order shows.
    WriteProposal(QStringLiteral("Leeds.qef"), "6/15/2021");
    WriteProposal(QStringLiteral("lee.qef"), "June 15, 2021");
    WriteProposal(QStringLiteral("LEE.qef"), "6/15/21");
    WriteProposal(QStringLiteral("Lee.qef"), "6-15-2021");
    WriteProposal(QStringLiteral("Abbot.qef"), "6/16/2021");
    WriteProposal(QStringLiteral("zed.qef"), "6/14/2021");

    const QStringList expected = {
        QStringLiteral("Jun/14/2021\tzed.qef"), QStringLiteral("Jun/15/2021\tLEE.qef"),
        QStringLiteral("Jun/15/2021\tLee.qef"), QStringLiteral("Jun/15/2021\tlee.qef"),
        QStringLiteral("Jun/15/2021\tLeeds.qef"), QStringLiteral("Jun/16/2021\tAbbot.qef"),
    };
    EXPECT_EQ(Scan(false, false), expected);
}

TEST_F(EventDatesTest, LineIsTheShortDateATabAndTheFileName)
{
    WriteProposal(QStringLiteral("Smith.qef"), "January 5, 2011");
    const QStringList lines = Scan(false, false);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("Jan/05/2011\tSmith.qef"));
    EXPECT_EQ(EventDateLineFileName(lines[0]), QStringLiteral("Smith.qef"));
}

TEST_F(EventDatesTest, ProposalsWithoutARecognisedDateAreInNoViewAndNothingIsSaid)
{
    WriteProposal(QStringLiteral("Blank.qef"), "");
    WriteProposal(QStringLiteral("Words.qef"), "next spring sometime");
    WriteProposal(QStringLiteral("Dated.qef"), "3/1/2021");
    for (const auto& [expired, next10] : {std::pair{false, false}, {true, false}, {false, true}}) {
        const QStringList lines = Scan(expired, next10);
        for (const QString& line : lines) {
            EXPECT_FALSE(line.contains(QStringLiteral("Blank"))) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("Words"))) << line.toStdString();
        }
    }
    EXPECT_EQ(Scan(false, false), QStringList{QStringLiteral("Mar/01/2021\tDated.qef")});
    EXPECT_TRUE(listing.unreadable.isEmpty());
}

TEST_F(EventDatesTest, OnlyTheFirstTwentyFiveBytesAreTheDate)
{
    // The date box is 25 bytes; the client's name follows directly.
    WriteProposal(QStringLiteral("Field.qef"), "3/12/2021", QByteArray("1999 Oak Street") + QByteArray(20590, ' '));
    // A date that only begins after the 25th byte is not seen.
    WriteProposal(QStringLiteral("Late.qef"), "", QByteArray("3/12/2021") + QByteArray(20596, ' '));
    // A short file still gives its date.
    WriteFile(QStringLiteral("Proposals/Short.qef"), "3/13/2021");
    const QStringList expected = {QStringLiteral("Mar/12/2021\tField.qef"), QStringLiteral("Mar/13/2021\tShort.qef")};
    EXPECT_EQ(Scan(false, false), expected);
}

TEST_F(EventDatesTest, OtherFilesAndFoldersAreNotListed)
{
    WriteProposal(QStringLiteral("Upper.QEF"), "3/2/2021");
    WriteProposal(QStringLiteral("Old.qwf"), "3/3/2021");
    WriteProposal(QStringLiteral("Smith.qef.old"), "3/4/2021");
    MakeFolder(QStringLiteral("Proposals/Folder.qef"));
    MakeFolder(QStringLiteral("Proposals/Backup"));
    WriteProposal(QStringLiteral("Backup/Kept.qef"), "3/5/2021");
    EXPECT_EQ(Scan(false, false), QStringList{QStringLiteral("Mar/02/2021\tUpper.QEF")});
}

// Today is the 10th: the 9th is expired, the 10th to the 19th are within ten
// days, the 20th is not; today's events are not expired.
TEST_F(EventDatesTest, ThreeViewsAroundToday)
{
    const struct {
        const char* file;
        const char* date;
    } proposals[] = {
        {"Last Year.qef", "3/10/2020"}, {"Ninth.qef", "3/9/2021"},     {"Tenth.qef", "3/10/2021 8:00 AM"},
        {"Eleventh.qef", "3/11/2021"},  {"Nineteenth.qef", "3/19/2021"}, {"Twentieth.qef", "3/20/2021"},
    };
    for (const auto& p : proposals)
        WriteProposal(QString::fromLatin1(p.file), p.date);

    const struct {
        bool expired;
        bool next10;
        QStringList files;
    } views[] = {
        {false, false, {"Last Year.qef", "Ninth.qef", "Tenth.qef", "Eleventh.qef", "Nineteenth.qef", "Twentieth.qef"}},
        {true, false, {"Last Year.qef", "Ninth.qef"}},
        {false, true, {"Tenth.qef", "Eleventh.qef", "Nineteenth.qef"}},
        // Expired wins when both flags are set.
        {true, true, {"Last Year.qef", "Ninth.qef"}},
    };
    for (const auto& v : views) {
        QStringList files;
        for (const QString& line : Scan(v.expired, v.next10))
            files << EventDateLineFileName(line);
        EXPECT_EQ(files, v.files) << "expired " << v.expired << " next10 " << v.next10;
    }
    EXPECT_TRUE(listing.unreadable.isEmpty());
}

// The line of one proposal as it is now, whatever the view: what the list's
// delete compares with the line it shows.
TEST_F(EventDatesTest, TheLineOfOneProposalIsReadAgainFromItsFile)
{
    gShowExpiredOnly = true;
    const struct {
        const char* date;
        QString line;
    } cases[] = {
        {"3/1/2022", QStringLiteral("Mar/01/2022\tAnn Lee.qef")},
        {"  March 1, 2022 6:30 PM", QStringLiteral("Mar/01/2022\tAnn Lee.qef")},
        {"12/24/2019", QStringLiteral("Dec/24/2019\tAnn Lee.qef")},
        {"", QString()},
        {"after the harvest", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        WriteProposal(QStringLiteral("Ann Lee.qef"), c.date);
        EXPECT_EQ(EventDateLineOf(QStringLiteral("Ann Lee.qef")), c.line);
        EXPECT_EQ(vb::Err().Number, 0);
    }
    EXPECT_EQ(testing_support::ErrorOf([] { EventDateLineOf(QStringLiteral("Bo Park.qef")); }), vb::errFileNotFound);
}

}  // namespace
