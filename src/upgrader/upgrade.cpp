#include "upgrader/upgrade.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"

namespace kestrove {

const QString kUpgradeFileName = QStringLiteral("Ambrovel.qex");
const QString kProgramFileName = QStringLiteral("ambrovel");
const QString kOldProgramFileName = QStringLiteral("ambrovel.old");

namespace {
const QString kStagePrefix = QStringLiteral(".ambrovel-upgrade-");
// A staged copy nobody has written for this long was left by an upgrade
// that was killed half-way.
constexpr qint64 kStaleAfterSeconds = 60 * 60;

// The copies an earlier upgrade killed half-way left in the program folder,
// last written more than `olderThanSeconds` ago: the staged new executable
// and the copy of the old one under its second name. Each can be as large as
// the program; nothing else is touched.
void RemoveStagedCopies(const QString& programFolder, qint64 olderThanSeconds)
{
    const QString partPrefix = kOldProgramFileName + QStringLiteral(".part");
    vb::RemoveStaleFiles(
        programFolder,
        [&](const QString& name) { return vb::IsStagedCopyName(name, kStagePrefix) || vb::IsStagedCopyName(name, partPrefix); },
        olderThanSeconds);
}

void ShowUpgradeFailure()
{
    vb::MsgBox(QStringLiteral("Unable to upgrade file. Make sure the file is not write protected.\r\n"
                              "Contact us if you continue to have problems upgrading the software."),
               vb::vbOKOnly, vb::AppTitle());
}
void ShowNotAProgram()
{
    vb::MsgBox(QStringLiteral("The file \"Ambrovel.qex\" is not a program that can run on this computer, so it was "
                              "not installed. Nothing was changed.\r\n"
                              "Contact us if you continue to have problems upgrading the software."),
               vb::vbOKOnly, vb::AppTitle());
}
}  // namespace

bool FileExists(const QString& folder, const QString& name) { return vb::FileIsThere(folder, name); }

void RemoveCopiesOfKilledUpgrades(const QString& programFolder)
{
    // An upgrade holds this lock while it stages its copies: when it can be
    // taken, every copy there was left by one that did not end.
    vb::FileLock upgrading(programFolder + kProgramFileName);
    if (upgrading.TryLock(0)) RemoveStagedCopies(programFolder, 0);
}

void DeleteFile(const QString& folder, const QString& name)
{
    vb::TryCatch(
        [&] {
            const QString real = vb::ResolveName(folder, name);
            const QString path = folder + (real.isEmpty() ? name : real);
            // Clearing the marks of a link would change the file it points to.
            if (FileExists(folder, name) && vb::IsPlainFile(path))
                vb::ClearAttributes(path);
            vb::Kill(path);
        },
        [] {
            vb::MsgBox(QStringLiteral("An Error occurred trying to delete the file.\r\nNumber: ")
                           + QString::number(vb::Err().Number) + QStringLiteral("\r\nDescription: ")
                           + vb::Err().Description,
                       vb::vbOKOnly, vb::AppTitle());
        });
}

UpgradeResult RunUpgrade(const QString& programFolder, const QString& currentFolder, const QString& chosenName)
{
    if (chosenName != kUpgradeFileName)
        return UpgradeResult::WrongName;
    const QString source = currentFolder + chosenName;
    const QString program = programFolder + kProgramFileName;
    const QString old = programFolder + kOldProgramFileName;
    const QString self = vb::ExecutablePath();
    // Only the plain file the user chose, onto the plain executable of this
    // folder, and never this helper itself on either side.
    if (!vb::IsPlainFile(source) || !vb::IsPlainFile(program) || vb::SameFile(source, self)
        || vb::SameFile(program, self)) {
        ShowUpgradeFailure();
        return UpgradeResult::Failed;
    }
    // Another Kestrove starting meanwhile leaves this upgrade's copies alone.
    vb::FileLock upgrading(program);
    upgrading.TryLock(0);
    RemoveStagedCopies(programFolder, kStaleAfterSeconds);
    QString staged;
    bool done = false;
    bool isProgram = true;
    // Passed over here: any failing step leaves `done` false, which is
    // reported below.
    vb::Try([&] {
        staged = vb::StageCopy(source, programFolder, kStagePrefix);
        if (vb::FileLen(staged) != vb::FileLen(source))
            vb::Raise(vb::errPathFileAccess);
        // What is installed is the staged copy: it must be a program this
        // machine runs, as this helper is, or the upgrade would leave
        // nothing that starts.
        isProgram = vb::IsProgramOfThisMachine(staged, self);
        if (!isProgram)
            return;
        vb::MakeExecutableLike(staged, program);
        if (FileExists(programFolder, kOldProgramFileName))
            DeleteFile(programFolder, kOldProgramFileName);
        // Raises when the old copy is still there: the previous one stays.
        vb::KeepSecondName(program, old);
        vb::RenameOver(staged, program);
        staged.clear();
        done = true;
    });
    if (!staged.isEmpty())
        vb::RemoveQuietly(staged);
    if (!isProgram) {
        ShowNotAProgram();
        return UpgradeResult::Failed;
    }
    if (!done) {
        ShowUpgradeFailure();
        return UpgradeResult::Failed;
    }
    // An upgrade file saved into the program folder itself has been put in
    // place, so it is gone from there as a renamed file would be.
    if (vb::SameFile(currentFolder, programFolder))
        vb::RemoveQuietly(source);
    return UpgradeResult::Done;
}

}  // namespace kestrove
