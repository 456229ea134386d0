// A save that replaces another computer's save replaces its whole pair, as
// real processes on one shared folder (tests/tools_src/shared_folder_worker.cpp):
// the computer whose layout did not change still writes its layout file, so
// the proposal file is never left under the other computer's layout.
#include <gtest/gtest.h>

#include "support/shared_folder_computers.h"

namespace {

using testing_support::ReadAll;
using testing_support::ReadUntil;
using testing_support::SharedFolderComputers;

QStringList Dialogs(const QString& out)
{
    QStringList dialogs;
    for (const QString& line : out.split(u'\n'))
        if (line.startsWith("DIALOG\t")) dialogs << line;
    return dialogs;
}

TEST(ReplacedPairProcessTest, YesAfterAnotherComputersLayoutSaveWritesBothFiles)
{
    SharedFolderComputers computers{QStringLiteral("shared_folder_worker")};
    ASSERT_TRUE(computers.Problem().isEmpty()) << computers.Problem().toStdString();
    const QString qpf = computers.ProposalsFolder() + QStringLiteral("/Jane Smith.qpf");

    // Save 1 makes row 11 of page 1 bold, save 2 row 12.
    auto seed = computers.Start(1, {"save", "Jane Smith", "1", "seed"});
    ASSERT_TRUE(SharedFolderComputers::Finish(*seed).contains("DONE\n"));
    const QByteArray seedLayout = ReadAll(qpf);
    ASSERT_FALSE(seedLayout.isEmpty());

    // Ann opens the proposal ...
    auto ann = computers.Start(1, {"open-then-save", "Jane Smith", "Ann", "6"});
    ASSERT_TRUE(ReadUntil(*ann, "OPENED\n").contains("OPENED\n"));
    // ... Bo saves it twice, the second time with a new layout ...
    auto bo = computers.Start(2, {"save", "Jane Smith", "2", "Bo"});
    const QString boOut = SharedFolderComputers::Finish(*bo);
    ASSERT_TRUE(boOut.contains("ASKED 0\n")) << boOut.toStdString();
    ASSERT_NE(ReadAll(qpf), seedLayout);
    // ... and Ann, whose layout is still the one she opened (row 11), saves
    // her text and answers Yes to the question.
    ann->write("\n");
    const QString annOut = SharedFolderComputers::Finish(*ann);
    const QStringList dialogs = Dialogs(annOut);
    ASSERT_EQ(dialogs.size(), 2) << annOut.toStdString();
    EXPECT_EQ(dialogs[0], "DIALOG\tProposal Changed on Another Computer\t4\tJane Smith.qef was changed on another "
                          "computer since you opened it. Replace it with yours?");
    EXPECT_EQ(dialogs[1], "DIALOG\tAmbrovel\t0\tFile was saved as Jane Smith.qef");

    // The pair on disk is Ann's: her text under her layout, on any computer.
    EXPECT_TRUE(ReadAll(computers.ProposalsFolder() + QStringLiteral("/Jane Smith.qef")).contains("Ann 1"));
    EXPECT_EQ(ReadAll(qpf), seedLayout);
    auto reader = computers.Start(3, {"open-in", "-", "Jane Smith"});
    const QString read = SharedFolderComputers::Finish(*reader);
    EXPECT_TRUE(read.contains("ONE SAVE 1\n")) << read.toStdString();
}

// Another computer's first save of the same name lands after this one's
// checks and before its locks: the save asks before replacing it, and No
// keeps that save byte for byte.
TEST(ReplacedPairProcessTest, AFirstSaveLandingBeforeTheLocksIsAskedAbout)
{
    for (const char* answer : {"7", "6"}) {  // No, Yes
        SCOPED_TRACE(answer);
        SharedFolderComputers computers{QStringLiteral("shared_folder_worker")};
        ASSERT_TRUE(computers.Problem().isEmpty()) << computers.Problem().toStdString();
        const QString qef = computers.ProposalsFolder() + QStringLiteral("/Jane Smith.qef");
        const QString qpf = computers.ProposalsFolder() + QStringLiteral("/Jane Smith.qpf");

        auto ann = computers.Start(1, {"first-save-waits", "Jane Smith", "Ann", answer, "1"});
        ASSERT_TRUE(ReadUntil(*ann, "CHECKED\n").contains("CHECKED\n"));
        auto bo = computers.Start(2, {"save", "Jane Smith", "1", "Bo"});
        const QString boOut = SharedFolderComputers::Finish(*bo);
        ASSERT_TRUE(boOut.contains("ASKED 0\nDONE\n")) << boOut.toStdString();
        const QByteArray boProposal = ReadAll(qef);
        const QByteArray boLayout = ReadAll(qpf);
        ASSERT_TRUE(boProposal.contains("Bo 1"));

        ann->write("\n");
        const QString annOut = SharedFolderComputers::Finish(*ann);
        const QStringList dialogs = Dialogs(annOut);
        ASSERT_EQ(dialogs.size(), 2) << annOut.toStdString();
        EXPECT_TRUE(dialogs[0].startsWith("DIALOG\tDuplicate File Name on Record\t4\tA file with this name "
                                          "(Jane Smith.qef)"))
            << dialogs[0].toStdString();
        if (QByteArray(answer) == "7") {
            EXPECT_EQ(dialogs[1], "DIALOG\tAmbrovel\t0\tFile not saved.");
            EXPECT_TRUE(annOut.contains("SAVED 0\n"));
            EXPECT_EQ(ReadAll(qef), boProposal);
            EXPECT_EQ(ReadAll(qpf), boLayout);
        } else {
            EXPECT_EQ(dialogs[1], "DIALOG\tAmbrovel\t0\tFile was saved as Jane Smith.qef");
            EXPECT_TRUE(annOut.contains("SAVED 1\n"));
            EXPECT_TRUE(ReadAll(qef).contains("Ann 1"));
        }
    }
}

}  // namespace
