/*
 * Installs a write-failure hook for paths containing the given text, or clears it.
 */
#include "write_failure_hook.h"

#include "platform/files.h"

void FailWritesToPathsContaining(const QString& part)
{
    if (part.isEmpty())
        vb::SetWriteFailureForTesting({});
    else
        vb::SetWriteFailureForTesting([part](const QString& path) { return path.contains(part); });
}
