// Tests for files and folders that every part of the program uses.
#pragma once

#include <QString>

// True when `folder` holds a file named `name` (hidden and read-only files
// included, sub-folders not); the name is compared without regard to case.
bool FileExists(const QString& folder, const QString& name);
// True when `folder` holds a sub-folder named `name`, compared without regard to case.
bool FolderExists(const QString& folder, const QString& name);
