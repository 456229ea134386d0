// Opening a page or document with the desktop's handler, the floating
// windows stepping aside for it.
#pragma once

#include <QString>
#include <QStringList>

// Opens a page or document with the desktop's handler; when none takes it
// (no browser or viewer installed), a message names what could not be opened.
// The loaded windows named in `stepAside` (the floating terms window and
// calculator) are minimised first to make room for the page, and come back
// when it could not be opened. False when it did not open.
bool OpenWithDesktop(const QString& target, const QStringList& stepAside = {});
// What OpenWithDesktop says of `target` that could not be opened, `why` on
// a line below; the windows of `stepAside` it minimised come back.
void SayNotOpened(const QString& target, const QString& why);
