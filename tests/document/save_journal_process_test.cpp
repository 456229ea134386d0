// The journal a save leaves beside a proposal when it is cut short, as
// computers sharing a folder meet it (real processes of
// tests/tools_src/shared_folder_worker.cpp): a journal found in the shared
// folder is followed only for the proposal's own pair, a backup copy's save
// writes its proposal's layout and no layout of its own, an open that cannot settle a save
// cut short does not show the pair it left as whole, and a start leaves the
// journal of a save at work to it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <optional>
#include <string>

#include "support/shared_folder_computers.h"

namespace {

using testing_support::ReadAll;
using testing_support::SharedFolderComputers;
using testing_support::WriteAll;

// The files under the folders, hidden ones (locks, journals, kept copies)
// left out, with their bytes.
QMap<QString, QByteArray> VisibleFiles(const QStringList& folders)
{
    QMap<QString, QByteArray> files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, ReadAll(path));
        }
    }
    return files;
}

QStringList DialogsOf(const QString& out)
{
    QStringList dialogs;
    for (const QString& line : out.split(u'\n'))
        if (line.startsWith("DIALOG\t")) dialogs << line;
    return dialogs;
}

int Count(const QString& out, const QString& key)
{
    for (const QString& line : out.split(u'\n'))
        if (line.startsWith(key + u' ')) return line.mid(key.size() + 1).toInt();
    return -1;
}

// A proposal's two files as they are on disk (nullopt: no such file).
struct Pair {
    QByteArray proposal;
    std::optional<QByteArray> layout;
    bool operator==(const Pair&) const = default;
};

Pair PairIn(const QString& folder, const QString& base = "Jane Smith")
{
    const QString layout = folder + u'/' + base + ".qpf";
    return {ReadAll(folder + u'/' + base + ".qef"),
            QFile::exists(layout) ? std::optional<QByteArray>(ReadAll(layout)) : std::nullopt};
}

void PutPair(const QString& folder, const Pair& pair, const QString& base = "Jane Smith")
{
    WriteAll(folder + u'/' + base + ".qef", pair.proposal);
    if (pair.layout)
        WriteAll(folder + u'/' + base + ".qpf", *pair.layout);
    else
        QFile::remove(folder + u'/' + base + ".qpf");
}

std::string HiddenFiles(const QString& folder)
{
    return QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System).join(u' ').toStdString();
}

void RemoveHiddenFiles(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder + u'/' + name);
}

class SaveJournalProcessTest : public testing_support::SharedFolderTest {
protected:
    SaveJournalProcessTest() : SharedFolderTest(QStringLiteral("shared_folder_worker")) {}
    void SetUp() override
    {
        SharedFolderTest::SetUp();
        if (HasFatalFailure())
            return;
        Run(1, {"save", "Jane Smith", "1", "seed"});
    }
    QString Proposals() const { return computers.ProposalsFolder(); }
    QString Backup() const { return Proposals() + "/Backup"; }

    // Runs the worker as computer `n` to its end; all it printed.
    QString Run(int n, const QStringList& arguments)
    {
        auto process = computers.Start(n, arguments);
        const QString out = SharedFolderComputers::Finish(*process);
        EXPECT_TRUE(out.contains("DONE\n")) << arguments.join(u' ').toStdString() << "\n" << out.toStdString();
        return out;
    }
    // A save of `folder`'s proposal killed just before its write step `step`.
    void RunKilledSave(const QString& folder, int step)
    {
        RunKilled({"save-killed", folder, "Jane Smith", "new", "2", QString::number(step)});
    }
    // The proposal's pair and its copy's as given, nothing hidden beside them.
    void PutPairs(const Pair& proposal, const Pair& copy)
    {
        PutPair(Proposals(), proposal);
        PutPair(Backup(), copy);
        RemoveHiddenFiles(Proposals());
        RemoveHiddenFiles(Backup());
    }
    // Computer 1 running `arguments`, a command that kills itself.
    void RunKilled(const QStringList& arguments)
    {
        auto killed = computers.Start(1, arguments);
        ASSERT_TRUE(killed->waitForFinished(-1));
        EXPECT_EQ(killed->exitStatus(), QProcess::CrashExit) << killed->readAllStandardOutput().toStdString();
    }
};

