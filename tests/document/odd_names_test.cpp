// A proposal's hidden names in a shared folder taken by what is no plain file
// (a named pipe, a socket, a folder, a link to a pipe): a start, an open and
// a save each end, and the user is told of it by its name and what it is.
// And many save journals that fit no proposal make one short message that
// fits a small screen, the whole list going to "Error.log", each journal an
// entry of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "document/journal_report.h"
#include "document/new_proposal.h"
#include "document/page1_edits.h"
#include "document/proposal_open.h"
#include "document/proposal_save.h"
#include "document/property_file.h"
#include "storage/folder_sweep.h"
#include "support/main_window_fixture.h"
#include "support/odd_entries.h"

namespace {

using testing_support::kOddEntries;
using testing_support::MakeOddEntry;
using testing_support::MakePage1RowBold;
using testing_support::OddKind;
using testing_support::TypeOnPage1;

class OddNamesTest : public testing_support::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The boxes these cases meet are read from the record, not scripted one by one.
        vb::DialogResponder::SetUnexpectedHook([](const vb::AskedDialog&) {});
    }
    void TearDown() override
    {
        vb::DialogResponder::SetUnexpectedHook([](const vb::AskedDialog& d) {
            ADD_FAILURE() << "Unexpected dialog: title \"" << d.title.toStdString() << "\", prompt \""
                          << d.prompt.toStdString() << "\"";
        });
        MainWindowFixture::TearDown();
    }

    // Whether a box since `from` named `path` and told it is `kind`.
    bool Told(const QString& path, const QString& kind, size_t from) const
    {
        const auto& asked = dialogs.Asked();
        for (size_t i = from; i < asked.size(); ++i)
            if (asked[i].prompt.contains(path) && asked[i].prompt.contains(" is " + kind)) return true;
        return false;
    }
    QString AllTold(size_t from) const
    {
        QString all;
        for (size_t i = from; i < dialogs.Asked().size(); ++i) all += dialogs.Asked()[i].prompt + " | ";
        return all;
    }
};

// "Error.log" read as the entries it is made of: five lines each, every
// line ending in CRLF, the fifth empty. A piece that breaks the shape fails
// the case (as `fault`); the entries before it are returned.
struct LogEntry {
    QString when, where, number, description;
};
std::vector<LogEntry> EntriesOf(const QByteArray& log, QString* fault)
{
    std::vector<LogEntry> entries;
    const QString text = QString::fromLatin1(log);
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n"))) *fault = QStringLiteral("the log ends in mid-line");
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();  // after the last CRLF
    for (qsizetype i = 0; fault->isEmpty() && i < lines.size(); i += 5) {
        const QStringList entry = lines.mid(i, 5);
        const QString at = QStringLiteral("entry at line %1: ").arg(i + 1);
        if (entry.size() < 5) *fault = at + QStringLiteral("fewer than five lines");
        else if (entry.join(QString()).contains(u'\n') || entry.join(QString()).contains(u'\r'))
            *fault = at + QStringLiteral("a line break that is no CRLF");
        else if (!entry[1].startsWith(QStringLiteral("An error occurred in ")) || !entry[1].endsWith(u'.'))
            *fault = at + entry[1];
        else if (!entry[2].startsWith(QStringLiteral("Error Number: ")))
            *fault = at + entry[2];
        else if (!entry[3].startsWith(QStringLiteral("Error Description: ")))
            *fault = at + entry[3];
        else if (!entry[4].isEmpty())
            *fault = at + QStringLiteral("no empty fifth line: ") + entry[4];
        else
            entries.push_back({entry[0], entry[1].mid(21).chopped(1), entry[2].mid(14), entry[3].mid(19)});
    }
    return entries;
}

