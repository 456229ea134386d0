// Several computers on one shared proposals folder, as real processes: each
// runs one of the test tool programs (tests/tools_src/) from its own program
// folder, with its preferences pointing at the shared folder, and its own
// runtime folder, where the program keeps its one-instance lock.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

class SharedFolderComputers {
public:
    // `tool` is the name of a program built beside the test binary. The shared
    // folder receives what a proposals folder holds after the first start.
    explicit SharedFolderComputers(const QString& tool);

    // Empty when all is ready, else what is missing.
    QString Problem() const { return problem_; }
    QString Root() const { return root_.path(); }
    QString Shared() const { return root_.path() + QStringLiteral("/share"); }
    QString ProposalsFolder() const { return Shared() + QStringLiteral("/Proposals"); }

    // Starts computer `n` running the tool with `arguments` after its program
    // folder and the shared folder. With a `hostName` the process runs under
    // that computer name (a name space of its own: needs root).
    std::unique_ptr<QProcess> Start(int n, const QStringList& arguments, const QString& hostName = {});
    // Empty when processes can be given computer names of their own here,
    // else why not.
    static QString HostNamesProblem();
    // Starts computer `n` as Start does, seeing the shared folder read-only
    // (a share it may only read), in a mount name space of its own (needs root).
    std::unique_ptr<QProcess> StartOnReadOnlyShare(int n, const QStringList& arguments);
    // Empty when StartOnReadOnlyShare can run here, else why not.
    static QString ReadOnlyShareProblem();

    // Waits for the end of the run (a failure when it does not end in time or
    // ends with another status than 0) and gives all it printed.
    static QString Finish(QProcess& process);
    // Reads what the process prints until `marker` shows (or a minute passes).
    static QString ReadUntil(QProcess& process, const QString& marker);

private:
    std::unique_ptr<QProcess> Start(int n, const QStringList& arguments, const QString& hostName, bool readOnlyShare);

    QTemporaryDir root_;
    QString tool_;
    QString problem_;
};

// The bytes of the file at `path` as the computers left it; empty when there
// is none (or it cannot be read).
QByteArray ReadAll(const QString& path);

}  // namespace testing_support
