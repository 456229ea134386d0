/*
 * Wires the Help, Support and Feedback menu items to commands that show messages, open local help
 * pages or web pages, write the version text and copy the error log to the clipboard. A web page
 * address is built from the first line of a host file in the program folder, with trailing slashes
 * cut, and the line is kept only when it passes IsWebAddress. With no valid host, each web command
 * reports that nothing was opened. A local help page comes from the Help subfolder of the program
 * folder and is checked for existence before it is opened.
 */
#include "core/help_commands.h"

#include "shared/core_state.h"
#include "shared/error_report.h"
#include "shared/desktop_open.h"
#include "shared/file_helpers.h"
#include "core/frmMain.h"
#include "core/program_version.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/system.h"

namespace {

// Both file names are appended directly to gProgramFolder, so that folder is expected to end with
// its separator.
const QString kWebHostFile = QStringLiteral("WebHost.txt");
const QString kVersionFile = QStringLiteral("AVLVersion.txt");

// Opens a page of the maker's site with the terms window out of the way.
void OpenMakerPageWithTermsDown(const QString& pageFile)
{
    // The address is empty when MakerWebHost found no host or rejected it; that is the only case
    // reported rather than opened.
    const QString address = MakerPageAddress(pageFile);
    if (address.isEmpty())
        SayNotOpened(pageFile, QStringLiteral("No web host is set for the maker's pages."));
    else
        OpenWithDesktop(address, {QStringLiteral("frmFUT")});
}

// Opens a help page of the program folder with the floating windows out of
// the way.
void OpenHelpWithFloatingWindowsDown(const QString& pageFile)
{
    // A help page is opened only after FileExists finds it; a missing page is reported with its
    // full path.
    const QString folder = gProgramFolder + QStringLiteral("Help/");
    if (!FileExists(folder, pageFile))
        SayNotOpened(folder + pageFile, QStringLiteral("The help page is missing."));
    else
        OpenWithDesktop(folder + pageFile, {QStringLiteral("frmFUT"), QStringLiteral("frmCalc")});
}

bool IsWebAddress(const QString& text)
{
    // Only http and https addresses pass, in any letter case.
    if (!text.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)
        && !text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive))
        return false;
    // Any space, control character, DEL, double quote or angle bracket refuses the whole text.
    for (const QChar c : text)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c == u'"' || c == u'<' || c == u'>')
            return false;
    return text.indexOf(QStringLiteral("://")) + 3 < text.size();
}

void ShowAbout()
{
    vb::MsgBox(QStringLiteral("Ambrovel Version ") + VersionText()
               + QStringLiteral("\r\nWritten for florists, wedding and event producers.\r\n"
                                "Visit our web site for news, questions and answers."));
}

void ShowSoftwareVersion()
{
    // A failure to build, show or write the version text is reported under the menu item's name.
    vb::TryCatch(
        [] {
            const QString text = SoftwareVersionText();
            vb::MsgBox(text);
            // The whole file is replaced in one step, so an older text never
            // survives beside the new one.
            vb::WriteAllText(gProgramFolder + kVersionFile, text);
        },
        [] { ShowProgramError(QStringLiteral("mnuHelpVersion")); });
}

void CheckForUpdates()
{
    vb::MsgBox(QStringLiteral("Ambrovel\r\nCurrent Version: ") + VersionText());
    OpenMakerPageWithTermsDown(QStringLiteral("updates.htm"));
}

void SendErrorLog()
{
    vb::MsgBox(QStringLiteral("This process will copy the Error Log File to memory so that you can paste it in the\r\n"
                              "the appropriate box on our website. Please make sure you are connected to the internet."));
    // The error-log page is opened after either branch, so a missing log still leads to it.
    if (!FileExists(gProgramFolder, QStringLiteral("Error.log"))) {
        vb::MsgBox(QStringLiteral("Log File not found."));
    } else {
        // Every error is passed over: the error-log page opens also when the
        // log could not be read.
        vb::Try([] {
            const QString path = gProgramFolder + QStringLiteral("Error.log");
            // The file's attributes are cleared before it is read, and the whole text then
            // replaces what the clipboard held.
            vb::ClearAttributes(path);
            const QString log = vb::ReadAllText(path);
            vb::Clipboard::Clear();
            vb::Clipboard::SetText(log);
        });
    }
    OpenMakerPageWithTermsDown(QStringLiteral("error_log.htm"));
}

void ShowFreeSupport()
{
    vb::MsgBox(QStringLiteral("Please call us for free technical support (first 90 days only) at the number on your "
                              "purchase receipt\r\nMonday through Friday - 9:00AM to 5:00PM EST or email us at the "
                              "address on your purchase receipt"));
}

void ShowNextVersion()
{
    vb::MsgBox(QStringLiteral("The next version will bring what our users ask for most.\r\n"
                              "Send us your suggestions from the Feedback menu."));
}


}  // namespace

QString MakerWebHost()
{
    QString host;
    // Passed over: opening the maker's pages never reports a failure; a
    // setting that cannot be read counts as none.
    vb::Try([&] {
        // Only the first line of the file counts, trimmed of surrounding spaces; an empty file
        // leaves the host empty.
        if (FileExists(gProgramFolder, kWebHostFile)) {
            const QStringList lines = vb::ReadLines(gProgramFolder + kWebHostFile);
            if (!lines.isEmpty())
                host = lines.first().trimmed();
        }
    });
    while (host.endsWith(u'/'))
        host.chop(1);
    // A host that fails the check is dropped, so callers see either an address that passed
    // IsWebAddress or "".
    return IsWebAddress(host) ? host : QString();
}

QString MakerPageAddress(const QString& pageFile)
{
    const QString host = MakerWebHost();
    return host.isEmpty() ? QString() : host + QStringLiteral("/ambrovel/") + pageFile;
}

QString SoftwareVersionText()
{
    return QStringLiteral("Ambrovel\r\nVersion: ") + VersionText() + QStringLiteral("\r\nComments: ")
        + VersionComments() + QStringLiteral("\r\nCN") + gComputerName;
}

void AttachHelpCommands(frmMain& main)
{
    // Tutorial and Contents open local help pages; FAQ, Report Bug and Suggestions open web pages;
    // the rest show messages or run the version, update and error-log commands.
    main.mnuHelpAbout.Click = ShowAbout;
    main.mnuHelpTutorial.Click = [] { OpenHelpWithFloatingWindowsDown(QStringLiteral("tutorial.htm")); };
    main.mnuHelpContents.Click = [] { OpenHelpWithFloatingWindowsDown(QStringLiteral("index.htm")); };
    main.mnuHelpNextVersion.Click = ShowNextVersion;
    main.mnuHelpFAQ.Click = [] { OpenMakerPageWithTermsDown(QStringLiteral("faq.htm")); };
    main.mnuHelpVersion.Click = ShowSoftwareVersion;
    main.mnuSupportUpdates.Click = CheckForUpdates;
    main.mnuSupportErrorLog.Click = SendErrorLog;
    main.mnuSupportFree.Click = ShowFreeSupport;
    main.mnuFeedbackReportBug.Click = [] { OpenMakerPageWithTermsDown(QStringLiteral("bug_report.htm")); };
    main.mnuFeedbackSuggestions.Click = [] { OpenMakerPageWithTermsDown(QStringLiteral("product_suggestions.htm")); };
}
