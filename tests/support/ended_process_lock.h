// A lock file left by a program that crashed on this computer.
#pragma once

#include <QString>
#include <sys/types.h>

namespace testing_support {

// A process of this computer takes the lock file `lockPath` and ends holding
// it (no unlock runs), as a program that crashes does. Its number; 0 when
// the lock file was not left.
pid_t LeaveLockOfEndedProcess(const QString& lockPath);

}  // namespace testing_support
