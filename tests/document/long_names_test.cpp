// Proposal names near the 255-byte limit of a file name, counted in UTF-8
// bytes as the file system stores them: a name the program accepts is saved
// in every way (Save As, a layout change, where the folder has no hard links,
// a save of the text alone, the backup copy), and a longer one is refused as
// too long before any file is written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <utime.h>

#include "document/new_proposal.h"
#include "document/proposal_open.h"
#include "document/proposal_save.h"
#include "document/property_file.h"
#include "platform/background_writes.h"
#include "platform/file_swap.h"
#include "document/page1_edits.h"
#include "support/ended_process_lock.h"
#include "support/main_window_fixture.h"
#include "support/file_bytes.h"

namespace {

using testing_support::OpenedMainWindowFixture;
using testing_support::MakePage1RowBold;
using testing_support::TypeOnPage1;

const QString kTooLong = QStringLiteral("Action Cancelled. File Name is too long.\r\nPlease enter a shorter name.");

// A base name whose file name (".qef" added) has exactly `bytes` bytes:
// `unit` repeated, then ASCII letters for the bytes a whole unit would pass.
QString NameOfBytes(const QString& unit, int bytes)
{
    QString base;
    while ((base + unit).toUtf8().size() + 4 <= bytes) base += unit;
    while (base.toUtf8().size() + 4 < bytes) base += u'x';
    return base;
}

// Every file of the folder, hidden ones included, with its bytes.
QMap<QString, QByteArray> FilesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        files[name] = testing_support::ReadAll(folder + name);
    }
    return files;
}

QStringList HiddenFilesOf(const QString& folder)
{
    QStringList hidden;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(u'.')) hidden << name;
    return hidden;
}

class LongNamesTest : public OpenedMainWindowFixture {
protected:
    void TearDown() override
    {
        vb::SetNoHardLinksForTesting(false);
        OpenedMainWindowFixture::TearDown();
    }



    void NewProposal()
    {
        StartNewFile();
        TypeOnPage1(2, QStringLiteral("Pat Sample"));
        TypeOnPage1(10, QStringLiteral("Centerpieces"));
        MakePage1RowBold(10);
    }

    // Saves with the one closing message expected.
    void ExpectSaved(const QString& file)
    {
        vb::DialogResponder::Clear();
        dialogs.Answer(vb::vbOK);
        EXPECT_TRUE(SaveEventFile());
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].prompt, "File was saved as " + file);
    }
};

struct Alphabet {
    const char* what;
    QString unit;
};

struct Length {
    int bytes;  // of the file name, ".qef" included
    bool saved;
};

