// The Help, Support and Feedback commands on the real main window: the
// version text and its file, the error log on the clipboard, the help pages
// and the maker's pages opened only where they exist.
#include <gtest/gtest.h>

#include <QFile>

#include "core/help_commands.h"
#include "support/main_window_fixture.h"
#include "platform/system.h"

namespace {

using testing_support::MainWindowFixture;

// A floating window standing in for the terms window or the calculator.
class FloatingWindow : public vb::Form {
public:
    // The name given to vb::Form is all that sets one instance apart from another here; the tests
    // below make one named frmFUT and one named frmCalc.
    explicit FloatingWindow(const QString& name) : vb::Form(name) {}
};

// Every target handed to the shell recorder is appended to `opened`, so each test can compare the
// exact pages and paths the commands asked to open, and in what order.
class HelpCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The recorder captures `this`, which is why TearDown puts it back to nullptr before the
        // fixture goes away.
        vb::SetShellRecorderForTesting([this](const QString& target) { opened << target; });
        // The version text checked below ends in "CN" followed by this name.
        gComputerName = QStringLiteral("FLORIST-PC");
        OpenMainWindow();
    }
    void TearDown() override
    {
        vb::SetShellRecorderForTesting(nullptr);
        // The failure switch is reset here as well, so a test that stops midway with it on cannot
        // make the next test's opens fail.
        vb::SetShellFailureForTesting(false);
        MainWindowFixture::TearDown();
    }
    // Holds one entry per open request, in order; cleared only by a test itself.
    QStringList opened;
};

TEST_F(HelpCommandsTest, VersionTextIsShownAndWrittenWhole)
{
    const QString expected = QStringLiteral(
        "Ambrovel\r\nVersion: 1.0.0\r\nComments: First release for Linux, December 2026\r\nCNFLORIST-PC");
    // The command runs twice but the file must then hold exactly one copy of the text, so a second
    // run replaces the file rather than adding to it.
    for (int run = 0; run < 2; ++run) {
        dialogs.Answer(vb::vbOK);
        Main().mnuHelpVersion.DoClick();
        EXPECT_EQ(dialogs.Asked().back().prompt, expected);
    }
    EXPECT_EQ(ReadFile(QStringLiteral("AVLVersion.txt")),
              QByteArray("Ambrovel\r\nVersion: 1.0.0\r\nComments: First release for Linux, December 2026\r\nCNFLORIST-PC"));
}

TEST_F(HelpCommandsTest, ErrorLogGoesToTheClipboardAndTheLogPageOpens)
{
    WriteFile(QStringLiteral("WebHost.txt"), "https://example.org/\r\n");
    const QString intro = QStringLiteral(
        "This process will copy the Error Log File to memory so that you can paste it in the\r\n"
        "the appropriate box on our website. Please make sure you are connected to the internet.");

    // Without a log: told so, the clipboard keeps what it had, the page still opens.
    vb::Clipboard::SetText(QStringLiteral("kept"));
    // One answer for the introductory message and one for the not-found message; Asked()[0] is a
    // prompt from before this command, so the intro sits at index 1.
    dialogs.Answer(vb::vbOK).Answer(vb::vbOK);
    Main().mnuSupportErrorLog.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 3u);
    EXPECT_EQ(dialogs.Asked()[1].prompt, intro);
    EXPECT_EQ(dialogs.Asked()[2].prompt, QStringLiteral("Log File not found."));
    EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("kept"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.org/ambrovel/error_log.htm")});

    // A read-only log is put on the clipboard whole.
    WriteFile(QStringLiteral("Error.log"), "3/10/2021 9:00:00 AM\r\nAn error occurred in SaveEventFile.\r\n");
    // With only owner-read permission, the log must still be read and copied.
    QFile::setPermissions(PathOf(QStringLiteral("Error.log")), QFileDevice::ReadOwner);
    dialogs.Answer(vb::vbOK);
    Main().mnuSupportErrorLog.DoClick();
    // Only the intro is added (3 to 4): no not-found message comes when the log exists.
    EXPECT_EQ(dialogs.Asked().size(), 4u);
    EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("3/10/2021 9:00:00 AM\r\nAn error occurred in SaveEventFile.\r\n"));
    // The log page opens again, whether or not a log was found.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(HelpCommandsTest, WebPagesOpenOnlyUnderAWebAddressFromTheSetting)
{
    // A null hostFile means no WebHost.txt at all; an empty `opened` means nothing is opened and a
    // message is expected. A missing trailing slash is supplied, a port is kept, and other
    // schemes, spaces and bare paths are refused.
    struct Case {
        const char* hostFile;
        const char* opened;  // "" = nothing opened
    } cases[] = {
        {nullptr, ""},
        {"", ""},
        {"https://example.org", "https://example.org/ambrovel/faq.htm"},
        {"http://shop.example.org:8080/\r\n", "http://shop.example.org:8080/ambrovel/faq.htm"},
        {"ftp://example.org", ""},
        {"javascript:alert(1)", ""},
        {"https://exa mple.org", ""},
        {"/etc/passwd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostFile ? c.hostFile : "(no file)");
        // Removed first so a file left by the previous case does not count as present when
        // hostFile is null.
        QFile::remove(PathOf(QStringLiteral("WebHost.txt")));
        if (c.hostFile)
            WriteFile(QStringLiteral("WebHost.txt"), c.hostFile);
        opened.clear();
        // After this, Asked() holds only this case's prompts, which the size check of 1 relies on.
        vb::DialogResponder::Clear();
        // An answer is queued only when the refusal message is expected.
        if (!*c.opened)
            dialogs.Answer(vb::vbOK);
        Main().mnuHelpFAQ.DoClick();
        // Joining with '|' turns two opens into one string that cannot equal a single address.
        EXPECT_EQ(opened.join(u'|'), QString::fromUtf8(c.opened));
        // A page that cannot be opened is named in a message.
        if (!*c.opened) {
            ASSERT_EQ(dialogs.Asked().size(), 1u);
            EXPECT_EQ(dialogs.Asked()[0].prompt,
                      QStringLiteral("Could not open faq.htm\r\nNo web host is set for the maker's pages."));
        } else {
            EXPECT_TRUE(dialogs.Asked().empty());
        }
    }
}

TEST_F(HelpCommandsTest, EachMakerPageHasItsAddress)
{
    WriteFile(QStringLiteral("WebHost.txt"), "https://example.org");
    Main().mnuFeedbackReportBug.DoClick();
    Main().mnuFeedbackSuggestions.DoClick();
    dialogs.Answer(vb::vbOK);
    // Bug report and suggestions open with no message, while updates first shows the current
    // version, hence the single answer queued.
    Main().mnuSupportUpdates.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("Ambrovel\r\nCurrent Version: 1.0.0"));
    EXPECT_EQ(opened, (QStringList{QStringLiteral("https://example.org/ambrovel/bug_report.htm"),
                                   QStringLiteral("https://example.org/ambrovel/product_suggestions.htm"),
                                   QStringLiteral("https://example.org/ambrovel/updates.htm")}));
}