const QByteArray kWrongDigest(64, 'a');
const QByteArray kOtherDigest(64, 'b');

struct CraftedJournal {
    const char* what;
    QByteArray text;  // "<root>" stands for the folder that holds everything
    bool reported;    // told to the user (a journal that no save could have written)
};

// Journals in the shared folder that no save of this proposal wrote, each
// met first by a start (in the proposals folder) and then by an open (in a
// folder of the user's, which the start does not sweep). Each names its
// files as a save's journal does, so that a reader that follows names
// outside the proposal's own pair shows here: no file outside the pair
// changes, the proposal keeps its layout, the journal goes, and one that
// no save could have written is told of, naming the journal.
TEST_F(SaveJournalProcessTest, AJournalThatDoesNotFitItsProposalChangesNoFile)
{
    const CraftedJournal journals[] = {
        {"an absolute path", "<root>/Elsewhere/Jane Smith.qpf\n\n" + kWrongDigest + '\n' + kOtherDigest + '\n', true},
        {"an absolute path and a kept file there",
         "<root>/Elsewhere/Jane Smith.qpf\n.Jane Smith.qpf.abcdef\n" + kWrongDigest + '\n' + kOtherDigest + '\n', true},
        {"the folder above", "../Jane Smith.qpf\n\n" + kWrongDigest + '\n' + kOtherDigest + '\n', true},
        {"the Backup folder", "Backup/Jane Smith.qpf\n\n" + kWrongDigest + '\n' + kOtherDigest + '\n', true},
        {"another proposal's layout", "Lee.qpf\n\n" + kWrongDigest + '\n' + kOtherDigest + '\n', true},
        {"another proposal's kept copy",
         "Jane Smith.qpf\n.Lee.qpf.abcdef\n" + kWrongDigest + '\n' + kOtherDigest + '\n', true},
        {"the proposal file itself", "Jane Smith.qef\n\n" + kWrongDigest + '\n' + kOtherDigest + '\n', true},
        // Well formed, naming the pair, but of another save: like a save killed
        // before it replaced anything, nothing to tell.
        {"a digest that does not match", "Jane Smith.qpf\n\n" + kWrongDigest + '\n' + kOtherDigest + '\n', false},
        {"cut short", "Jane Smith.qpf\n\n" + kWrongDigest, true},
        {"binary", QByteArray("\x00\x01\xff\xfe\n\x7f\x80\n\x00\n", 9) + QByteArray(300, '\xe9'), true},
        {"empty", "", true},
    };
    const QString root = computers.Root();
    const QString user = root + "/User/Proposals";
    Run(1, {"save", "Lee", "1", "lee"});
    const Pair seed = PairIn(Proposals());
    const Pair lee = PairIn(Proposals(), "Lee");
    ASSERT_TRUE(seed.layout && lee.layout);
    for (const QString& folder : {Proposals(), user}) {
        PutPair(folder, seed);
        PutPair(folder, lee, "Lee");
        // Files a journal followed blindly would reach.
        PutPair(folder + "/Backup", {seed.proposal, "frmP1.txt(12).FontBold=True\r\n"});
        WriteAll(folder + "/../Jane Smith.qpf", "frmP1.txt(13).FontBold=True\r\n");
        WriteAll(folder + "/.Lee.qpf.abcdef", "frmP1.txt(14).FontBold=True\r\n");
    }
    WriteAll(root + "/Elsewhere/Jane Smith.qpf", "frmP1.txt(15).FontBold=True\r\n");
    WriteAll(root + "/Elsewhere/.Jane Smith.qpf.abcdef", "frmP1.txt(16).FontBold=True\r\n");
    const QStringList watched{computers.Shared(), root + "/User", root + "/Elsewhere"};

    for (const CraftedJournal& c : journals) {
        for (const QString& folder : {Proposals(), user}) {
            const bool start = folder == Proposals();
            SCOPED_TRACE(testing::Message() << c.what << (start ? ", then a start" : ", then an open"));
            const QString journal = folder + "/.Jane Smith.qef.save";
            WriteAll(journal, QByteArray(c.text).replace("<root>", root.toUtf8()));
            const QMap<QString, QByteArray> before = VisibleFiles(watched);
            const QString out = start ? Run(2, {"start"}) : Run(2, {"open-in", user, "Jane Smith"});

            EXPECT_TRUE(VisibleFiles(watched) == before);
            EXPECT_EQ(PairIn(folder), seed);
            if (!start) {
                EXPECT_TRUE(out.contains("ONE SAVE 1\n")) << out.toStdString();
            }
            EXPECT_FALSE(QFile::exists(journal));
            const QStringList dialogs = DialogsOf(out);
            if (c.reported) {
                EXPECT_EQ(dialogs.size(), 1) << out.toStdString();
                EXPECT_TRUE(dialogs.value(0).startsWith("DIALOG\tSave Journal Not Followed\t0\tThe save journal "
                                                        + journal + " was not followed: "))
                    << out.toStdString();
            } else {
                EXPECT_EQ(dialogs, QStringList()) << out.toStdString();
            }
        }
    }
}

