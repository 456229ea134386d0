#include "shared/file_helpers.h"

#include "shared/error_report.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"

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
