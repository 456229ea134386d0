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

int RunProgram(int& argc, char** argv, const std::function<void()>& start)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    start();
    return RunWhileWindowsLoaded();
}

}  // namespace vb
