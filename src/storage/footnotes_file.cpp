#include "storage/footnotes_file.h"

#include "shared/file_helpers.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "storage/file_names.h"
#include "storage/file_writes.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"

bool FootnoteFileExists()
{
    if (gFootnoteFileName.isEmpty()) return false;
    const QString real = vb::ResolveName(gProposalsFolder, gFootnoteFileName);
    if (real.isEmpty() || real != gFootnoteFileName) return false;
    return !(vb::GetAttr(gProposalsFolder + real) & vb::vbHidden);
}

std::optional<QString> ReadFootnoteFile()
{
    if (!FootnoteFileExists()) return std::nullopt;
    const QString path = gProposalsFolder + gFootnoteFileName;
    if (FileExists(gProposalsFolder, gFootnoteFileName)) vb::ClearAttributes(path);
    return vb::FromAnsi(vb::ReadAllBytes(path));
}

CompanionWrite WriteFootnoteFile(const QString& text)
{
    const CompanionWrite named = CheckCompanionName(gFootnoteFileName);
    if (named != CompanionWrite::Written) return named;
    ReplaceSharedFile(gProposalsFolder, gFootnoteFileName, vb::ToAnsi(text));
    return CompanionWrite::Written;
}
