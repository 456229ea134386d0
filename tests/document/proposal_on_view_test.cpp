// Everyday sequences of one user on one computer, each step checked file by
// file: every file of the proposals folder, of its backup folder and of a
// folder of past proposals, names and bytes, before and after. A save, a
// delete and an automatic copy act on the files of the proposal on view, in
// the folder it was opened from or last saved to, whatever other commands
// did since to the folder the file browser lists.
//
// To add a sequence, add a row to Sequences() below: a name and its steps,
// each a command as the user gives it (the steps namespace) with the files it
// changes and the boxes it shows. Each row runs as a case of its own.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <functional>
#include <map>
#include <vector>

#include "document/proposal_save.h"
#include "platform/background_writes.h"
#include "platform/file_lock.h"
#include "platform/system.h"
#include "support/browser_pick.h"
#include "support/typing_fixture.h"

namespace {

using testing_support::TypingFixture;

// What became of a file, or what a step makes of it.
enum class Becomes { Added, Changed, Removed };
struct FileChange {
    QString path;  // under the proposals folder
    Becomes what;
    // Text the file holds afterwards (Added or Changed); "" checks no text.
    QByteArray holds = {};
};

class ProposalOnViewTest;
using Action = std::function<void(ProposalOnViewTest&)>;

// One command and what it does to the files and on the screen.
struct Step {
    QString what;
    Action act;
    std::vector<FileChange> files;
    QStringList prompts;  // every box it shows, in order: a text each one holds
};

struct Sequence {
    QString name;
    std::vector<Step> steps;
};
void PrintTo(const Sequence& sequence, std::ostream* os) { *os << sequence.name.toStdString(); }

// A 1 x 1 picture, for the logo.
const QByteArray kLogoBmp = QByteArray::fromHex(
    "424d3a000000000000003600000028000000010000000100000001001800000000000400000000000000000000000000"
    "00000000000000ff00ff00");

class ProposalOnViewTest : public TypingFixture, public ::testing::WithParamInterface<Sequence> {
protected:
    void BeforeOpening() override { InstallStarterFiles(ProgramFolder()); }

public:
    using Files = std::map<QString, QByteArray>;
    // What the steps below use of the fixtures.
    using TypingFixture::Focus;
    using TypingFixture::Main;
    using TypingFixture::PathOf;
    using TypingFixture::WriteFile;
    using TypingFixture::Type;
    using TypingFixture::dialogs;

    // The files as the program leaves them, once the automatic copies it
    // started have landed.
    Files Snapshot() const
    {
        vb::FinishBackgroundWrites();
        Files files;
        const QString root = PathOf("Proposals/");
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            files[path.mid(root.size())] = file.readAll();
        }
        return files;
    }

    // Ann Lee in the proposals folder with her companion files, a backup
    // copy of her, an older Ann Lee in a folder of past proposals, and Bo
    // Park with his backup copy: each file's bytes its own.
    void WriteFolders()
    {
        // An event date, and the file's own label further on.
        const auto proposal = [](const char* label) {
            return QByteArray("June 14, 2025").leftJustified(200, ' ') + QByteArray(label).leftJustified(20430, ' ');
        };
        WriteFile("Proposals/Ann Lee.qef", proposal("proposal Ann Lee"));
        WriteFile("Proposals/Ann Lee.qpf", "");
        WriteFile("Proposals/Ann Lee.qxt", "Ann's footnotes");
        WriteFile("Proposals/Ann Lee.dep", "Ann Lee\r\nJun 01, 2025\t\t$ 100.00");
        WriteFile("Proposals/Backup/Ann Lee.qef", proposal("backup Ann Lee"));
        WriteFile("Proposals/Past/Ann Lee.qef", proposal("past Ann Lee"));
        WriteFile("Proposals/Past/Ann Lee.dep", "Ann Lee\r\nJun 01, 2019\t\t$ 50.00");
        WriteFile("Proposals/Bo Park.qef", proposal("proposal Bo Park"));
        WriteFile("Proposals/Backup/Bo Park.qef", proposal("backup Bo Park"));
        WriteFile("Pictures/logo.bmp", kLogoBmp);
    }

