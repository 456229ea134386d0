// Every file under a folder with its bytes, to compare a folder before and
// after a command: what changed, came or went is named, so a case says which
// files a command may touch and checks the bytes of just those.
#pragma once

#include <QDirIterator>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "platform/background_writes.h"
#include "support/file_bytes.h"

namespace testing_support {

// Path below the folder -> the file's bytes.
using FolderFiles = std::map<QString, QByteArray>;
// Paths below the folder, as a failed comparison prints them.
using FileNames = std::vector<std::string>;

// The files under `folder` (ending in "/"), hidden ones and those of its
// sub-folders included, once the program's background writes have landed.
// Pipes and sockets are listed too, their bytes a mark of their own.
inline FolderFiles FilesUnder(const QString& folder)
{
    vb::FinishBackgroundWrites();
    FolderFiles files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A pipe or a socket is named but never opened: reading a pipe waits
        // for a writer.
        files[path.mid(folder.size())] = it.fileInfo().isFile() ? ReadAll(path) : QByteArray("(no plain file)");
    }
    return files;
}

// The files that differ between the two listings: changed, new or gone, in
// name order.
inline FileNames ChangedFiles(const FolderFiles& before, const FolderFiles& after)
{
    QStringList changed;
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != bytes)
            changed << name;
    }
    for (const auto& [name, bytes] : before)
        if (after.find(name) == after.end())
            changed << name;
    changed.sort();
    FileNames names;
    for (const QString& name : changed)
        names.push_back(name.toStdString());
    return names;
}

// The bytes of `name` in a listing; empty when it holds no such file.
inline QByteArray BytesOf(const FolderFiles& files, const QString& name)
{
    const auto found = files.find(name);
    return found == files.end() ? QByteArray() : found->second;
}

}  // namespace testing_support