// A first save (nothing of its proposal in the folder yet), slow on the
// share: another computer starts while the save holds its lock, its journal
// written and its layout file not yet in place. That start leaves the
// journal to the save. The save is then killed once its new layout is in
// place and before its proposal file is: the next start settles it, and no
// layout file stays without its proposal.
TEST_F(SaveJournalProcessTest, AStartDuringAFirstSaveLeavesItsJournalAndTheNextSettlesItsKill)
{
    const QString journal = Proposal(".New Client.qef.save");
    auto saver = computers.Start(1, {"first-save-paused", "New Client", "first"});
    const QString paused = testing_support::ReadUntil(*saver, "PAUSED\n");
    ASSERT_TRUE(paused.contains("PAUSED\n")) << paused.toStdString();
    const QByteArray written = ReadAll(journal);
    ASSERT_FALSE(written.isEmpty());
    ASSERT_TRUE(QFile::exists(Proposal(".New Client.qef.lock")));
    ASSERT_FALSE(QFile::exists(Proposal("New Client.qef")));
    ASSERT_FALSE(QFile::exists(Proposal("New Client.qpf")));

    const QString started = Run(2, {"start"});
    EXPECT_EQ(DialogsOf(started), QStringList()) << started.toStdString();
    EXPECT_EQ(ReadAll(journal), written) << "the start removed the journal of a save at work";

    saver->write("\n");
    ASSERT_TRUE(saver->waitForFinished(-1));
    ASSERT_EQ(saver->exitStatus(), QProcess::CrashExit) << saver->readAllStandardOutput().toStdString();
    ASSERT_TRUE(QFile::exists(Proposal("New Client.qpf")));
    ASSERT_FALSE(QFile::exists(Proposal("New Client.qef")));

    const QString settled = Run(3, {"later", "7200", "start"});
    EXPECT_EQ(DialogsOf(settled), QStringList()) << settled.toStdString();
    EXPECT_FALSE(QFile::exists(Proposal("New Client.qpf"))) << "the new layout stayed without its proposal";
    EXPECT_FALSE(QFile::exists(Proposal("New Client.qef")));
    EXPECT_EQ(HiddenFiles(Proposals()), "");
}

