// One instance at a time, tested with real processes: each runs the start
// procedure (tests/tools_src/ambrovel_probe.cpp) and prints the dialogs it asked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/file_bytes.h"

namespace {

using testing_support::ReadUntil;

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(folder.isValid());
        probe = QCoreApplication::applicationDirPath() + QStringLiteral("/ambrovel_probe");
        ASSERT_TRUE(QFileInfo(probe).isExecutable()) << "build the ambrovel_probe target: " << probe.toStdString();
    }

    void Start(QProcess& process, const QStringList& extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The instance lock lives in a runtime folder of this test only.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(probe, QStringList{folder.path()} + extra);
        ASSERT_TRUE(process.waitForStarted(-1));
    }

    // Runs a probe to its end and returns what it printed.
    QString RunToEnd(const QStringList& extra = {})
    {
        QProcess process;
        Start(process, extra);
        EXPECT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir runtime;
    QTemporaryDir folder;
    QString probe;
};

TEST_F(SingleInstanceTest, SecondStartIsRefusedAndTheFirstRunsOn)
{
    const QString programFolder = folder.path() + QStringLiteral("/");
    QProcess first;
    Start(first, {QStringLiteral("--hold")});
    const QString firstOut = ReadUntil(first, QStringLiteral("FOLDER\t") + programFolder + QStringLiteral("\n"));
    ASSERT_EQ(firstOut, QStringLiteral("RUNNING\nFOLDER\t") + programFolder + QStringLiteral("\n"));

    // The second start shows the message (OK box, the program's title) and ends
    // before it sets anything up.
    EXPECT_EQ(RunToEnd(),
              QStringLiteral("DIALOG\tAmbrovel\t0\tAnother instance of this application is already running.\n"
                             "ENDED\n"
                             "FOLDER\t\n"));
    // A third start is refused the same way: the first still holds its place.
    EXPECT_EQ(RunToEnd(),
              QStringLiteral("DIALOG\tAmbrovel\t0\tAnother instance of this application is already running.\n"
                             "ENDED\n"
                             "FOLDER\t\n"));

    EXPECT_EQ(first.state(), QProcess::Running);
    first.write("quit\n");
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(-1));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(first.readAllStandardOutput()), QString());

    // Once the first has ended, a new start runs normally.
    EXPECT_EQ(RunToEnd(), QStringLiteral("RUNNING\nFOLDER\t") + programFolder + QStringLiteral("\n"));
}

}  // namespace
