// The upgrade itself: the chosen upgrade file takes the place of the main
// program's executable in the program folder, and the executable it replaces
// is kept under a second name.
#pragma once

#include <QString>

// Kestrove carries its own few file procedures; the namespace keeps them
// apart from the main program's namesakes when both are linked into tests.
namespace kestrove {

// The names the build gives the program's files in the program folder.
extern const QString kUpgradeFileName;  // "Ambrovel.qex": the only name accepted
extern const QString kProgramFileName;  // the main program's executable
extern const QString kOldProgramFileName;  // the previous executable kept after an upgrade

// True when `folder` holds a file named `name` (hidden and read-only files
// included), the name compared without regard to letter case.
bool FileExists(const QString& folder, const QString& name);

// Deletes folder + name, clearing its read-only mark first. A failure is
// shown in a message box and not passed on. A link is removed, never followed.
void DeleteFile(const QString& folder, const QString& name);

// Removes the copies an upgrade that was killed half-way left in the program
// folder (up to the program's size each), unless an upgrade is under way.
void RemoveCopiesOfKilledUpgrades(const QString& programFolder);

enum class UpgradeResult { Done, WrongName, Failed };

// Installs `currentFolder` + `chosenName` as the program folder's executable.
// The executable is never missing: the new file is staged beside it, checked,
// and renamed over it in one step, after the current one has been given its
// second name. A staged file that is no whole program of this machine's
// kind (vb::IsProgramOfThisMachine with this helper as the model: a program
// cut short or a shared library is none) is refused before anything is
// swapped. Any failure removes the staged copy
// and leaves the executable as it was. Shows the failure message itself;
// shows nothing on success.
UpgradeResult RunUpgrade(const QString& programFolder, const QString& currentFolder, const QString& chosenName);

}  // namespace kestrove
