// Two or three computers on one shared proposals folder, as real processes
// (tests/tools_src/shared_folder_worker.cpp): a proposal saved while others
// open it is always read as one save, a save that would replace another
// computer's asks first, and a lock left by a program that crashed here does
// not hold an open.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <string>
#include <utility>

#include "support/shared_folder_computers.h"

namespace {

using testing_support::ReadAll;
using testing_support::ReadUntil;
using testing_support::SharedFolderComputers;

// The number after `key` on its own line of `out` ("REFUSED 3"); -1 when missing.
int Count(const QString& out, const QString& key)
{
    for (const QString& line : out.split(u'\n'))
        if (line.startsWith(key + u' '))
            return line.mid(key.size() + 1).toInt();
    return -1;
}

class SharedFolderProcessTest : public testing_support::SharedFolderTest {
protected:
    SharedFolderProcessTest() : SharedFolderTest(QStringLiteral("shared_folder_worker")) {}
};

// Two computers save the same proposal again and again while a third opens
// it: every open pairs the proposal file with the property file of the same
// save, and every save lands, after the question when the other saved since.
TEST_F(SharedFolderProcessTest, OpensWhileTwoComputersSaveAlwaysReadOneSave)
{
    auto seed = computers.Start(1, {"save", "Jane Smith", "1", "seed"});
    ASSERT_TRUE(SharedFolderComputers::Finish(*seed).contains("DONE\n"));

    auto ann = computers.Start(1, {"save", "Jane Smith", "60", "Ann"});
    auto bo = computers.Start(2, {"save", "Jane Smith", "60", "Bo"});
    auto reader = computers.Start(3, {"open", "Jane Smith", "120"});
    const QString saved1 = SharedFolderComputers::Finish(*ann);
    const QString saved2 = SharedFolderComputers::Finish(*bo);
    const QString read = SharedFolderComputers::Finish(*reader);
    ASSERT_TRUE(saved1.contains("DONE\n")) << saved1.toStdString();
    ASSERT_TRUE(saved2.contains("DONE\n")) << saved2.toStdString();
    ASSERT_TRUE(read.contains("DONE\n")) << read.toStdString();
    EXPECT_EQ(Count(read, "OPENS"), 120);
    EXPECT_EQ(Count(read, "MISMATCHED"), 0) << read.toStdString();
    // Every save landed (DONE above: each saver went on until its save was
    // done, answering Yes when asked). How often the two met depends on how
    // the programs ran, so the questions are recorded, not counted on; the
    // question itself is the replace cases' below.
    RecordProperty("asked_first", Count(saved1, "ASKED"));
    RecordProperty("asked_second", Count(saved2, "ASKED"));
    // The one left is whole: the last save of one of them.
    const QByteArray qef = ReadAll(Proposal("Jane Smith.qef"));
    EXPECT_TRUE(qef.contains("Ann 60") || qef.contains("Bo 60"));
}

struct ReplaceCase {
    const char* what;
    const char* answer;      // the answer to the replace question
    const char* kept;        // the mark the proposal file holds at the end
    const char* lastDialog;  // what the first computer shows after the question
    const char* saved;
};

TEST_F(SharedFolderProcessTest, ASaveOverAnotherComputersSaveAsksFirst)
{
    const QString question = "DIALOG\tProposal Changed on Another Computer\t4\tJane Smith.qef was changed on "
                             "another computer since you opened it. Replace it with yours?";
    const ReplaceCase cases[] = {
        {"No keeps the other's save", "7", "Bo 1", "DIALOG\tAmbrovel\t0\tFile not saved.", "SAVED 0"},
        {"Yes replaces it", "6", "Ann 1", "DIALOG\tAmbrovel\t0\tFile was saved as Jane Smith.qef", "SAVED 1"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto seed = computers.Start(1, {"save", "Jane Smith", "1", "seed"});
        ASSERT_TRUE(SharedFolderComputers::Finish(*seed).contains("DONE\n"));
        // The first computer opens it ...
        auto ann = computers.Start(1, {"open-then-save", "Jane Smith", "Ann", c.answer});
        ASSERT_TRUE(ReadUntil(*ann, "OPENED\n").contains("OPENED\n"));
        // ... the second saves it meanwhile ...
        auto bo = computers.Start(2, {"save", "Jane Smith", "1", "Bo"});
        const QString boOut = SharedFolderComputers::Finish(*bo);
        ASSERT_TRUE(boOut.contains("ASKED 0\n")) << boOut.toStdString();
        // ... and then the first saves.
        ann->write("\n");
        const QString annOut = SharedFolderComputers::Finish(*ann);
        QStringList dialogs;
        for (const QString& line : annOut.split(u'\n'))
            if (line.startsWith("DIALOG\t")) dialogs << line;
        ASSERT_GE(dialogs.size(), 1) << annOut.toStdString();
        EXPECT_EQ(dialogs[0], question);
        ASSERT_EQ(dialogs.size(), 2) << annOut.toStdString();
        EXPECT_EQ(dialogs[1], QString::fromLatin1(c.lastDialog));
        EXPECT_TRUE(annOut.contains(QString::fromLatin1(c.saved) + u'\n')) << annOut.toStdString();
        EXPECT_TRUE(ReadAll(Proposal("Jane Smith.qef")).contains(c.kept));
    }
}

// Two computers of their own names on one backup copy: computer A views
// Backup/Jane Smith.qef while computer B writes it. A's automatic backup copy
// (due on the 20th key) writes over that file only under its lock and only
// while it is still the file A read: B's save stands, and A's save asks first.
class BackupCopyOnViewTest : public SharedFolderProcessTest {
protected:
    void SetUp() override
    {
        SharedFolderProcessTest::SetUp();
        const QString problem = SharedFolderComputers::HostNamesProblem();
        if (!problem.isEmpty()) GTEST_SKIP() << problem.toStdString();
        auto seed = computers.Start(1, {"save", "Jane Smith", "1", "seed"});
        ASSERT_TRUE(SharedFolderComputers::Finish(*seed).contains("DONE\n"));
        ASSERT_TRUE(QFile::copy(Proposal("Jane Smith.qef"), Backup()));
    }
    QString Backup() const { return Proposal("Backup/Jane Smith.qef"); }
    // Starts computer A viewing the copy; it answers the save's boxes with `answers`.
    std::unique_ptr<QProcess> ViewOnA(const QStringList& answers)
    {
        auto a = computers.Start(1, QStringList{"view-backup", "Jane Smith", "Ann"} + answers, "computer-a");
        EXPECT_TRUE(ReadUntil(*a, "OPENED\n").contains("OPENED\n"));
        return a;
    }
    static QString TypeOn(QProcess& a)
    {
        a.write("\n");
        return ReadUntil(a, "TYPED\n");
    }
    static QStringList DialogsOf(const QString& out)
    {
        QStringList dialogs;
        for (const QString& line : out.split(u'\n'))
            if (line.startsWith("DIALOG\t")) dialogs << line;
        return dialogs;
    }
};

TEST_F(BackupCopyOnViewTest, AnotherComputersSaveIsNotOverwrittenAndTheSaveAsks)
{
    auto a = ViewOnA({"7"});
    auto b = computers.Start(2, {"view-backup", "Jane Smith", "Bo"}, "computer-b");
    ASSERT_TRUE(ReadUntil(*b, "OPENED\n").contains("OPENED\n"));
    ASSERT_TRUE(TypeOn(*b).contains("TYPED\n"));
    b->write("\n");
    const QString bOut = SharedFolderComputers::Finish(*b);
    EXPECT_EQ(DialogsOf(bOut), QStringList({"DIALOG\tAmbrovel\t0\tFile was saved as Jane Smith.qef"})) << bOut.toStdString();
    const QByteArray bSaved = ReadAll(Backup());
    ASSERT_TRUE(bSaved.contains("Bo 1 typed on the c")) << bSaved.constData();

    const QString typed = TypeOn(*a);
    ASSERT_TRUE(typed.contains("TYPED\n")) << typed.toStdString();
    EXPECT_EQ(DialogsOf(typed), QStringList());
    EXPECT_TRUE(ReadAll(Backup()) == bSaved) << "A's copy was written over B's save";

    a->write("\n");
    const QString aOut = SharedFolderComputers::Finish(*a);
    EXPECT_EQ(DialogsOf(aOut), QStringList({"DIALOG\tProposal Changed on Another Computer\t4\tJane Smith.qef was "
                                            "changed on another computer since you opened it. Replace it with yours?",
                                            "DIALOG\tAmbrovel\t0\tFile not saved."}))
        << aOut.toStdString();
    EXPECT_TRUE(aOut.contains("SAVED 0\n")) << aOut.toStdString();
    EXPECT_TRUE(ReadAll(Backup()) == bSaved) << "A's save replaced B's";
}

// While B holds the copy's lock (it is writing it), A's copy waits and is
// left out; the file stays as A read it, so A's own save then asks nothing.
TEST_F(BackupCopyOnViewTest, TheCopyIsNotWrittenWhileAnotherComputerHoldsTheLock)
{
    const QByteArray seed = ReadAll(Backup());
    auto a = ViewOnA({});
    auto holder = computers.Start(2, {"hold-lock", "Backup/Jane Smith"}, "computer-b");
    ASSERT_TRUE(ReadUntil(*holder, "LOCKED\n").contains("LOCKED\n"));
    ASSERT_TRUE(ReadAll(Proposal("Backup/.Jane Smith.qef.lock")).contains("\ncomputer-b\n"));
    const QString typed = TypeOn(*a);
    ASSERT_TRUE(typed.contains("TYPED\n")) << typed.toStdString();
    EXPECT_EQ(DialogsOf(typed), QStringList());
    EXPECT_TRUE(ReadAll(Backup()) == seed) << "A's copy was written while B held the lock";
    holder->write("\n");
    ASSERT_TRUE(SharedFolderComputers::Finish(*holder).contains("DONE\n"));

    a->write("\n");
    const QString aOut = SharedFolderComputers::Finish(*a);
    EXPECT_EQ(DialogsOf(aOut), QStringList({"DIALOG\tAmbrovel\t0\tFile was saved as Jane Smith.qef"}))
        << aOut.toStdString();
    EXPECT_TRUE(ReadAll(Backup()).contains("Ann 1 typed on the copy"));
}

// A save of this computer killed while it held the proposal's lock leaves the
// lock file: the next open here reads the proposal at once (its holder's
// process is gone), as a save would take the lock at once. A fresh lock of
// another computer, whose processes cannot be seen from here, holds the open.
TEST_F(SharedFolderProcessTest, ALockLeftByAKilledWriterHereDoesNotHoldAnOpen)
{
    auto seed = computers.Start(1, {"save", "Jane Smith", "1", "seed"});
    ASSERT_TRUE(SharedFolderComputers::Finish(*seed).contains("DONE\n"));
    const QString lockPath = Proposal(".Jane Smith.qef.lock");

    auto writer = computers.Start(1, {"hold-lock", "Jane Smith"});
    ASSERT_TRUE(ReadUntil(*writer, "LOCKED\n").contains("LOCKED\n"));
    const qint64 writerPid = writer->processId();
    writer->kill();
    ASSERT_TRUE(writer->waitForFinished(-1));
    QFile left(lockPath);
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = left.readAll().split('\n');
    left.close();
    ASSERT_GE(lines.size(), 3);
    ASSERT_EQ(lines[0], QByteArray::number(writerPid));

    auto reader = computers.Start(2, {"try-open", "Jane Smith"});
    const QString read = SharedFolderComputers::Finish(*reader);
    ASSERT_TRUE(read.contains("DONE\n")) << read.toStdString();
    EXPECT_TRUE(read.contains("REFUSED 0\n")) << read.toStdString();
    EXPECT_FALSE(read.contains("DIALOG\t")) << read.toStdString();
    EXPECT_TRUE(read.contains("AREA3 seed 1\n")) << read.toStdString();

    // The same lock as another computer holding it now would write it.
    ASSERT_TRUE(left.open(QIODevice::WriteOnly | QIODevice::Truncate));
    left.write(lines[0] + '\n' + lines[1] + "\nanother-computer\n");
    left.close();
    auto blocked = computers.Start(2, {"try-open", "Jane Smith"});
    const QString refused = SharedFolderComputers::Finish(*blocked);
    ASSERT_TRUE(refused.contains("DONE\n")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("REFUSED 1\n")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("DIALOG\tProgram Error\t")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("Jane Smith.qef is in use on another computer. Please try again.")) << refused.toStdString();
}

}  // namespace

namespace {

// A proposal's two files as they are on disk.
struct Pair {
    QByteArray proposal;
    QByteArray layout;
    bool operator==(const Pair&) const = default;
};

Pair PairIn(const QString& folder, const QString& base)
{
    return {ReadAll(folder + u'/' + base + ".qef"), ReadAll(folder + u'/' + base + ".qpf")};
}

void PutPair(const QString& folder, const QString& base, const Pair& pair)
{
    for (const auto& [ext, bytes] : {std::pair{".qef", pair.proposal}, std::pair{".qpf", pair.layout}})
        testing_support::WriteAll(folder + u'/' + base + ext, bytes);
}

// The hidden files of `folder`, one string.
std::string HiddenFiles(const QString& folder)
{
    return QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System).join(u' ').toStdString();
}

void RemoveHiddenFiles(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder + u'/' + name);
}

