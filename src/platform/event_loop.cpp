/*
 * Runs the Qt application until no form is loaded, checking Forms() every 100 ms so that hidden
 * windows keep the program alive.
 */
#include "platform/event_loop.h"

#include <QApplication>
#include <QTimer>

#include "platform/background_writes.h"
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
    // Otherwise Qt would quit when the last visible window closed while hidden forms were still
    // loaded.
    QApplication::setQuitOnLastWindowClosed(false);
    start();
    const int status = RunWhileWindowsLoaded();
    // The last backup copy lands before the program ends.
    FinishBackgroundWrites();
    return status;
}

}  // namespace vb
