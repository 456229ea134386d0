// The error reporter: the box, then the same five lines at the end of "Error.log".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shared/core_state.h"
#include "shared/error_report.h"
#include "core/startup.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/vbdates.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

// A program fixture with a fixed clock, so each entry's first line is known in advance. Its
// write-failure hook is cleared after each test, so a failure one test sets up cannot reach the
// next.
class ErrorReportTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The entry shows this time with the month first and a 12-hour clock with PM, as in
        // kPathNotFoundEntry.
        vb::SetNowForTesting(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    }
    void TearDown() override
    {
        // This runs before the base teardown, so cleaning up the program folder is not affected by
        // the failure hook.
        vb::SetWriteFailureForTesting({});
        ProgramFixture::TearDown();
    }
    // Reports error `number` from `name` the way a procedure's handler does.
    void Report(const QString& name, int number)
    {
        // The OK answer must be scripted before the error is raised, because the report box takes
        // its answer from the script. RunReported returns false when the procedure raised.
        dialogs.Answer(vb::vbOK);
        EXPECT_FALSE(RunReported(name, [number] { vb::Raise(number); }));
    }
};

// An entry has five lines, each ending in CR LF: the time, the procedure, the number, the
// description that number has (76 gives "Path not found"), and a blank line. The box shows the
// same text.
const QByteArray kPathNotFoundEntry =
    "3/5/2026 2:07:09 PM\r\n"
    "An error occurred in SaveEventFile.\r\n"
    "Error Number: 76\r\n"
    "Error Description: Path not found\r\n"
    "\r\n";

TEST_F(ErrorReportTest, FirstReportShowsTheBoxAndCreatesTheLogWithTheEntry)
{
    Report(QStringLiteral("SaveEventFile"), 76);

    ASSERT_EQ(dialogs.Asked().size(), 1u);
    const vb::AskedDialog& box = dialogs.Asked()[0];
    EXPECT_EQ(box.title, QStringLiteral("Program Error"));
    EXPECT_EQ(box.buttons, vb::vbOKOnly);
    EXPECT_EQ(box.prompt, QString::fromLatin1(kPathNotFoundEntry));
    EXPECT_EQ(ReadFile(QStringLiteral("Error.log")), kPathNotFoundEntry);
}

TEST_F(ErrorReportTest, TheUserSeesTheBoxBeforeTheLogIsWritten)
{
    WriteFile(QStringLiteral("Error.log"), "earlier\r\n");
    // "not asked" stays only if the hook never ran, so a hook that never ran cannot pass for an
    // empty log.
    QByteArray logWhileAsked = "not asked";
    // No scripted answer: the responder hands the box to this hook (and answers OK).
    vb::DialogResponder::SetUnexpectedHook(
        [&](const vb::AskedDialog&) { logWhileAsked = ReadFile(QStringLiteral("Error.log")); });
    RunReported(QStringLiteral("SaveEventFile"), [] { vb::Raise(76); });
    // Puts back the hook that fails the test on any dialog that was not scripted.
    vb::DialogResponder::SetUnexpectedHook([](const vb::AskedDialog& d) {
        ADD_FAILURE() << "Unexpected dialog: " << d.prompt.toStdString();
    });

    // The log still held only the earlier line while the box was up, which shows the entry is
    // written after the box is answered.
    EXPECT_EQ(logWhileAsked, QByteArray("earlier\r\n"));
    EXPECT_EQ(ReadFile(QStringLiteral("Error.log")), "earlier\r\n" + kPathNotFoundEntry);
}

TEST_F(ErrorReportTest, TwoReportsMakeTwoEntriesOneAfterTheOther)
{
    Report(QStringLiteral("SaveEventFile"), 76);
    // A morning time shows AM and an hour without a leading zero, and 53 gives "File not found".
    vb::SetNowForTesting(QDateTime(QDate(2026, 12, 24), QTime(9, 0, 1)));
    Report(QStringLiteral("GetUserPreferences"), 53);

    EXPECT_EQ(ReadFile(QStringLiteral("Error.log")), kPathNotFoundEntry
                                                         + "12/24/2026 9:00:01 AM\r\n"
                                                           "An error occurred in GetUserPreferences.\r\n"
                                                           "Error Number: 53\r\n"
                                                           "Error Description: File not found\r\n"
                                                           "\r\n");
}

TEST_F(ErrorReportTest, ReadOnlyLogHasItsAttributesClearedAndReceivesTheEntry)
{
    WriteFile(QStringLiteral("Error.log"), "old entry\r\n\r\n");
    vb::SetAttr(PathOf(QStringLiteral("Error.log")), vb::vbReadOnly);
    ASSERT_EQ(vb::GetAttr(PathOf(QStringLiteral("Error.log"))) & vb::vbReadOnly, vb::vbReadOnly);

    Report(QStringLiteral("SaveEventFile"), 76);

    EXPECT_EQ(ReadFile(QStringLiteral("Error.log")), "old entry\r\n\r\n" + kPathNotFoundEntry);
    EXPECT_EQ(vb::GetAttr(PathOf(QStringLiteral("Error.log"))) & vb::vbReadOnly, 0);
}