// Runs a save that is killed just before its write step `step`.
void RunKilledSave(SharedFolderComputers& computers, const QString& folder, int step)
{
    auto killed = computers.Start(1, {"save-killed", folder, "Jane Smith", "new", "2", QString::number(step)});
    ASSERT_TRUE(killed->waitForFinished(-1));
    const QString out = QString::fromUtf8(killed->readAllStandardOutput());
    EXPECT_EQ(killed->exitStatus(), QProcess::CrashExit) << out.toStdString();
}

}  // namespace

// A save killed just before any one of its write steps: the next start (with
// the pieces the kill left an hour old, so that the sweep would take them),
// or the next open of that proposal in a folder the start does not sweep,
// finds the old pair or the new one whole, never one file of each, and
// nothing the save made is left behind. The save writes the layout file
// first; a kill between its rename and the proposal file's left a mixed pair
// for good, and the sweep then removed the kept old layout file.
TEST_F(SharedFolderProcessTest, ASaveKilledAtAnyStepLeavesAWholePairAfterAStartAndAfterAnOpen)
{
    auto seed = computers.Start(1, {"save", "Jane Smith", "1", "seed"});
    ASSERT_TRUE(SharedFolderComputers::Finish(*seed).contains("DONE\n"));
    const QString proposals = computers.ProposalsFolder();
    const QString elsewhere = computers.Root() + "/Elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const Pair old = PairIn(proposals, "Jane Smith");
    const std::string hiddenBefore = HiddenFiles(proposals);

    // The whole save: how many write steps it has, and the pair it leaves.
    auto whole = computers.Start(1, {"save-killed", "-", "Jane Smith", "new", "2", "0"});
    const QString wholeOut = SharedFolderComputers::Finish(*whole);
    ASSERT_TRUE(wholeOut.contains("SAVED 1\n")) << wholeOut.toStdString();
    const int steps = Count(wholeOut, "STEPS");
    ASSERT_GE(steps, 12) << wholeOut.toStdString();
    const Pair saved = PairIn(proposals, "Jane Smith");
    ASSERT_NE(saved.proposal, old.proposal);
    ASSERT_NE(saved.layout, old.layout);

    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(testing::Message() << "killed before step " << step << " of " << steps);
        // Then a start, an hour later.
        PutPair(proposals, "Jane Smith", old);
        RemoveHiddenFiles(proposals);
        RunKilledSave(computers, "-", step);
        auto start = computers.Start(2, {"later", "7200", "start"});
        ASSERT_TRUE(SharedFolderComputers::Finish(*start).contains("DONE\n"));
        const Pair afterStart = PairIn(proposals, "Jane Smith");
        EXPECT_TRUE(afterStart == old || afterStart == saved);
        EXPECT_EQ(HiddenFiles(proposals), hiddenBefore);

        // Then an open, in a folder of the user's.
        PutPair(elsewhere, "Jane Smith", old);
        RemoveHiddenFiles(elsewhere);
        RunKilledSave(computers, elsewhere, step);
        auto open = computers.Start(2, {"later", "7200", "open-in", elsewhere, "Jane Smith"});
        const QString opened = SharedFolderComputers::Finish(*open);
        EXPECT_TRUE(opened.contains("ONE SAVE 1\n")) << opened.toStdString();
        EXPECT_FALSE(opened.contains("DIALOG")) << opened.toStdString();
        const Pair afterOpen = PairIn(elsewhere, "Jane Smith");
        EXPECT_TRUE(afterOpen == old || afterOpen == saved);
        EXPECT_EQ(HiddenFiles(elsewhere), "");
    }
}