TEST_F(HelpCommandsTest, HelpPagesOpenWhenPresentWithTheFloatingWindowsMinimised)
{
    FloatingWindow terms(QStringLiteral("frmFUT"));
    FloatingWindow calc(QStringLiteral("frmCalc"));
    terms.Load();
    calc.Load();

    // No Help folder yet: nothing to open, a message names the page and the
    // floating windows stay where they were.
    dialogs.Answer(vb::vbOK);
    Main().mnuHelpContents.DoClick();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(dialogs.Asked().back().prompt,
              QStringLiteral("Could not open ") + ProgramFolder() + QStringLiteral("Help/index.htm\r\nThe help page is missing."));
    // A page that is missing leaves both floating windows as they were.
    EXPECT_EQ(terms.WindowState(), vb::vbNormal);
    EXPECT_EQ(calc.WindowState(), vb::vbNormal);

    WriteFile(QStringLiteral("Help/index.htm"), "<html></html>");
    WriteFile(QStringLiteral("Help/tutorial.htm"), "<html></html>");
    Main().mnuHelpContents.DoClick();
    Main().mnuHelpTutorial.DoClick();
    EXPECT_EQ(opened, (QStringList{ProgramFolder() + QStringLiteral("Help/index.htm"),
                                   ProgramFolder() + QStringLiteral("Help/tutorial.htm")}));
    // Once a help page opens, both floating windows are minimised.
    EXPECT_EQ(terms.WindowState(), vb::vbMinimized);
    EXPECT_EQ(calc.WindowState(), vb::vbMinimized);

    // A page that no program here opens (no browser): named in a message, and
    // the floating windows come back.
    calc.SetWindowState(vb::vbNormal);
    terms.SetWindowState(vb::vbNormal);
    // Switched off right after the click so the FAQ open further down succeeds.
    vb::SetShellFailureForTesting(true);
    dialogs.Answer(vb::vbOK);
    Main().mnuHelpTutorial.DoClick();
    vb::SetShellFailureForTesting(false);
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("Could not open ") + ProgramFolder()
                  + QStringLiteral("Help/tutorial.htm\r\nNo program on this computer is set up to open it."));
    EXPECT_EQ(terms.WindowState(), vb::vbNormal);
    EXPECT_EQ(calc.WindowState(), vb::vbNormal);

    // The web pages minimise only the terms window.
    WriteFile(QStringLiteral("WebHost.txt"), "https://example.org");
    // Reset again so the checks show the FAQ's own effect: the terms window minimised, the
    // calculator untouched.
    calc.SetWindowState(vb::vbNormal);
    terms.SetWindowState(vb::vbNormal);
    Main().mnuHelpFAQ.DoClick();
    EXPECT_EQ(terms.WindowState(), vb::vbMinimized);
    EXPECT_EQ(calc.WindowState(), vb::vbNormal);
    terms.Unload();
    calc.Unload();
}

TEST_F(HelpCommandsTest, FixedMessages)
{
    // One answer each for About, free support and the next version; index 0 of Asked() is an
    // earlier prompt.
    dialogs.Answer(vb::vbOK).Answer(vb::vbOK).Answer(vb::vbOK);
    Main().mnuHelpAbout.DoClick();
    Main().mnuSupportFree.DoClick();
    Main().mnuHelpNextVersion.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 4u);
    EXPECT_TRUE(dialogs.Asked()[1].prompt.startsWith(QStringLiteral("Ambrovel Version 1.0.0\r\n")));
    // Two line breaks, so the About text has exactly three lines.
    EXPECT_EQ(dialogs.Asked()[1].prompt.count(QStringLiteral("\r\n")), 2);
    EXPECT_TRUE(dialogs.Asked()[2].prompt.startsWith(
        QStringLiteral("Please call us for free technical support (first 90 days only) at ")));
    EXPECT_TRUE(dialogs.Asked()[2].prompt.contains(
        QStringLiteral("\r\nMonday through Friday - 9:00AM to 5:00PM EST or email us at ")));
    // Indexes 1 to 3 are the three messages of this test, each with the program's title and only
    // an OK button.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(dialogs.Asked()[i].title, QStringLiteral("Ambrovel"));
        EXPECT_EQ(dialogs.Asked()[i].buttons, vb::vbOKOnly);
    }
}

}  // namespace