// The old log is over 32767 bytes and holds the non-ASCII byte 0xE9. The new log must be exactly
// the old bytes followed by the entry, so the file is appended to rather than rewritten.
TEST_F(ErrorReportTest, LogLargerThan32767BytesGrowsAtItsEnd)
{
    QByteArray old;
    for (int i = 0; old.size() < 40000; ++i)
        old += "entry " + QByteArray::number(i) + " caf\xE9\r\n";
    WriteFile(QStringLiteral("Error.log"), old);

    Report(QStringLiteral("SaveEventFile"), 76);

    const QByteArray now = ReadFile(QStringLiteral("Error.log"));
    EXPECT_EQ(now.size(), old.size() + kPathNotFoundEntry.size());
    EXPECT_TRUE(now.startsWith(old));
    EXPECT_TRUE(now.endsWith(kPathNotFoundEntry));
}

// The existing log is found whatever its letter case, and no second file with the usual name is
// made.
TEST_F(ErrorReportTest, LogNamedInOtherLetterCaseIsTheLogAppendedTo)
{
    WriteFile(QStringLiteral("error.LOG"), "old\r\n");
    Report(QStringLiteral("SaveEventFile"), 76);
    EXPECT_EQ(ReadFile(QStringLiteral("error.LOG")), "old\r\n" + kPathNotFoundEntry);
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("Error.log"))));
}

TEST_F(ErrorReportTest, EntryIsSingleByteText)
{
    dialogs.Answer(vb::vbOK);
    // Text is written as single bytes: é becomes 0xE9, the euro sign becomes 0x80, and the arrow,
    // which has no byte, becomes "?". The literal is split after \x80 because the hex escape would
    // otherwise run on into "10".
    RunReported(QStringLiteral("Caf\u00E9"), [] { vb::Raise(5, QStringLiteral("Price \u20AC10 \u2192 refused")); });

    EXPECT_EQ(ReadFile(QStringLiteral("Error.log")), QByteArray("3/5/2026 2:07:09 PM\r\n"
                                                                "An error occurred in Caf\xE9.\r\n"
                                                                "Error Number: 5\r\n"
                                                                "Error Description: Price \x80"
                                                                "10 ? refused\r\n"
                                                                "\r\n"));
}

// A log that cannot be written receives nothing, keeps what it had, and the
// reporter still shows its box and returns.
TEST_F(ErrorReportTest, LogThatCannotBeWrittenIsLeftAsItWas)
{
    // The program folder is gone.
    gProgramFolder = ProgramFolder() + QStringLiteral("gone/");
    // The reporter does not create the missing folder, and it still shows its box.
    Report(QStringLiteral("SaveEventFile"), 76);
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("gone"))));
    EXPECT_EQ(dialogs.Asked().size(), 1u);

    // "Error.log" is a folder.
    gProgramFolder = ProgramFolder();
    // With a folder named "Error.log", nothing is written inside that folder.
    MakeFolder(QStringLiteral("Error.log"));
    Report(QStringLiteral("SaveEventFile"), 76);
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("Error.log"))).isDir());
    EXPECT_TRUE(QDir(PathOf(QStringLiteral("Error.log"))).isEmpty());
    QDir(PathOf(QStringLiteral("Error.log"))).removeRecursively();

    // The write fails half-way (a full disk): the earlier entries stay whole.
    WriteFile(QStringLiteral("Error.log"), kPathNotFoundEntry);
    // Writes to any path ending in "Error.log" now fail. The earlier entry must survive whole, and
    // the count of 3 includes the boxes from the two cases above.
    vb::SetWriteFailureForTesting([](const QString& path) { return path.endsWith(QStringLiteral("Error.log")); });
    Report(QStringLiteral("GetUserPreferences"), 53);
    EXPECT_EQ(ReadFile(QStringLiteral("Error.log")), kPathNotFoundEntry);
    EXPECT_EQ(dialogs.Asked().size(), 3u);
}

TEST_F(ErrorReportTest, AppendErrorLogAddsTheTextUnchanged)
{
    // AppendErrorLog adds no time, line end or blank line of its own, and an empty string adds
    // nothing.
    AppendErrorLog(QStringLiteral("a"));
    AppendErrorLog(QStringLiteral("b\r\n"));
    AppendErrorLog(QString());
    EXPECT_EQ(ReadFile(QStringLiteral("Error.log")), QByteArray("ab\r\n"));
}

TEST_F(ErrorReportTest, ProcedureThatRunsToItsEndReportsNothing)
{
    bool ran = false;
    // A procedure that ends normally returns true, shows no box and creates no log.
    EXPECT_TRUE(RunReported(QStringLiteral("SaveEventFile"), [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("Error.log"))));
}

TEST_F(ErrorReportTest, ErrorEscapingAnEventHandlerIsReportedWithTheHandlersName)
{
    // Once installed, the reporter lets GuardEvent report an error that escapes the handler under
    // the handler's name; error 70 gives "Permission denied".
    InstallUnhandledErrorReporter();
    dialogs.Answer(vb::vbOK);
    vb::GuardEvent(QStringLiteral("mnuFileSaveEvent_Click"), [] { vb::Raise(70); });

    EXPECT_EQ(ReadFile(QStringLiteral("Error.log")), QByteArray("3/5/2026 2:07:09 PM\r\n"
                                                                "An error occurred in mnuFileSaveEvent_Click.\r\n"
                                                                "Error Number: 70\r\n"
                                                                "Error Description: Permission denied\r\n"
                                                                "\r\n"));
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Program Error"));
}

}  // namespace
