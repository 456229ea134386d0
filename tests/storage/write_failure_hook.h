// Makes file writes fail for tests whose files cannot include the file
// system's header next to the windows' one.
#pragma once

#include <QString>

// Every write to a path containing `part` fails after writing part of its
// data; an empty `part` lets writes succeed again.
void FailWritesToPathsContaining(const QString& part);
