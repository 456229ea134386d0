/*
 * Gives the helper programs of the tests a running application and a way to start the program from
 * a folder of its own. The constructor sets the platform before the QApplication exists, then
 * installs the seams, the message box title and the dialog responder. SetUpSharedComputer prepares
 * a program folder once and points it at a shared folder. StartProgram runs Main with ending
 * turned into an exception, so a start that ends returns false instead of ending the helper
 * process.
 */
#include "support/probe_program.h"

#include <QFile>

#include "core/seams.h"
#include "core/splash.h"
#include "core/startup.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/system.h"
#include "support/program_fixture.h"

namespace testing_support {

namespace {

// This runs inside the constructor's initializer list, so the variable is set before QApplication
// reads it; it returns argc unchanged so it can be passed straight on.
int& OffscreenUnlessSet(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

}  // namespace

ProbeProgram::ProbeProgram(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(OffscreenUnlessSet(argc), argv)), arguments_(QApplication::arguments())
{
    InstallSeams();
    vb::SetAppTitle(QStringLiteral("Ambrovel"));
    vb::DialogResponder::Install();
}

void ProbeProgram::SetUpSharedComputer(const QString& programFolder, const QString& sharedFolder)
{
    const QString prefs = programFolder + QStringLiteral("/UserPreferences.txt");
    // A preferences file means the folder was prepared on an earlier run, and whatever that run
    // changed is kept.
    if (QFile::exists(prefs))
        return;
    ProgramFixture::InstallStarterFiles(programFolder);
    QStringList lines = vb::ReadLines(prefs);
    // The second line becomes the shared folder entry: sharedFolder "/tmp/r/share" gives "Shared
    // Directory:/tmp/r/share/".
    lines[1] = QStringLiteral("Shared Directory:") + sharedFolder + u'/';
    vb::WriteLines(prefs, lines);
}

bool ProbeProgram::StartProgram(const QString& programFolder)
{
    vb::SetAppPathForTesting(programFolder);
    if (!QFile::exists(programFolder + QStringLiteral("/UserPreferences.txt")))
        ProgramFixture::InstallStarterFiles(programFolder);
    SetSplashFrameWaitForTesting([](int) {});
    // An End inside Main then throws vb::ProgramEnded, which is caught below.
    vb::SetEndThrowsForTesting(true);
    try {
        Main();
    } catch (const vb::ProgramEnded&) {
        return false;
    }
    return true;
}

}  // namespace testing_support
