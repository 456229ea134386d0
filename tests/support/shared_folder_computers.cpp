/*
 * Starts the processes that stand for computers sharing one folder. The constructor checks the
 * temporary root and the tool program, records the first thing missing in problem_, and fills the
 * shared folder only when nothing is missing. Each Start makes a program folder and a runtime
 * folder for its computer under the root, then launches the tool either directly, under unshare
 * with a hostname of its own, or under unshare with the shared folder bind-mounted read-only. The
 * two static Problem probes try those unshare forms beforehand, and Finish waits for a process and
 * collects its output.
 */
#include "support/shared_folder_computers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <unistd.h>

#include "support/program_fixture.h"

namespace testing_support {

// The tool is looked for beside the test binary: tool "probe" run from /build/tests gives
// /build/tests/probe.
SharedFolderComputers::SharedFolderComputers(const QString& tool)
    : tool_(QCoreApplication::applicationDirPath() + u'/' + tool)
{
    // When something is missing the shared folder stays empty; SharedFolderTest::SetUp stops the
    // case on a non-empty Problem.
    if (!root_.isValid())
        problem_ = QStringLiteral("no temporary folder");
    else if (!QFileInfo(tool_).isExecutable())
        problem_ = QStringLiteral("build the %1 target: %2").arg(tool, tool_);
    else
        ProgramFixture::InstallStarterFiles(Shared());
}

namespace {

// A shell line that mounts the folder "$0" read-only over itself and runs the rest.
const QString kReadOnlyMount = QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"");

}  // namespace

std::unique_ptr<QProcess> SharedFolderComputers::StartOnReadOnlyShare(int n, const QStringList& arguments)
{
    return Start(n, arguments, QString(), true);
}

QString SharedFolderComputers::ReadOnlyShareProblem()
{
    // The root check comes first because unshare needs root to make a name space.
    if (::geteuid() != 0) return QStringLiteral("a read-only mount needs root");
    QTemporaryDir folder;
    QProcess probe;
    // The outer shell gets the folder as $0, mounts it read-only over itself and execs the inner
    // shell, which also gets the folder as $0; that shell succeeds only when touch fails, so exit
    // code 0 means the mount did make the folder read-only.
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                                            kReadOnlyMount, folder.path(), QStringLiteral("sh"), QStringLiteral("-c"),
                                            QStringLiteral("! touch \"$0/probe\" 2>/dev/null"), folder.path()});
    if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QStringLiteral("unshare -m with a read-only bind mount does not run here");
    return {};
}

std::unique_ptr<QProcess> SharedFolderComputers::Start(int n, const QStringList& arguments, const QString& hostName)
{
    return Start(n, arguments, hostName, false);
}

std::unique_ptr<QProcess> SharedFolderComputers::Start(int n, const QStringList& arguments, const QString& hostName,
                                                       bool readOnlyShare)
{
    // Computer 2 uses Root()/pc2 and Root()/run2; starting the same n again reuses these folders.
    const QString folder = Root() + QStringLiteral("/pc%1").arg(n);
    const QString runtime = Root() + QStringLiteral("/run%1").arg(n);
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(QDir().mkpath(runtime));
    // Qt expects XDG_RUNTIME_DIR to be owner-only, so the folder is set to read, write and search
    // for the owner alone.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A runtime folder per computer keeps the processes from sharing one lock, as separate
    // computers would not.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(env);
    // The tool's standard error goes to the test's own, so only its standard output is left for
    // Finish.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Start(1, {"save"}) runs the tool with Root()/pc1, Root()/share and "save".
    const QStringList toolArguments = QStringList{folder, Shared()} + arguments;
    // The read-only branch is checked first, so a host name is never used with it; there the shell
    // line gets Shared() as $0 and the tool with its arguments as "$@", so exec runs the tool in
    // the name space where the share is read-only.
    if (readOnlyShare)
        process->start(QStringLiteral("unshare"), QStringList{QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                              kReadOnlyMount, Shared(), tool_}
                                                      + toolArguments);
    else if (hostName.isEmpty())
        process->start(tool_, toolArguments);
    else
        process->start(QStringLiteral("unshare"), QStringList{QStringLiteral("--uts"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                              QStringLiteral("hostname \"$0\" && exec \"$@\""), hostName, tool_}
                                                      + toolArguments);
    // A failure to start is only an expectation failure, and the process is still returned to the
    // caller.
    EXPECT_TRUE(process->waitForStarted(-1));
    return process;
}

QString SharedFolderComputers::HostNamesProblem()
{
    if (::geteuid() != 0) return QStringLiteral("naming a process's computer needs root");
    QProcess probe;
    // Setting a hostname inside its own UTS name space leaves the machine's own hostname as it
    // was.
    probe.start(QStringLiteral("unshare"), {QStringLiteral("--uts"), QStringLiteral("hostname"), QStringLiteral("probe-name")});
    if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QStringLiteral("unshare --uts does not run here");
    return {};
}

QString SharedFolderComputers::Finish(QProcess& process)
{
    // These are EXPECTs, not ASSERTs, so the output is still returned after a failure.
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitCode(), 0);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace testing_support