TEST_F(OddNamesTest, AStartAnOpenAndASaveEndWithTheReasonWhereAHiddenNameIsNoFile)
{
    OpenMainWindow();
    const QString folder = gProposalsFolder;
    // Pat Sample saved once, with a layout of its own.
    StartNewFile();
    TypeOnPage1(2, QStringLiteral("Pat Sample"));
    MakePage1RowBold(10);
    dialogs.AnswerInput(QStringLiteral("Pat Sample")).Answer(vb::vbOK);
    SaveEventFileAs();
    const QByteArray proposal = ReadFile(QStringLiteral("Proposals/Pat Sample.qef"));
    const QByteArray layout = ReadFile(QStringLiteral("Proposals/Pat Sample.qpf"));
    ASSERT_FALSE(proposal.isEmpty());
    ASSERT_FALSE(layout.isEmpty());

    struct Place {
        const char* name;
    };
    const Place places[] = {{".Pat Sample.qef.lock"}, {".Pat Sample.qef.save"}, {"Pat Sample.qpf"}};
    const auto clearPat = [&] {
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (!name.contains(QStringLiteral("Pat Sample"))) continue;
            QFile::remove(folder + name);
            QDir().rmdir(folder + name);
        }
        WriteFile(QStringLiteral("Proposals/Pat Sample.qef"), proposal);
        WriteFile(QStringLiteral("Proposals/Pat Sample.qpf"), layout);
    };
    const auto open = [&] { OpenAsTheFileBrowserDoes(folder, QStringLiteral("Pat Sample.qef")); };
    for (const auto& odd : kOddEntries) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(odd.described) + " at " + place.name);
            StartOver();
            clearPat();
            const QString oddPath = folder + place.name;
            QFile::remove(oddPath);
            ASSERT_TRUE(MakeOddEntry(oddPath, odd.kind));
            const QString told = odd.described;
            const bool folderThere = odd.kind == OddKind::Folder;
            const auto stillThere = [&] { return testing_support::EntryKindAt(oddPath) != 0; };

            // The start reads the folder's files only: it passes what is no
            // file by, and leaves it as it is.
            const mode_t kind = testing_support::EntryKindAt(oddPath);
            size_t from = dialogs.Asked().size();
            OpenMainWindow(false);
            EXPECT_EQ(AllTold(from), QString()) << AllTold(from).toStdString();
            EXPECT_EQ(testing_support::EntryKindAt(oddPath), kind);

            // The open of Pat Sample, when the start has not removed it.
            if (stillThere()) {
                from = dialogs.Asked().size();
                open();
                EXPECT_TRUE(Told(oddPath, told, from)) << AllTold(from).toStdString();
            }

            // A save of Pat Sample with a layout change, opened without it there.
            clearPat();
            open();
            QFile::remove(oddPath);
            ASSERT_TRUE(MakeOddEntry(oddPath, odd.kind));
            from = dialogs.Asked().size();
            MakePage1RowBold(11);
            const bool saved = SaveEventFile();
            const bool lockThere = QString(place.name).endsWith(".lock");
            EXPECT_TRUE(Told(oddPath, told, from) || (!lockThere && !folderThere)) << AllTold(from).toStdString();
            if (lockThere || folderThere) {
                EXPECT_FALSE(saved);
                EXPECT_EQ(ReadFile(QStringLiteral("Proposals/Pat Sample.qef")), proposal);
            } else {
                // A pipe or a socket at the journal's or the layout's name is
                // replaced by the save's own file; what a link leads to stays.
                EXPECT_TRUE(saved) << AllTold(from).toStdString();
                EXPECT_EQ(testing_support::EntryKindAt(folder + "Pat Sample.qpf"), mode_t(S_IFREG));
            }
            if (odd.kind == OddKind::LinkToPipe) {
                EXPECT_EQ(testing_support::EntryKindAt(oddPath + ".target"), mode_t(S_IFIFO));
            }
        }
    }
}

// Thousands of journals that fit no proposal, met by a start: one box that
// fits an 800 x 600 screen with its OK button on it, and every one of them
// named in "Error.log".
TEST_F(OddNamesTest, ManySetAsideJournalsMakeOneShortBoxAndAFullLog)
{
    const int journals = 2000;
    QDir().mkpath(PathOf("Proposals"));
    for (int i = 0; i < journals; ++i)
        WriteFile(QStringLiteral("Proposals/.Client %1 Wedding Reception.qef.save").arg(i), "not a save journal");
    gProposalsFolder = PathOf("Proposals/");
    QStringList setAside;
    RemoveStaleTemporaryFiles(&setAside);
    ASSERT_EQ(setAside.size(), journals);

    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // A message box takes its width from the screen's (its height it takes
    // from its text alone): on the offscreen platform's screen, 800 wide,
    // it is as wide as on an 800 x 600 screen.
    ASSERT_EQ(screen->geometry().width(), 800) << "the offscreen platform's screen";
    // The box as the user sees it: the real one, closed by its OK button once shown.
    QSize boxSize;
    QRect okButton;
    QString shown;
    vb::DialogResponder::Uninstall();
    std::function<void()> closeWhenShown;
    closeWhenShown = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            QTimer::singleShot(1, closeWhenShown);
            return;
        }
        boxSize = box->frameGeometry().size();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        shown = box->text();
        ok->click();
    };
    QTimer::singleShot(0, closeWhenShown);
    ReportSetAsideJournals(setAside);
    vb::DialogResponder::Install();

    EXPECT_LE(boxSize.width(), 800);
    EXPECT_LE(boxSize.height(), 600);
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(okButton)) << okButton.y();
    EXPECT_TRUE(shown.endsWith("And 1997 more, all of them listed in Error.log.")) << shown.toStdString();
    EXPECT_EQ(shown.count("was not followed"), 3);
    const QByteArray log = ReadFile(QStringLiteral("Error.log"));
    EXPECT_EQ(log.count("was not followed"), journals);
    QString fault;
    EXPECT_EQ(EntriesOf(log, &fault).size(), size_t(journals)) << fault.toStdString();
    for (int i : {0, 1, 999, 1999})
        EXPECT_TRUE(log.contains(QStringLiteral(".Client %1 Wedding Reception.qef.save").arg(i).toUtf8())) << i;
}