    // Runs `sequence` from the folders as WriteFolders leaves them.
    void Run(const Sequence& sequence)
    {
        QDir(PathOf("Proposals/Past")).removeRecursively();
        for (const QString& name : QDir(PathOf("Proposals/Backup")).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(PathOf("Proposals/Backup/") + name);
        for (const QString& name :
             QDir(PathOf("Proposals")).entryList({"Ann Lee.*", "Bo Park.*", "Dee Fox.*", "Jane Smith.*", "jane smith.*",
                                                  "JANE SMITH.*"},
                                                 QDir::Files))
            QFile::remove(PathOf("Proposals/") + name);
        WriteFolders();
        OpenAgain();
        // The preferences as the start read them, for the commands that write them.
        gPrefs = QString::fromLatin1(ReadFile("UserPreferences.txt")).split("\r\n");
        gPrefs.removeLast();
        gPrefLast = static_cast<int>(gPrefs.size()) - 1;
        vb::SetShellRecorderForTesting([](const QString&) {});
        for (const Step& step : sequence.steps) {
            SCOPED_TRACE(step.what.toStdString());
            const Files before = Snapshot();
            dialogs.MarkAsked();
            step.act(*this);
            if (HasFatalFailure()) return;  // the rest of the row builds on this step
            const QStringList shown = dialogs.NewPrompts();
            EXPECT_EQ(shown.size(), step.prompts.size()) << shown.join("|").toStdString();
            for (qsizetype i = 0; i < std::min(shown.size(), step.prompts.size()); ++i)
                EXPECT_TRUE(shown[i].contains(step.prompts[i])) << shown[i].toStdString();
            ExpectChanges(before, Snapshot(), step.files);
        }
        EXPECT_EQ(vb::DialogResponder::Pending(), 0u);
        vb::DialogResponder::Clear();
    }

    static void ExpectChanges(Files before, const Files& after, const std::vector<FileChange>& changes)
    {
        for (const FileChange& change : changes) {
            const std::string path = change.path.toStdString();
            const auto was = before.find(change.path);
            const auto is = after.find(change.path);
            if (change.what == Becomes::Removed) {
                EXPECT_NE(was, before.end()) << path << " was not there";
                EXPECT_EQ(is, after.end()) << path << " is still there";
            } else {
                EXPECT_EQ(was != before.end(), change.what == Becomes::Changed) << path;
                ASSERT_NE(is, after.end()) << path << " is not there";
                if (was != before.end()) {
                    EXPECT_NE(was->second, is->second) << path << " did not change";
                }
                EXPECT_TRUE(is->second.contains(change.holds)) << path << " lacks " << change.holds.toStdString();
                before[change.path] = is->second;
            }
            if (change.what == Becomes::Removed) before.erase(change.path);
        }
        // Every other file as it was, and nothing else.
        for (const auto& [path, bytes] : after) {
            const auto was = before.find(path);
            EXPECT_NE(was, before.end()) << path.toStdString() << " appeared";
            if (was != before.end()) {
                EXPECT_EQ(was->second, bytes) << path.toStdString() << " changed";
            }
        }
        for (const auto& [path, bytes] : before)
            EXPECT_TRUE(after.count(path)) << path.toStdString() << " is gone";
    }

    // The file browser, shown by `menu`, in `folder` of the program folder;
    // `name` picked and OK clicked.
    void PickInBrowser(vb::Menu& menu, const QString& folder, const QString& name)
    {
        testing_support::PickInBrowser(menu, PathOf(folder), name);
    }

    // A row's text typed with real keys on page 1 (area 3, the street).
    static void TypeStreet(const QString& text)
    {
        Focus(0, 3);
        Type(text);
    }
};

// The steps a sequence is made of.
namespace steps {

Step Open(const QString& folder, const QString& name)
{
    return {"open " + folder + name,
            [=](ProposalOnViewTest& t) { t.PickInBrowser(t.Main().mnuFileOpenEvent, "Proposals/" + folder, name); },
            {},
            {}};
}

Step TypeStreet(const QString& text)
{
    return {"type " + text, [=](ProposalOnViewTest&) { ProposalOnViewTest::TypeStreet(text); }, {}, {}};
}

// Options > Save Current Font Properties as Default: the preferences are
// written and read back (the preferences file is in the program folder).
Step SaveFontAsDefault()
{
    return {"save the font as default", [](ProposalOnViewTest& t) { t.Main().mnuOptSetDefaultFonts.DoClick(); }, {}, {}};
}

// Edit Control > Logo > Select Different Logo, a picture of another folder.
Step PickLogo()
{
    return {"pick a logo", [](ProposalOnViewTest& t) { t.PickInBrowser(t.Main().mnuEditLogoOpen, "Pictures/", "logo.bmp"); },
            {},
            {}};
}

// File > Save Proposal as Simple Text File: the report goes to the
// proposals folder.
Step TextReport(const QString& base)
{
    return {"the text report",
            [](ProposalOnViewTest& t) {
                t.dialogs.Answer(vb::vbOK);
                t.Main().mnuFileSaveAsText.DoClick();
            },
            {{base + ".txt", Becomes::Added, "Elm"}},
            {"File was saved as " + base + ".txt"}};
}

Step Save(const QString& name, std::vector<FileChange> files)
{
    return {"save",
            [](ProposalOnViewTest& t) {
                t.dialogs.Answer(vb::vbOK);
                t.Main().mnuFileSaveEvent.DoClick();
            },
            std::move(files),
            {"File was saved as " + name}};
}

Step Delete(std::vector<FileChange> files)
{
    return {"delete the displayed proposal",
            [](ProposalOnViewTest& t) {
                t.dialogs.Answer(vb::vbYes);
                t.Main().mnuFileDelete.DoClick();
            },
            std::move(files),
            {"Are you sure you want to delete this file?"}};
}

// File > New; `saveQuestion` answers "save the changes?" No when it is asked.
Step New(bool saveQuestion)
{
    return {"new",
            [=](ProposalOnViewTest& t) {
                if (saveQuestion) t.dialogs.Answer(vb::vbNo);
                t.Main().mnuFileNew.DoClick();
            },
            {},
            saveQuestion ? QStringList{"Some text has been changed. Do you want to save the changes?"} : QStringList{}};
}

// The client's name typed on page 1, then a row.
Step TypeClient(const QString& name)
{
    return {"type the client " + name,
            [=](ProposalOnViewTest&) {
                ProposalOnViewTest::Focus(0, 2);
                ProposalOnViewTest::Type(name);
                ProposalOnViewTest::TypeStreet("Elm");
            },
            {},
            {}};
}

Step EmptyBackupFolder(std::vector<FileChange> files)
{
    return {"empty the backup folder",
            [](ProposalOnViewTest& t) {
                t.dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
                t.Main().mnuOptEmptyBackup.DoClick();
            },
            std::move(files),
            {"Are you sure you want to delete all the Backup files?", "All files have been deleted from Backup"}};
}

// An open that fails: another computer's save holds the proposal's lock.
Step OpenHeldElsewhere(const QString& name)
{
    return {"open " + name + " while another computer saves it",
            [=](ProposalOnViewTest& t) {
                vb::FileLock other(t.PathOf("Proposals/" + name));
                ASSERT_TRUE(other.TryLock(0));
                t.dialogs.Answer(vb::vbOK);
                t.PickInBrowser(t.Main().mnuFileOpenEvent, "Proposals/", name);
                EXPECT_FALSE(gFileOpen);
            },
            {},
            {name + ":OpenEventFile.\r\nError Number: 70"}};
}

// Files that another computer, or an earlier day, left in the proposals
// folder: `written` (name, bytes) there, `removed` gone.
Step FilesLeft(const QString& what, const std::vector<std::pair<QString, QByteArray>>& written,
               const QStringList& removed)
{
    std::vector<FileChange> files;
    for (const auto& [name, bytes] : written) files.push_back({name, Becomes::Added, bytes});
    for (const QString& name : removed) files.push_back({name, Becomes::Removed});
    return {what,
            [=](ProposalOnViewTest& t) {
                for (const auto& [name, bytes] : written) t.WriteFile("Proposals/" + name, bytes);
                for (const QString& name : removed) QFile::remove(t.PathOf("Proposals/" + name));
            },
            files,
            {}};
}

// File > Save As, `name` typed, and the overwrite question answered `answer`.
Step SaveAsOver(const QString& name, int answer, std::vector<FileChange> files)
{
    return {"save as " + name + (answer == vb::vbYes ? ", Yes" : ", No"),
            [=](ProposalOnViewTest& t) {
                t.dialogs.AnswerInput(name).Answer(answer).Answer(vb::vbOK);
                t.Main().mnuFileSaveAs.DoClick();
            },
            std::move(files),
            {"Please input the File Name below.", "A file with the name " + name + " already exists. Overwrite?",
             answer == vb::vbYes ? "File was saved as " + name + ".qef" : "Action Cancelled. File not saved."}};
}

// File > Save As, a name no file has yet: the proposal is saved under it
// with its layout, and the footnotes of its former name go along. The status
// bar then names the folder it is in.
Step SaveAsNew(const QString& name, const QString& folder, std::vector<FileChange> files)
{
    return {"save as " + name,
            [=](ProposalOnViewTest& t) {
                t.dialogs.AnswerInput(name).Answer(vb::vbOK);
                t.Main().mnuFileSaveAs.DoClick();
                EXPECT_EQ(t.Main().lblDir.Caption(), "Current Folder = " + t.PathOf("Proposals/" + folder));
            },
            std::move(files),
            {"Please input the File Name below.", "File was saved as " + name + ".qef"}};
}

// File > Export Proposal to Word for Formatting, with no word processor on
// this computer: the report is written and read back, then the failure told.
Step ExportToWord(std::vector<FileChange> files)
{
    return {"export to Word",
            [](ProposalOnViewTest& t) {
                t.dialogs.Answer(vb::vbOK);
                t.Main().mnuFileSaveToWord.DoClick();
            },
            std::move(files),
            {"An error occurred in SaveAsWordDoc."}};
}

}  // namespace steps

// A proposal opened from another folder, a command that sends the browser's
// folder back to the proposals folder, then Save and Delete: both act on the
// files of the folder the proposal came from, never on Ann Lee's.
std::vector<Sequence> OpenedElsewhereSequences()
{
    struct Origin {
        QString folder;
        std::vector<FileChange> deleted;
    };
    const Origin origins[] = {
        {"Backup/", {{"Backup/Ann Lee.qef", Becomes::Removed}}},
        {"Past/", {{"Past/Ann Lee.qef", Becomes::Removed}, {"Past/Ann Lee.dep", Becomes::Removed}}},
    };
    std::vector<Sequence> sequences;
    for (const Origin& origin : origins) {
        for (const Step& moves : {steps::SaveFontAsDefault(), steps::PickLogo(), steps::TextReport("Ann Lee")}) {
            sequences.push_back({origin.folder + "Ann Lee, " + moves.what,
                                 {steps::Open(origin.folder, "Ann Lee.qef"), steps::TypeStreet("Elm"), moves,
                                  steps::Save("Ann Lee.qef", {{origin.folder + "Ann Lee.qef", Becomes::Changed, "Elm"}}),
                                  steps::Delete(origin.deleted)}});
        }
    }
    return sequences;
}

std::vector<Sequence> Sequences()
{
    std::vector<Sequence> all = OpenedElsewhereSequences();
    // A new proposal after a backup copy is saved among the proposals; its
    // automatic copy goes to the backup folder, and emptying that folder
    // leaves the saved proposal.
    all.push_back({"New after a backup copy",
                   {steps::Open("Backup/", "Ann Lee.qef"), steps::New(false), steps::TypeClient("Dee Fox"),
                    steps::Save("Dee Fox.qef", {{"Dee Fox.qef", Becomes::Added, "Dee Fox"}, {"Dee Fox.qpf", Becomes::Added}}),
                    // Dee Fox is no backup copy: there is nothing to put back.
                    {"restore from backup", [](ProposalOnViewTest&) { RestoreOriginalFromBackup(); }, {}, {}},
                    {"typing past the automatic copy",
                     [](ProposalOnViewTest&) { ProposalOnViewTest::TypeStreet(" Street and Oak Avenue"); },
                     {{"Backup/Dee Fox.qef", Becomes::Added, "Elm Street"}},
                     {}},
                    steps::New(true),
                    steps::EmptyBackupFolder({{"Backup/Ann Lee.qef", Becomes::Removed},
                                              {"Backup/Bo Park.qef", Becomes::Removed},
                                              {"Backup/Dee Fox.qef", Becomes::Removed}})}});
    // After an open that failed nothing is on view: typing on the blank page
    // past the automatic copy writes no file, and a save asks for a name.
    all.push_back({"a failed open, then typing",
                   {steps::Open("", "Ann Lee.qef"), steps::OpenHeldElsewhere("Bo Park.qef"),
                    {"21 keys", [](ProposalOnViewTest&) { ProposalOnViewTest::TypeStreet("Twenty one keys typed"); },
                     {}, {}},
                    {"save",
                     [](ProposalOnViewTest& t) {
                         EXPECT_EQ(gProposalFileName, "Bo Park.qef");  // the chosen name is kept
                         t.dialogs.Answer(vb::vbOK);
                         t.Main().mnuFileSaveEvent.DoClick();
                     },
                     {},
                     {"Please enter the client's name in the appropriate area and save again."}}}});
    // Save As of a backup copy under the name of a proposal with no backup
    // copy: a name given with Save As is a new proposal, saved among the
    // proposals where Bo Park's files are, never into Backup/. One question;
    // No leaves every file of Bo Park as it was, Yes writes them.
    all.push_back({"Save As of a backup copy over an existing name",
                   {steps::FilesLeft("Bo Park's layout and footnotes, no backup copy of him",
                                     {{"Bo Park.qpf", "Bo Park's layout"}, {"Bo Park.qxt", "Bo Park's footnotes"}},
                                     {"Backup/Bo Park.qef"}),
                    steps::Open("Backup/", "Ann Lee.qef"), steps::SaveAsOver("Bo Park", vb::vbNo, {}),
                    steps::SaveAsOver("Bo Park", vb::vbYes,
                                      {{"Bo Park.qef", Becomes::Changed, "June 14, 2025"},
                                       {"Bo Park.qpf", Becomes::Changed},
                                       {"Bo Park.qxt", Becomes::Changed, "Ann's footnotes"}})}});
    // Save As of a backup copy under a new name: the new proposal is saved
    // among the proposals, so emptying the backup folder leaves it, and its
    // automatic copy (typing past it, then No to "save the changes?") goes
    // to the backup folder, never over the saved proposal.
    all.push_back({"Save As of a backup copy, then the backup folder emptied and typing refused",
                   {steps::Open("Backup/", "Ann Lee.qef"),
                    steps::SaveAsNew("Dee Fox", "",
                                     {{"Dee Fox.qef", Becomes::Added, "June 14, 2025"},
                                      {"Dee Fox.qpf", Becomes::Added},
                                      {"Dee Fox.qxt", Becomes::Added, "Ann's footnotes"}}),
                    // Dee Fox is no backup copy: there is nothing to put back.
                    {"restore from backup", [](ProposalOnViewTest&) { RestoreOriginalFromBackup(); }, {}, {}},
                    steps::EmptyBackupFolder(
                        {{"Backup/Ann Lee.qef", Becomes::Removed}, {"Backup/Bo Park.qef", Becomes::Removed}}),
                    {"typing past the automatic copy",
                     [](ProposalOnViewTest&) { ProposalOnViewTest::TypeStreet(" Street and Oak Avenue"); },
                     {{"Backup/Dee Fox.qef", Becomes::Added}},
                     {}},
                    steps::New(true)}});
    // Export to Word of Ann Lee from another folder, beside Ann Lee of the
    // proposals folder and her report: that report is hers, never replaced;
    // the export's report is a temporary file, gone afterwards. Ann Lee of
    // the proposals folder writes her own.
    for (const char* folder : {"Past/", "Backup/", ""}) {
        const bool own = QString(folder).isEmpty();
        all.push_back({QString("Export to Word of Ann Lee of ") + (own ? "the proposals folder" : folder),
                       {steps::FilesLeft("Ann Lee's report", {{"Ann Lee.txt", "Ann's report"}}, {}),
                        steps::Open(folder, "Ann Lee.qef"),
                        steps::ExportToWord(own ? std::vector<FileChange>{{"Ann Lee.txt", Becomes::Changed}}
                                                : std::vector<FileChange>{})}});
    }
    // A first save of a name in another letter case than Jane Smith's, whose
    // layout is in yet another: nothing of Jane Smith's is touched.
    all.push_back({"a first save of a case variant",
                   {steps::FilesLeft("Jane Smith with her layout in another letter case",
                                     {{"Jane Smith.qef", "Jane Smith's proposal"},
                                      {"jane smith.qpf", "frmP1.txt(12).FontBold=True\r\n"}},
                                     {}),
                    steps::New(false), steps::TypeClient("JANE SMITH"),
                    steps::Save("JANE SMITH.qef",
                                {{"JANE SMITH.qef", Becomes::Added, "JANE SMITH"}, {"JANE SMITH.qpf", Becomes::Added}})}});
    return all;
}

TEST_P(ProposalOnViewTest, SavesDeletesAndCopiesTouchOnlyTheFilesOfTheProposalOnView) { Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Everyday, ProposalOnViewTest, ::testing::ValuesIn(Sequences()),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                             QString name;
                             for (const QChar c : info.param.name)
                                 if (c.isLetterOrNumber()) name += c;
                             return name.toStdString();
                         });

}  // namespace
