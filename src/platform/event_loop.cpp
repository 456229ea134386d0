#include "platform/event_loop.h"

#include <QApplication>
#include <QTimer>

#include "platform/form.h"

namespace vb {

int RunWhileWindowsLoaded()
{
    if (Forms().empty())
        return 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (Forms().empty())
            QApplication::quit();
    });
    watch.start(100);
    return QApplication::exec();
}

}  // namespace vb