// Each save journal set aside by a start, an open or a save is an entry of
// its own in "Error.log" (after the entries already there, which stay as
// they were): a path/file access error in the procedure that met it, under
// the name that procedure reports its errors by.
TEST_F(OddNamesTest, EachSetAsideJournalIsAFiveLineEntryOfTheLog)
{
    const QByteArray earlier = "3/9/2021 4:12:30 PM\r\n"
                               "An error occurred in SaveEventFile.\r\n"
                               "Error Number: 76\r\n"
                               "Error Description: Path not found\r\n"
                               "\r\n";
    WriteFile(QStringLiteral("Error.log"), earlier);
    const QString folder = PathOf(QStringLiteral("Proposals/"));
    const auto removed = [](const QString& path) {
        return QStringLiteral("The save journal ") + path + QStringLiteral(" was not followed: ");
    };
    // The start: journals that fit no proposal, one whose name holds a line break.
    const QStringList names = {".Client 1 Wedding Reception.qef.save", ".Client 2 Gala.qef.save", ".Client\n3.qef.save"};
    for (const QString& name : names) WriteFile(QStringLiteral("Proposals/") + name, "not a save journal");
    OpenMainWindow(false);
    // Pat Sample saved once; then a journal that is none beside it, met by an
    // open and by a save.
    StartNewFile();
    TypeOnPage1(2, QStringLiteral("Pat Sample"));
    dialogs.AnswerInput(QStringLiteral("Pat Sample")).Answer(vb::vbOK);
    SaveEventFileAs();
    ASSERT_FALSE(ReadFile(QStringLiteral("Proposals/Pat Sample.qef")).isEmpty());
    const QString patJournal = folder + QStringLiteral(".Pat Sample.qef.save");
    WriteFile(QStringLiteral("Proposals/.Pat Sample.qef.save"), "not a save journal");
    OpenAsTheFileBrowserDoes(folder, QStringLiteral("Pat Sample.qef"));
    WriteFile(QStringLiteral("Proposals/.Pat Sample.qef.save"), "not a save journal");
    MakePage1RowBold(11);
    ASSERT_TRUE(SaveEventFile());

    const QByteArray log = ReadFile(QStringLiteral("Error.log"));
    ASSERT_TRUE(log.startsWith(earlier));
    QString fault;
    const std::vector<LogEntry> entries = EntriesOf(log, &fault);
    EXPECT_EQ(fault.toStdString(), "") << log.toStdString();
    ASSERT_EQ(entries.size(), 6u) << log.toStdString();
    struct Expected {
        QString where, journal;
    };
    // The start meets its journals in the folder's order: they are compared sorted.
    std::vector<Expected> expected = {
        {QStringLiteral("MDIForm_Load"), folder + QStringLiteral(".Client 1 Wedding Reception.qef.save")},
        {QStringLiteral("MDIForm_Load"), folder + QStringLiteral(".Client 2 Gala.qef.save")},
        {QStringLiteral("MDIForm_Load"), folder + QStringLiteral(".Client 3.qef.save")},
        {QStringLiteral("Pat Sample.qef:OpenEventFile"), patJournal},
        {QStringLiteral("SaveEventFile"), patJournal},
    };
    std::vector<LogEntry> made(entries.begin() + 1, entries.end());
    std::sort(made.begin(), made.begin() + 3,
              [](const LogEntry& a, const LogEntry& b) { return a.description < b.description; });
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].journal.toStdString());
        EXPECT_EQ(made[i].when, QStringLiteral("3/10/2021 9:00:00 AM"));
        EXPECT_EQ(made[i].where, expected[i].where);
        EXPECT_EQ(made[i].number, QStringLiteral("75"));
        EXPECT_TRUE(made[i].description.startsWith(removed(expected[i].journal))) << made[i].description.toStdString();
        EXPECT_TRUE(made[i].description.endsWith(QStringLiteral(". It was removed; no file was changed.")))
            << made[i].description.toStdString();
    }
}

// An open that fails is an entry of "Error.log" under the file's name: a
// name that holds a line break stays on the entry's second line, with a
// blank for the break.
TEST_F(OddNamesTest, AFailedOpenOfANameWithALineBreakIsAFiveLineEntry)
{
    OpenMainWindow();
    const QByteArray before = ReadFile(QStringLiteral("Error.log"));
    OpenAsTheFileBrowserDoes(gProposalsFolder, QStringLiteral("Ann\nLee\r.qef"));
    const QByteArray log = ReadFile(QStringLiteral("Error.log"));
    ASSERT_TRUE(log.startsWith(before));
    QString fault;
    const std::vector<LogEntry> entries = EntriesOf(log.mid(before.size()), &fault);
    EXPECT_EQ(fault.toStdString(), "") << log.toStdString();
    ASSERT_EQ(entries.size(), 1u) << log.toStdString();
    EXPECT_EQ(entries[0].where, QStringLiteral("Ann Lee .qef:OpenEventFile"));
    EXPECT_EQ(entries[0].number, QStringLiteral("53"));
    EXPECT_FALSE(gFileOpen);
}

}  // namespace
