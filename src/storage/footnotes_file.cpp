#include "storage/footnotes_file.h"


#include "shared/file_helpers.h"
#include "platform/file_swap.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "storage/file_names.h"
#include "storage/file_writes.h"

bool FootnoteFileExists(const QString& folder, const QString& name)
{
    // Only a file of exactly this name: looked at by itself, so that no
    // folder of thousands of proposals is read for it.
    if (name.isEmpty() || !vb::ShowsPlainFile(folder + name)) return false;
    return !(vb::GetAttr(folder + name) & vb::vbHidden);
}

std::optional<QString> ReadFootnoteFile(const QString& folder, const QString& name)
{
    if (!FootnoteFileExists(folder, name)) return std::nullopt;
    const QString path = folder + name;
    if (FileExists(folder, name)) vb::ClearAttributes(path);
    return vb::FromAnsi(vb::ReadAllBytes(path));
}

CompanionWrite WriteFootnoteFile(const QString& folder, const QString& name, const QString& text)
{
    const CompanionWrite named = CheckCompanionName(name);
    if (named != CompanionWrite::Written) return named;
    // The footnotes live in the proposals folder, apart from their proposal:
    // a name there in another letter case may be the notes of a client
    // whose proposal is in another folder. Only the exact name is written.
    RequireFolder(folder);
    WriteFileExactly(folder, name, vb::ToAnsi(text));
    return CompanionWrite::Written;
}
