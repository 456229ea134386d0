// Files embedded in the program (Qt resources) written out into a folder.
#pragma once

#include <QString>
#include <QStringList>

namespace vb {

// Writes every file embedded under the resource folder `resourceFolder`
// (":/starter") into `folder` (ending in "/"), keeping the sub-folders, but
// only where no file of that name is there: an existing file is never
// replaced. Each file is written whole or not at all. Returns the paths
// written, relative to `folder`; a file that cannot be written is passed over.
QStringList WriteMissingEmbeddedFiles(const QString& resourceFolder, const QString& folder);

}  // namespace vb
