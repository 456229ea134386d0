// Tests for files and folders that every part of the program uses, and the
// making of a folder that another computer sharing it may make too.
#pragma once

#include <QString>
#include <QStringList>

// True when `folder` holds a file named `name` (hidden and read-only files
// included, sub-folders not); the name is compared without regard to case.
bool FileExists(const QString& folder, const QString& name);
// True when `folder` holds a sub-folder named `name`, compared without regard to case.
bool FolderExists(const QString& folder, const QString& name);
// Makes folder `name` in `parent` unless it is there (any letter case).
// Another computer sharing the folder may make it at the same moment: finding
// it made then is no error.
void MakeFolderUnlessThere(const QString& parent, const QString& name);
// Opens a page or document with the desktop's handler; when none takes it
// (no browser or viewer installed), a message names what could not be opened.
// The loaded windows named in `stepAside` (the floating terms window and
// calculator) are minimised first to make room for the page, and come back
// when it could not be opened. False when it did not open.
bool OpenWithDesktop(const QString& target, const QStringList& stepAside = {});
// What OpenWithDesktop says of `target` that could not be opened, `why` on
// a line below; the windows of `stepAside` it minimised come back.
void SayNotOpened(const QString& target, const QString& why);
