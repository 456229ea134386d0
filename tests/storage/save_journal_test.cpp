// The journal of a save that replaces a proposal file and its layout file as
// a pair: settled after a save cut short so that the pair is wholly old or
// wholly new, and never a way to rename any other file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files.h"
#include "storage/save_journal.h"
#include "support/error_of.h"
#include "support/folder_fixture.h"

namespace {

using testing_support::ErrorOf;

class SaveJournalTest : public testing_support::FolderFixture {
protected:
    QString Proposal() const { return PathOf("Pat.qef"); }
    QString Layout() const { return PathOf("Pat.qpf"); }
    // A save cut short: its journal left behind, the old layout file kept
    // (unless `keptOld` is false: there was none), and the two files as the
    // save left them.
    void CutShortSave(bool keptOld, const QByteArray& proposalNow, const QByteArray& layoutNow)
    {
        QString kept;
        if (keptOld) {
            kept = vb::TemporaryPathFor(Layout());
            vb::WriteAllBytes(kept, "old layout");
        }
        {
            SaveJournal journal(Proposal(), Layout(), kept, "new proposal", layoutNow);
            journal.Keep();
        }
        vb::WriteAllBytes(Proposal(), proposalNow);
        vb::WriteAllBytes(Layout(), layoutNow);
    }
    QStringList Names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

TEST_F(SaveJournalTest, TheJournalIsAHiddenFileBesideTheProposal)
{
    EXPECT_EQ(SaveJournalPathFor("/srv/Proposals/Pat Sample.qef"), "/srv/Proposals/.Pat Sample.qef.save");
}

TEST_F(SaveJournalTest, TheJournalGoesWithTheSaveUnlessKept)
{
    {
        SaveJournal journal(Proposal(), Layout(), QString(), "new proposal", "new layout");
        EXPECT_TRUE(QFile::exists(SaveJournalPathFor(Proposal())));
    }
    EXPECT_FALSE(QFile::exists(SaveJournalPathFor(Proposal())));
    {
        SaveJournal journal(Proposal(), Layout(), QString(), "new proposal", "new layout");
        journal.Keep();
    }
    EXPECT_TRUE(QFile::exists(SaveJournalPathFor(Proposal())));
}

TEST_F(SaveJournalTest, ACutShortSaveIsSettledWhollyOldOrWhollyNew)
{
    const struct {
        const char* what;
        bool keptOld;
        QByteArray proposalNow;
        QStringList names;       // what the folder holds after
        QByteArray layoutAfter;  // "" when there is no layout file
    } cases[] = {
        {"stopped before the proposal's rename", true, "old proposal", {"Pat.qef", "Pat.qpf"}, "old layout"},
        {"stopped after the proposal's rename", true, "new proposal", {"Pat.qef", "Pat.qpf"}, "new layout"},
        {"a first layout file, proposal not renamed", false, "old proposal", {"Pat.qef"}, ""},
        {"a first layout file, proposal renamed", false, "new proposal", {"Pat.qef", "Pat.qpf"}, "new layout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : Names())
            QFile::remove(PathOf(name));
        CutShortSave(c.keptOld, c.proposalNow, "new layout");
        SettleCutShortSaveOf(Proposal());
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(ReadFile("Pat.qef"), c.proposalNow);
        EXPECT_EQ(ReadFile("Pat.qpf"), c.layoutAfter);
    }
}

TEST_F(SaveJournalTest, WithoutAJournalNothingIsTouched)
{
    WriteFile("Pat.qef", "proposal");
    WriteFile("Pat.qpf", "layout");
    WriteFile(QFileInfo(vb::TemporaryPathFor(Layout())).fileName(), "someone's write at work");
    const QStringList before = Names();
    SettleCutShortSaveOf(Proposal());
    EXPECT_EQ(ErrorOf([&] { SettleCutShortSave(Proposal()); }), 0);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(ReadFile("Pat.qpf"), "layout");
}

// A journal is read from a shared folder: one that names another file than
// the proposal's own layout file, or a kept file not of it, renames nothing.
TEST_F(SaveJournalTest, AJournalNamingOtherFilesRenamesNothing)
{
    WriteFile("Pat.qef", "proposal");
    WriteFile("Other.qpf", "other");
    WriteFile("Notes.txt", "notes");
    const QByteArray digest(64, 'a');
    for (const QByteArray& journal : {QByteArray("Other.qpf\n\n") + digest + "\n",
                                      QByteArray("/etc/Pat.qpf\n\n") + digest + "\n",
                                      QByteArray("Pat.qpf\nNotes.txt\n") + digest + "\n"}) {
        SCOPED_TRACE(journal.toStdString());
        WriteFile(".Pat.qef.save", journal);
        SettleCutShortSaveOf(Proposal());
        EXPECT_EQ(ReadFile("Other.qpf"), "other");
        EXPECT_EQ(ReadFile("Notes.txt"), "notes");
        EXPECT_EQ(ReadFile("Pat.qef"), "proposal");
    }
}

TEST_F(SaveJournalTest, TheSweepOfAFolderSettlesEveryCutShortSave)
{
    CutShortSave(true, "old proposal", "new layout");
    EXPECT_TRUE(SettleCutShortSavesIn(ProgramFolder(), vb::DirUnsorted(ProgramFolder(), QStringLiteral("*"), vb::vbHidden)).isEmpty());
    EXPECT_EQ(Names(), (QStringList{"Pat.qef", "Pat.qpf"}));
    EXPECT_EQ(ReadFile("Pat.qpf"), "old layout");
}

}  // namespace
