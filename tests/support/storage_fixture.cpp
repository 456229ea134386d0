/*
 * Adds a proposals folder and state for the storage tests to the program fixture, and installs
 * write failures in the file layer. SetUp runs the program fixture's set-up first, then clears
 * both companion windows and points the proposals, current and format folders at "Proposals/".
 * TearDown removes a whole-write failure and clears the windows before the base tear-down. Each
 * failure helper replaces the file layer's hook with one that matches paths by substring, and an
 * empty part removes the hook.
 */
#include "support/storage_fixture.h"

#include <QDir>

#include "platform/files.h"
#include "storage/footnotes_file.h"
#include "storage/deposits_file.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "storage/terms_file.h"
#include "document/companion_files.h"

namespace testing_support {

void StorageFixture::SetUp()
{
    // The base set-up resets the program state, so running it first keeps the values set below
    // from being reset.
    ProgramFixture::SetUp();
    gFootnotesWindow = {};
    gDepositsWindow = {};
    MakeFolder(QStringLiteral("Proposals/Backup"));
    // PathOf with the trailing slash gives a folder path ending in "/", e.g. "<dir>/Proposals/".
    gProposalsFolder = PathOf(QStringLiteral("Proposals/"));
    gCurrentFolder = gProposalsFolder;
    gFormatFolder = gProposalsFolder;
    gCurrencySymbol = QStringLiteral("$");
}

void StorageFixture::TearDown()
{
    // A whole-write failure a case set would otherwise stay installed for the cases after it.
    FailWritesTo(QString());
    gFootnotesWindow = {};
    gDepositsWindow = {};
    ProgramFixture::TearDown();
}

QString StorageFixture::ProposalsPath(const QString& name) const { return PathOf(QStringLiteral("Proposals/") + name); }

QByteArray StorageFixture::ReadProposalsFile(const QString& name) const
{
    return ReadFile(QStringLiteral("Proposals/") + name);
}

void StorageFixture::WriteProposalsFile(const QString& name, const QByteArray& bytes) const
{
    WriteFile(QStringLiteral("Proposals/") + name, bytes);
}

QStringList StorageFixture::ProposalsFiles(const QString& sub) const
{
    QString folder = PathOf(QStringLiteral("Proposals"));
    // For sub "Backup" this lists "<dir>/Proposals/Backup", hidden files included, sorted by name.
    if (!sub.isEmpty()) folder += u'/' + sub;
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void StorageFixture::MakeReadOnly(const QString& path) { vb::SetAttr(path, vb::vbReadOnly); }

bool StorageFixture::IsReadOnly(const QString& path) { return vb::GetAttr(path) & vb::vbReadOnly; }

void StorageFixture::FailWritesTo(const QString& part) { FailStorageWrites(part); }

void FailStorageWriteStep(const QString& part, FailingStep step, int code)
{
    if (part.isEmpty()) {
        vb::SetWriteStepFailureForTesting({});
        return;
    }
    // Each FailingStep maps to the file layer's step of the same name; Rename is the one left at
    // the end of the chain.
    const vb::WriteStep failing = step == FailingStep::Write  ? vb::WriteStep::Write
                                  : step == FailingStep::Sync  ? vb::WriteStep::Sync
                                  : step == FailingStep::Close ? vb::WriteStep::Close
                                  : step == FailingStep::Link  ? vb::WriteStep::Link
                                                               : vb::WriteStep::Rename;
    // The lambda captures failing, part and code by value, so it keeps working after this function
    // returns; with part "Terms", step Sync and code ENOSPC, syncing ".../Proposals/Terms.txt"
    // gets ENOSPC while its other steps get 0.
    vb::SetWriteStepFailureForTesting([=](const QString& path, vb::WriteStep s) {
        return s == failing && path.contains(part) ? code : 0;
    });
}

void FailStorageWrites(const QString& part)
{
    // An empty function object removes the hook.
    if (part.isEmpty())
        vb::SetWriteFailureForTesting({});
    else
        vb::SetWriteFailureForTesting([part](const QString& path) { return path.contains(part); });
}

}  // namespace testing_support
