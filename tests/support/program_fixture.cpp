/*
 * Sets the program up in the fixture's temporary folder, and fills a folder with the files the
 * program ships with. SetUp resets the program state and the error object before the base fixture
 * makes the folder, then points the program at it. TearDown checks the dialog script, unloads
 * every form and resets the state again. InstallStarterFiles is static and reads the shipped files
 * from the source tree's "dist" folder.
 */
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shared/core_state.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/system.h"
#include "platform/vbdates.h"
#include "storage/preferences.h"
#include "shared/state_reset.h"

namespace testing_support {

void ProgramFixture::SetUp()
{
    ResetProgramState();
    vb::Err().Clear();
    FolderFixture::SetUp();
    UseProgramFolder();
}

void ProgramFixture::UseProgramFolder()
{
    vb::SetAppPathForTesting(dir.path());
    // The folder with a trailing slash, e.g. "/tmp/abc/".
    gProgramFolder = dir.path() + QStringLiteral("/");
    // Ending the program must not end the test run.
    vb::SetEndThrowsForTesting(true);
}

void ProgramFixture::TearDown()
{
    dialogs.ExpectAllUsed();
    vb::ResetAllForms();
    vb::Err().Clear();
    ResetProgramState();
}

void ProgramFixture::InstallStarterFiles(const QString& folder)
{
    // AMBROVEL_SOURCE_DIR is a string literal joined at compile time with "/dist".
    const QString source = QStringLiteral(AMBROVEL_SOURCE_DIR "/dist");
    // mkpath also makes the folder itself and "Proposals" when they are missing.
    QDir().mkpath(folder + QStringLiteral("/Proposals/Backup"));
    QFile prefsIn(source + QStringLiteral("/UserPreferences.txt"));
    // When the shipped preferences cannot be read, no preferences file is written and nothing
    // reports it.
    if (prefsIn.open(QIODevice::ReadOnly)) {
        QByteArray prefs = prefsIn.readAll();
        // Marks the copy as started before, so the program does not take the first-start path.
        prefs.replace("App First Instance:True", "App First Instance:False");
        QFile out(folder + QStringLiteral("/UserPreferences.txt"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(prefs);
    }
    // Only files are copied, not sub-folders, and QFile::copy leaves a file that already exists
    // untouched.
    for (const QString& name : QDir(source + QStringLiteral("/Proposals")).entryList(QDir::Files))
        QFile::copy(source + QStringLiteral("/Proposals/") + name, folder + QStringLiteral("/Proposals/") + name);
    // A rate that is set, so the start asks nothing about it.
    QFile tax(folder + QStringLiteral("/Proposals/SalesTax.txt"));
    if (tax.open(QIODevice::WriteOnly | QIODevice::Truncate))
        tax.write("7.25 ");
}

}  // namespace testing_support