// A backup copy on view is saved with a new text and layout, whole and then
// killed before each of its write steps; meanwhile another computer saves the
// proposal itself. The copy shares its proposal's layout: its whole save
// writes the proposal's layout file and no layout beside the copy. After a
// kill and that computer's save, the start leaves the proposal's files that
// computer's save; the copy is its old self or wholly the new text.
TEST_F(SaveJournalProcessTest, ABackupCopysSaveWritesItsProposalsLayoutAndAKillLeavesEachWhole)
{
    const Pair seed = PairIn(Proposals());
    const Pair oldCopy{seed.proposal, std::nullopt};
    PutPair(Backup(), oldCopy);

    const QString whole = Run(1, {"save-killed", Backup(), "Jane Smith", "new", "2", "0"});
    ASSERT_TRUE(whole.contains("SAVED 1\n")) << whole.toStdString();
    const int steps = Count(whole, "STEPS");
    EXPECT_EQ(PairIn(Proposals()).proposal, seed.proposal);
    EXPECT_NE(PairIn(Proposals()).layout, seed.layout) << "the copy's save wrote no layout for its proposal";
    const Pair savedCopy = PairIn(Backup());
    ASSERT_NE(savedCopy.proposal, seed.proposal);
    EXPECT_EQ(savedCopy.layout, std::nullopt) << "the copy's save wrote a layout beside it";
    EXPECT_TRUE(Run(2, {"open-in", Backup(), "Jane Smith"}).contains("ONE SAVE 1\n"));

    ASSERT_GE(steps, 8) << whole.toStdString();
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(testing::Message() << "killed before step " << step << " of " << steps);
        PutPairs(seed, oldCopy);
        RunKilledSave(Backup(), step);
        Run(2, {"save", "Jane Smith", "3", "Bo"});
        const Pair bos = PairIn(Proposals());
        ASSERT_NE(bos, seed);

        const QString started = Run(3, {"later", "7200", "start"});
        EXPECT_EQ(DialogsOf(started), QStringList()) << started.toStdString();
        EXPECT_EQ(PairIn(Proposals()), bos);
        const Pair copy = PairIn(Backup());
        EXPECT_TRUE(copy == oldCopy || copy == savedCopy);
        EXPECT_EQ(HiddenFiles(Backup()), "");
        const QString opened = Run(2, {"open-in", Proposals(), "Jane Smith"});
        EXPECT_TRUE(opened.contains("ONE SAVE 1\n")) << opened.toStdString();
        EXPECT_EQ(PairIn(Proposals()), bos);
    }
}

// The automatic backup copy killed before each of its file calls, then a
// start and an open of the copy: the copy is old or new, no layout file is
// ever written or removed beside it (one left there by an earlier build
// stays unread), and the proposal's pair is as it was.
TEST_F(SaveJournalProcessTest, AnAutomaticCopyKilledAtEachFileCallLeavesTheCopyWhole)
{
    const Pair seed = PairIn(Proposals());
    const QByteArray leftLayout = "frmP1.txt(17).FontBold=True\r\n";
    const Pair oldCopy{seed.proposal, leftLayout};
    PutPair(Backup(), oldCopy);

    const QString whole = Run(1, {"copy-killed", "Jane Smith", "new", "0"});
    const int steps = Count(whole, "STEPS");
    const Pair newCopy = PairIn(Backup());
    ASSERT_NE(newCopy.proposal, seed.proposal) << whole.toStdString();
    EXPECT_EQ(newCopy.layout, leftLayout);
    EXPECT_EQ(PairIn(Proposals()), seed);

    ASSERT_GE(steps, 4) << whole.toStdString();
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(testing::Message() << "killed before step " << step << " of " << steps);
        PutPairs(seed, oldCopy);
        RunKilled({"copy-killed", "Jane Smith", "new", QString::number(step)});

        const QString started = Run(3, {"later", "7200", "start"});
        EXPECT_EQ(DialogsOf(started), QStringList()) << started.toStdString();
        const Pair copy = PairIn(Backup());
        EXPECT_TRUE(copy == oldCopy || copy == newCopy);
        EXPECT_EQ(HiddenFiles(Backup()), "");
        const QString opened = Run(2, {"open-in", Backup(), "Jane Smith"});
        EXPECT_TRUE(opened.contains("ONE SAVE 1\n")) << opened.toStdString();
        EXPECT_EQ(DialogsOf(opened), QStringList()) << opened.toStdString();
        EXPECT_EQ(PairIn(Proposals()), seed);
        EXPECT_EQ(PairIn(Backup()), copy);
    }
}

