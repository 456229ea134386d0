#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/core_state.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/system.h"
#include "platform/vbdates.h"
#include "storage/preferences.h"

namespace testing_support {

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ResetCoreState();
    ResetPreferencesState();
    vb::Err().Clear();
    vb::SetAppPathForTesting(dir.path());
    gProgramFolder = dir.path() + QStringLiteral("/");
    // Ending the program must not end the test run.
    vb::SetEndThrowsForTesting(true);
}

void ProgramFixture::TearDown()
{
    vb::ResetAllForms();
    vb::SetNowForTesting(std::nullopt);
    vb::SetAppPathForTesting(QString());
    vb::Err().Clear();
    ResetCoreState();
    ResetPreferencesState();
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
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ProgramFixture::MakeFolder(const QString& name) const { ASSERT_TRUE(QDir().mkpath(PathOf(name))); }

}  // namespace testing_support
