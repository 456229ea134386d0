// Several computers on one shared proposals folder, as real processes: each
// runs one of the test tool programs (tests/tools_src/) from its own program
// folder, with its preferences pointing at the shared folder, and its own
// runtime folder, where the program keeps its one-instance lock.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "support/file_bytes.h"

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

    // Waits for the end of the run, however long it takes (a failure when it
    // ends with another status than 0), and gives all it printed; what a
    // running one prints before a marker: ReadUntil (support/file_bytes.h).
    static QString Finish(QProcess& process);

private:
    std::unique_ptr<QProcess> Start(int n, const QStringList& arguments, const QString& hostName, bool readOnlyShare);

    QTemporaryDir root_;
    QString tool_;
    QString problem_;
};

// A case of computers on one shared proposals folder, each running `tool`
// (SharedFolderComputers); it stops at its start when they cannot run here.
class SharedFolderTest : public ::testing::Test {
protected:
    explicit SharedFolderTest(const QString& tool) : computers(tool) {}
    void SetUp() override { ASSERT_TRUE(computers.Problem().isEmpty()) << computers.Problem().toStdString(); }
    // The path of `file` in the shared proposals folder.
    QString Proposal(const QString& file) const { return computers.ProposalsFolder() + u'/' + file; }

    SharedFolderComputers computers;
};

}  // namespace testing_support