// A save killed between its two renames leaves the new layout beside the old
// proposal file. An open that cannot take the proposal's lock to settle it
// says so, naming the proposal, and shows no pair; the next open that can
// settle it finds the old pair whole.
class CutShortSaveOpenTest : public SaveJournalProcessTest {
protected:
    void SetUp() override
    {
        SaveJournalProcessTest::SetUp();
        old = PairIn(Proposals());
        const QString whole = Run(1, {"save-killed", "-", "Jane Smith", "new", "2", "0"});
        const Pair saved = PairIn(Proposals());
        ASSERT_NE(saved.layout, old.layout);
        mixed = {old.proposal, saved.layout};
        for (int step = 1; step <= Count(whole, "STEPS"); ++step) {
            if (KillLeavesMixed(step)) {
                mixedStep = step;
                return;
            }
        }
        FAIL() << "no kill left the new layout beside the old proposal file";
    }
    bool KillLeavesMixed(int step)
    {
        PutPair(Proposals(), old);
        RemoveHiddenFiles(Proposals());
        RunKilledSave("-", step);
        return PairIn(Proposals()) == mixed;
    }
    // The open that can settle it afterwards.
    void ExpectAnOpenSettlesIt()
    {
        const QString opened = Run(2, {"open-in", "-", "Jane Smith"});
        EXPECT_EQ(DialogsOf(opened), QStringList()) << opened.toStdString();
        EXPECT_TRUE(opened.contains("ONE SAVE 1\n")) << opened.toStdString();
        EXPECT_EQ(PairIn(Proposals()), old);
    }

    Pair old;
    Pair mixed;
    int mixedStep = 0;
};

TEST_F(CutShortSaveOpenTest, OnAReadOnlyShare)
{
    const QString problem = SharedFolderComputers::ReadOnlyShareProblem();
    if (!problem.isEmpty()) GTEST_SKIP() << problem.toStdString();
    auto reader = computers.StartOnReadOnlyShare(2, {"open-in", "-", "Jane Smith"});
    const QString out = SharedFolderComputers::Finish(*reader);
    ASSERT_TRUE(out.contains("DONE\n")) << out.toStdString();
    const QStringList dialogs = DialogsOf(out);
    ASSERT_EQ(dialogs.size(), 1) << out.toStdString();
    EXPECT_TRUE(dialogs[0].contains("A save of Jane Smith.qef was cut short and cannot be finished or undone from "
                                    "here: no lock file can be made in its folder"))
        << dialogs[0].toStdString();
    EXPECT_TRUE(out.contains("ONE SAVE 0\n")) << out.toStdString();
    EXPECT_EQ(PairIn(Proposals()), mixed);
    ExpectAnOpenSettlesIt();
}

// The lock file a kill left while it was being written is empty: it names
// no computer, and no lock can be taken beside it until it is older than a
// holder keeps one. A kill while another program took an old one over
// leaves its ".rmlock" beside it, which holds the take-over as long.
struct EmptyLockCase {
    const char* what;
    int lockAgeSeconds;
    bool takeOverLeft;
    const char* told;  // what the open's one message says
};

TEST_F(CutShortSaveOpenTest, BesideAnEmptyLockLeftByAKill)
{
    const EmptyLockCase cases[] = {
        {"a fresh empty lock", 0, false, "Jane Smith.qef is in use on another computer. Please try again."},
        {"an old empty lock being taken over", 60, true,
         "A save of Jane Smith.qef was cut short and cannot be finished or undone from here: "},
    };
    const QString lock = Proposals() + "/.Jane Smith.qef.lock";
    for (const EmptyLockCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(KillLeavesMixed(mixedStep));
        WriteAll(lock, "");
        {
            QFile file(lock);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.lockAgeSeconds),
                                         QFileDevice::FileModificationTime));
        }
        if (c.takeOverLeft) WriteAll(lock + ".rmlock", "");
        const QString out = Run(2, {"open-in", "-", "Jane Smith"});
        const QStringList dialogs = DialogsOf(out);
        EXPECT_EQ(dialogs.size(), 1) << out.toStdString();
        EXPECT_TRUE(dialogs.value(0).contains(QString::fromUtf8(c.told))) << out.toStdString();
        EXPECT_TRUE(out.contains("ONE SAVE 0\n")) << out.toStdString();
        EXPECT_EQ(PairIn(Proposals()), mixed);
        QFile::remove(lock);
        QFile::remove(lock + ".rmlock");
        ExpectAnOpenSettlesIt();
    }
}

}  // namespace
