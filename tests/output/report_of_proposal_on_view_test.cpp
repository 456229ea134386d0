// The text report of the proposal on view goes under that proposal's own
// name: Export to Word and Save Proposal as Simple Text File never write over
// a text file opened with File > Open Text File, nor over the report of the
// proposal shown before a New or of another client's proposal. Every file of
// the proposals folder is compared before and after the command.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <functional>

#include "support/folder_files.h"
#include "support/list_items.h"
#include "support/main_window_fixture.h"
#include "support/user_input.h"
#include "platform/system.h"
#include "tools/frmFile.h"

namespace {

using testing_support::BytesOf;
using testing_support::ChangedFiles;
using testing_support::FileNames;
using testing_support::ClickRow;
using testing_support::FilesUnder;
using testing_support::FolderFiles;
using testing_support::ItemsOf;
using testing_support::OpenedMainWindowFixture;

const QByteArray kAnnLeesText = "Ann Lee: roses, no lilies. Thanks!\n";  // 35 bytes, as she keeps it

class ReportOfProposalOnViewTest : public OpenedMainWindowFixture {
protected:
    // Again for each row: the reset forgets the recorder.
    void BeforeOpening() override
    {
        vb::SetShellRecorderForTesting([this](const QString& t) { opened << t; });
    }
    void TearDown() override
    {
        vb::SetShellRecorderForTesting({});
        OpenedMainWindowFixture::TearDown();
    }

    QString Proposals() const { return ProgramFolder() + "Proposals/"; }
    static void Type(PageWindow& page, int area, const QString& text)
    {
        page.txt(area).SetFocus();
        QTest::keyClicks(page.txt(area).Widget(), text);
    }
    // A proposal typed and saved with File > Save, then File > New.
    void SaveProposal(const QString& client, const QString& item)
    {
        Type(Page1(), 2, client);
        Type(Page1(), 10, item);
        dialogs.Answer(vb::vbOK);  // "File was saved as ..."
        Main().mnuFileSaveEvent.DoClick();
        Main().mnuFileNew.DoClick();
    }
    // Picks `name` in the file browser that `command` shows, with the mouse.
    static void PickInBrowser(vb::Menu& command, const QString& name)
    {
        command.DoClick();
        frmFile& browser = vb::Instance<frmFile>();
        const int row = static_cast<int>(ItemsOf(browser.FileList1).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
        ClickRow(browser.FileList1, row);
        QTest::mouseClick(browser.cmdOpenOK.Widget(), Qt::LeftButton);
        ASSERT_FALSE(vb::InstanceExists<frmFile>());
    }
    // The proposals folder as `files` holds it, nothing else.
    void PutBack(const FolderFiles& files) const
    {
        ASSERT_TRUE(QDir(Proposals()).removeRecursively());
        MakeFolder("Proposals/Backup");
        for (const auto& [name, bytes] : files)
            WriteFile("Proposals/" + name, bytes);
    }

    QStringList opened;
};

TEST_F(ReportOfProposalOnViewTest, TheReportGoesUnderTheOwnNameOfTheProposalOnView)
{
    SaveProposal("Ann Lee", "Roses");
    SaveProposal("Bo Park", "Tulips");
    WriteFile("Proposals/Ann Lee.txt", kAnnLeesText);
    const FolderFiles start = FilesUnder(Proposals());
    ASSERT_EQ(start.count("Ann Lee.qef"), 1u);
    ASSERT_EQ(start.count("Bo Park.qef"), 1u);

    const QString noWord = "An error occurred in SaveAsWordDoc.";
    const QString saved = "File was saved as Bo Park.txt";
    const QString noName = "Please enter the client's name in the appropriate area and save again.";
    struct Case {
        const char* name;
        std::function<void()> before;  // what the user did before the command
        bool toWord;                   // Export to Word, else Save as Simple Text File
        FileNames changed;             // the files the command wrote
        QString client;                // whose report the written one is
        QString prompt;                // what the one box the command shows says
    };
    const auto openBoParkThenAnnLeesText = [this] {
        PickInBrowser(Main().mnuFileOpenEvent, "Bo Park.qef");
        PickInBrowser(Main().mnuFileOpenTextFile, "Ann Lee.txt");
        EXPECT_EQ(opened, QStringList{Proposals() + "Ann Lee.txt"});
    };
    const auto newAfterAnnLee = [this](const QString& client) {
        PickInBrowser(Main().mnuFileOpenEvent, "Ann Lee.qef");
        Main().mnuFileNew.DoClick();
        if (!client.isEmpty())
            Type(Page1(), 2, client);
        Type(Page1(), 10, "Lilies");
    };
    const Case cases[] = {
        {"Export to Word after Open Text File", openBoParkThenAnnLeesText, true, {"Bo Park.txt"}, "Bo Park", noWord},
        {"Save as Simple Text after Open Text File", openBoParkThenAnnLeesText, false, {"Bo Park.txt"}, "Bo Park",
         saved},
        {"Export to Word after New, no client", [&] { newAfterAnnLee(""); }, true, {}, "", noWord},
        {"Save as Simple Text after New, no client", [&] { newAfterAnnLee(""); }, false, {}, "", noName},
        {"Export to Word after New, a new client", [&] { newAfterAnnLee("Cy Ro"); }, true, {"Cy Ro.txt"}, "Cy Ro",
         noWord},
        {"Export to Word after New, a client with a proposal", [&] { newAfterAnnLee("Bo Park"); }, true, {}, "",
         noWord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutBack(start);
        opened.clear();
        c.before();
        const FolderFiles before = FilesUnder(Proposals());
        const qsizetype openedBefore = opened.size();
        dialogs.MarkAsked();
        dialogs.Answer(vb::vbOK);
        (c.toWord ? Main().mnuFileSaveToWord : Main().mnuFileSaveAsText).DoClick();
        const QStringList prompts = dialogs.NewPrompts();
        ASSERT_EQ(prompts.size(), 1) << prompts.join(" | ").toStdString();
        EXPECT_TRUE(prompts[0].contains(c.prompt)) << prompts[0].toStdString();
        EXPECT_EQ(prompts[0].contains("Error Number: 429"), c.toWord) << prompts[0].toStdString();
        const FolderFiles after = FilesUnder(Proposals());
        EXPECT_EQ(ChangedFiles(before, after), c.changed);
        EXPECT_EQ(BytesOf(after, "Ann Lee.txt").toStdString(), kAnnLeesText.toStdString());
        for (const std::string& report : c.changed) {
            const QByteArray bytes = BytesOf(after, QString::fromStdString(report));
            EXPECT_TRUE(bytes.startsWith("Blossom & Vine Events - Proposal for " + c.client.toLatin1() + "\r\n"));
            EXPECT_TRUE(bytes.contains("Client's Name:\t\t" + c.client.toLatin1() + "\r\n"));
        }
        // Save as Simple Text opens the report it wrote, and only that one.
        const QStringList openedByCommand = opened.mid(openedBefore);
        const bool opensReport = !c.toWord && !c.changed.empty();
        EXPECT_EQ(openedByCommand.join(" | ").toStdString(),
                  opensReport ? (Proposals() + QString::fromStdString(c.changed.front())).toStdString() : "");
        // The next row starts as the fixture starts: the program run anew.
        OpenAgain();
    }
}

}  // namespace
