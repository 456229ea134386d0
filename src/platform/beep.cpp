#include "platform/beep.h"

#include <QApplication>

namespace vb {
namespace {
int g_beeps = 0;
}

void Beep()
{
    ++g_beeps;
    QApplication::beep();
}

int BeepCount() { return g_beeps; }

}  // namespace vb
