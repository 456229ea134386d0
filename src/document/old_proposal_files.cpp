/*
 * Runs the renaming of old proposal files; on failure it puts the default mouse pointer back and
 * then reports the error.
 */
#include "document/old_proposal_files.h"

#include "platform/errors.h"
#include "platform/units.h"
#include "shared/error_report.h"
#include "storage/folder_sweep.h"

void ConvertOldFiles()
{
    vb::TryCatch(RenameOldProposalFiles, [] {
        vb::Screen::SetMousePointer(vb::vbDefault);
        ShowProgramError(QStringLiteral("ConvertOldFiles"));
    });
}
