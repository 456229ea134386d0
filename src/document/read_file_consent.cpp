/*
 * Writes one file under its lock, with a judge that lists the file only when ChangedSinceRead
 * finds it differs from what was read; the question is SaveJudgement's default,
 * ProposalChangedElsewhere.
 */
#include "document/read_file_consent.h"

#include "document/save_consent.h"
#include "platform/files.h"

bool WriteWithConsent(const QString& folder, const QString& name, const FileBytesAsRead& asRead,
                      const std::function<void()>& write)
{
    const auto judge = [&] {
        SaveJudgement judgement;
        if (const auto path = ChangedSinceRead(folder, name, asRead))
            judgement.toReplace.push_back({*path, vb::StampOf(*path)});
        return judgement;
    };
    return ReplaceWithConsent(folder, name, judge, write);
}
