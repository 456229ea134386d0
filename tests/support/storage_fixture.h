// A fixture for the proposal and companion file tests: the program fixture
// with a "Proposals/" folder (and its "Backup/") as the proposals and current
// folder, and the proposal, terms and companion-window state reset.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "support/program_fixture.h"

namespace testing_support {

class StorageFixture : public ProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Path of `name` in the proposals folder.
    QString ProposalsPath(const QString& name) const;
    // Bytes of `name` in the proposals folder ("" when missing).
    QByteArray ReadProposalsFile(const QString& name) const;
    void WriteProposalsFile(const QString& name, const QByteArray& bytes) const;
    // Names of the files of the proposals folder (or one of its sub-folders).
    QStringList ProposalsFiles(const QString& sub = QString()) const;

    // File helpers for tests that also use windows (whose headers can't be
    // included with the file system's here).
    static void MakeReadOnly(const QString& path);
    static bool IsReadOnly(const QString& path);
    static void FailWritesTo(const QString& part);
};

// Makes every write to a path holding `part` fail half way ("" ends it).
void FailStorageWrites(const QString& part);

// The steps of a write a test can make fail, as the file layer names them.
enum class FailingStep { Write, Sync, Close, Rename, Link };

// Makes `step` of every write to a path holding `part` fail with the system
// error `code` (ENOSPC, EIO...); "" ends it.
void FailStorageWriteStep(const QString& part, FailingStep step, int code);

}  // namespace testing_support
