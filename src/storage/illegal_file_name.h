// The check a typed name passes before it becomes a file name (defined with
// the file-name checks of the proposal files).
#pragma once

#include <QString>

// True, after telling the user, when `name` may not become a file name.
bool IllegalFileName(const QString& name);
