#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shared/core_state.h"
#include "platform/background_writes.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/system.h"
#include "platform/vbdates.h"
#include "storage/preferences.h"
#include "shared/state_reset.h"

namespace testing_support {

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ResetProgramState();
    vb::Err().Clear();
    UseProgramFolder();
}

void ProgramFixture::UseProgramFolder()
{
    vb::SetAppPathForTesting(dir.path());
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

QString ProgramFixture::ProgramFolder() const { return dir.path() + QStringLiteral("/"); }

QString ProgramFixture::PathOf(const QString& name) const { return ProgramFolder() + name; }

void ProgramFixture::WriteFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = PathOf(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ProgramFixture::ReadFile(const QString& name) const
{
    // What the program wrote, the backup copy it writes in the background included.
    vb::FinishBackgroundWrites();
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ProgramFixture::MakeFolder(const QString& name) const { ASSERT_TRUE(QDir().mkpath(PathOf(name))); }

void ProgramFixture::InstallStarterFiles(const QString& folder)
{
    const QString source = QStringLiteral(AMBROVEL_SOURCE_DIR "/dist");
    QDir().mkpath(folder + QStringLiteral("/Proposals/Backup"));
    QFile prefsIn(source + QStringLiteral("/UserPreferences.txt"));
    if (prefsIn.open(QIODevice::ReadOnly)) {
        QByteArray prefs = prefsIn.readAll();
        prefs.replace("App First Instance:True", "App First Instance:False");
        QFile out(folder + QStringLiteral("/UserPreferences.txt"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(prefs);
    }
    for (const QString& name : QDir(source + QStringLiteral("/Proposals")).entryList(QDir::Files))
        QFile::copy(source + QStringLiteral("/Proposals/") + name, folder + QStringLiteral("/Proposals/") + name);
    // A rate that is set, so the start asks nothing about it.
    QFile tax(folder + QStringLiteral("/Proposals/SalesTax.txt"));
    if (tax.open(QIODevice::WriteOnly | QIODevice::Truncate))
        tax.write("7.25 ");
}

}  // namespace testing_support
