#include "storage/file_names.h"

#include "platform/files.h"
#include "platform/vbstrings.h"
#include "storage/preferences.h"

namespace {

// ".qef", ".txt": a file name whose base is empty.
bool IsBareExtension(const QString& name)
{
    return name.size() >= 2 && name.size() <= 4 && name.startsWith(u'.') && name.count(u'.') == 1;
}

// The most that a hidden file the program makes beside a file of a typed
// name adds to that name, in bytes. The longest is the guard of a take-over
// of a lock's take-over guard, ".Lee.qef.lock.rmlock.rmlock": a lock left by
// a writer killed while it took over a stale lock leaves its guard
// (".Lee.qef.lock.rmlock"), and the next writer, or the start's sweep, takes
// that guard over under a guard of its own. Each of those names must fit, or
// the stale lock could never be taken over and the file never saved again.
// Then the copy staged for a kept layout file where the folder has no hard
// links, ".Lee.qpf.k3x9a0.partAb12Cd", adds 19; a save's journal and the
// check for a full disk beside a lock file 14 (".", then ".save.k3x9a0" or
// ".lock.k3x9a0"), a temporary file 8.
constexpr int kLongestCompanionExtra = 1 + 5 + 7 + 7;

bool HasRefusedCharacter(const QString& name)
{
    static const QString kRefused = QStringLiteral("/\\:*?<>|");
    for (QChar c : name) {
        if (kRefused.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    }
    return name.startsWith(u'.');
}

}  // namespace

bool FileNameTooLong(const QString& name)
{
    return name.toUtf8().size() + kLongestCompanionExtra > vb::kFileNameLimit;
}

bool IsLegalFileName(const QString& name)
{
    return !HasRefusedCharacter(name) && !FileNameTooLong(name) && vb::IsSafeFileName(name);
}

FileNameRefusal WhyFileNameRefused(const QString& name)
{
    if (!FileNameRefused(name)) return FileNameRefusal::None;
    return !HasRefusedCharacter(name) && FileNameTooLong(name) ? FileNameRefusal::TooLong
                                                               : FileNameRefusal::Characters;
}

CompanionWrite CheckCompanionName(const QString& companionName)
{
    const qsizetype dot = companionName.lastIndexOf(u'.');
    const QString base = dot < 0 ? companionName : companionName.left(dot);
    if (vb::Trim(base).isEmpty())
        return CompanionWrite::NoProposalName;
    // The name comes from the client's name: it must stay a file of the
    // proposal's folder.
    return IsLegalFileName(companionName) ? CompanionWrite::Written : CompanionWrite::IllegalName;
}

bool FileNameRefused(const QString& name)
{
    // An empty name, also one that is nothing but its extension (".qef" of
    // a proposal without a client's name), is refused by each caller with
    // its own message.
    return !name.isEmpty() && !IsBareExtension(name) && !IsLegalFileName(name);
}

QString RealPathOf(const QString& folder, const QString& name)
{
    const QString real = vb::ResolveName(folder, name);
    return folder + (real.isEmpty() ? name : real);
}

QString ProposalBackupFolder()
{
    // Looked up by name: the proposals folder may hold thousands of files.
    const QString real = vb::ResolveFolderName(gProposalsFolder, QStringLiteral("Backup"));
    return gProposalsFolder + (real.isEmpty() ? QStringLiteral("Backup") : real) + u'/';
}
