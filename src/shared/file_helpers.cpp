#include "shared/file_helpers.h"
#include "platform/program_state.h"

#include <algorithm>
#include <vector>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/system.h"

bool FileExists(const QString& folder, const QString& name)
{
    // The name is taken literally ("*" and "?" are ordinary characters in file
    // names here). The empty name asks whether the folder holds any file at all.
    if (name.isEmpty())
        return !vb::Dir(folder, QStringLiteral("*"), vb::vbHidden).isEmpty();
    return vb::FileIsThere(folder, name);
}

bool FolderExists(const QString& folder, const QString& name)
{
    bool result = false;
    vb::TryCatch(
        [&] {
            const QString base = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
            for (const QString& entry : vb::Dir(folder, QStringLiteral("*"), vb::vbDirectory)) {
                if ((vb::GetAttr(base + entry) & vb::vbDirectory)
                    && entry.compare(name, Qt::CaseInsensitive) == 0) {
                    result = true;
                    break;
                }
            }
        },
        [&] {
            result = false;
            vb::MsgBox(QStringLiteral("Error encountered during Events Folder check.\r\nError Number: ")
                           + QString::number(vb::Err().Number) + QStringLiteral("\r\nError Description: ")
                           + vb::Err().Description,
                       vb::vbOKOnly);
        });
    return result;
}

namespace {

// The windows minimised for the page being opened, put back by the reset.
struct SteppedAsideState {
    std::vector<vb::Form*> forms;
    bool operator==(const SteppedAsideState&) const = default;
};
std::vector<vb::Form*>& SteppedAside() { return vb::ProgramState<SteppedAsideState>().forms; }

void BringBackSteppedAside()
{
    const std::vector<vb::Form*> loaded = vb::Forms();
    for (vb::Form* form : SteppedAside())
        if (std::find(loaded.begin(), loaded.end(), form) != loaded.end())
            form->SetWindowState(vb::vbNormal);
    SteppedAside().clear();
}

}  // namespace

void SayNotOpened(const QString& target, const QString& why)
{
    vb::MsgBox(QStringLiteral("Could not open ") + target + QStringLiteral("\r\n") + why);
    BringBackSteppedAside();
}

bool OpenWithDesktop(const QString& target, const QStringList& stepAside)
{
    SteppedAside().clear();
    for (vb::Form* form : vb::Forms())
        if (stepAside.contains(form->Name()) && form->WindowState() != vb::vbMinimized) {
            form->SetWindowState(vb::vbMinimized);
            SteppedAside().push_back(form);
        }
    if (vb::ShellOpen(target)) {
        SteppedAside().clear();
        return true;
    }
    SayNotOpened(target, QStringLiteral("No program on this computer is set up to open it."));
    return false;
}

void MakeFolderUnlessThere(const QString& parent, const QString& name)
{
    if (FolderExists(parent, name)) return;
    try {
        vb::MkDir(parent + name);
    } catch (const vb::Error&) {
        if (!FolderExists(parent, name)) throw;
    }
}