TEST_F(LongNamesTest, NamesUpToTheLimitSaveInEveryWayAndLongerOnesAreRefusedFirst)
{
    const Alphabet alphabets[] = {
        {"ASCII", QStringLiteral("n")},
        {"accented", QStringLiteral("é")},
        {"CJK", QStringLiteral("名")},
        {"emoji", QStringLiteral("\U0001F389")},
    };
    // The longest hidden name made beside a proposal is the guard of a
    // take-over of its lock's take-over guard, ".<name>.lock.rmlock.rmlock":
    // 20 bytes more.
    const Length lengths[] = {
        {230, true}, {235, true}, {236, false}, {237, false}, {240, false}, {241, false}, {242, false},
        {245, false}, {247, false}, {248, false}, {251, false}, {255, false},
    };
    const QString folder = gProposalsFolder;
    for (const Alphabet& alphabet : alphabets) {
        for (const Length& length : lengths) {
            const QString base = NameOfBytes(alphabet.unit, length.bytes);
            const QString file = base + QStringLiteral(".qef");
            SCOPED_TRACE(std::string(alphabet.what) + " " + std::to_string(length.bytes));
            ASSERT_EQ(file.toUtf8().size(), length.bytes);

            // Save As.
            NewProposal();
            const auto before = FilesOf(folder);
            vb::DialogResponder::Clear();
            dialogs.AnswerInput(base).Answer(vb::vbOK);
            SaveEventFileAs();
            ASSERT_EQ(dialogs.Asked().size(), 2u);
            if (!length.saved) {
                EXPECT_EQ(dialogs.Asked()[1].prompt, kTooLong);
                EXPECT_EQ(FilesOf(folder), before);
                EXPECT_NE(gProposalBaseName, base);

                // Save of a proposal given that client's name, and its backup copy.
                NewProposal();
                NameNewProposal(base);
                vb::DialogResponder::Clear();
                dialogs.Answer(vb::vbOK);
                EXPECT_FALSE(SaveEventFile());
                ASSERT_EQ(dialogs.Asked().size(), 1u);
                EXPECT_EQ(dialogs.Asked()[0].prompt, kTooLong);
                vb::DialogResponder::Clear();
                dialogs.Answer(vb::vbOK);
                BackupThisFile();
                vb::FinishBackgroundWrites();
                ASSERT_EQ(dialogs.Asked().size(), 1u);
                EXPECT_EQ(dialogs.Asked()[0].prompt, kTooLong);
                EXPECT_EQ(FilesOf(folder), before);
                EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Backup/") + file));
                continue;
            }
            EXPECT_EQ(dialogs.Asked()[1].prompt, "File was saved as " + file);
            EXPECT_TRUE(QFileInfo::exists(folder + file));
            const QByteArray firstLayout = FilesOf(folder).value(base + QStringLiteral(".qpf"));
            EXPECT_FALSE(firstLayout.isEmpty());

            // A layout change where the old layout file must be copied to be kept ...
            vb::SetNoHardLinksForTesting(true);
            MakePage1RowBold(11);
            ExpectSaved(file);
            vb::SetNoHardLinksForTesting(false);
            const QByteArray secondLayout = FilesOf(folder).value(base + QStringLiteral(".qpf"));
            EXPECT_NE(secondLayout, firstLayout);
            // ... and where it is linked; then the text alone.
            MakePage1RowBold(12);
            ExpectSaved(file);
            EXPECT_NE(FilesOf(folder).value(base + QStringLiteral(".qpf")), secondLayout);
            TypeOnPage1(10, QStringLiteral("Centerpieces and candles"));
            ExpectSaved(file);
            EXPECT_TRUE(FilesOf(folder).value(file).contains("Centerpieces and candles"));

            // The backup copy.
            vb::DialogResponder::Clear();
            BackupThisFile();
            vb::FinishBackgroundWrites();
            EXPECT_TRUE(dialogs.Asked().empty());
            EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Backup/") + file));
            EXPECT_EQ(HiddenFilesOf(folder), QStringList());
            EXPECT_EQ(HiddenFilesOf(folder + QStringLiteral("Backup/")), QStringList());
        }
    }
}

// A writer killed while it took over a stale lock of the longest proposal
// name leaves the lock and the take-over's guard; the next start sweeps
// them (making the guard's own guard, 255 bytes long), and a save then takes
// the lock and saves.
TEST_F(LongNamesTest, AKillDuringATakeOverAtTheLongestNameIsSweptAndTheNextSaveSaves)
{
    const QString base = NameOfBytes(QStringLiteral("n"), 235);
    const QString file = base + QStringLiteral(".qef");
    const QString folder = gProposalsFolder;
    NewProposal();
    dialogs.AnswerInput(base).Answer(vb::vbOK);
    SaveEventFileAs();
    ASSERT_TRUE(QFileInfo::exists(folder + file));

    const QString lock = folder + QStringLiteral(".") + file + QStringLiteral(".lock");
    ASSERT_GT(testing_support::LeaveLockOfEndedProcess(lock), 0);
    ASSERT_GT(testing_support::LeaveLockOfEndedProcess(lock + QStringLiteral(".rmlock")), 0);
    // The guard was made before the kill, longer ago than a lock is held.
    const time_t minuteAgo = ::time(nullptr) - 60;
    const utimbuf times{minuteAgo, minuteAgo};
    ASSERT_EQ(::utime(QFile::encodeName(lock + QStringLiteral(".rmlock")).constData(), &times), 0);

    // The start.
    StartOver();
    OpenMainWindow(false);
    EXPECT_EQ(HiddenFilesOf(folder), QStringList());

    // A lock and guard left again, met by a save.
    ASSERT_GT(testing_support::LeaveLockOfEndedProcess(lock), 0);
    ASSERT_GT(testing_support::LeaveLockOfEndedProcess(lock + QStringLiteral(".rmlock")), 0);
    ASSERT_EQ(::utime(QFile::encodeName(lock + QStringLiteral(".rmlock")).constData(), &times), 0);
    vb::DialogResponder::Clear();
    OpenAsTheFileBrowserDoes(folder, file);
    MakePage1RowBold(11);
    ExpectSaved(file);
    EXPECT_EQ(HiddenFilesOf(folder), QStringList());
}

}  // namespace
