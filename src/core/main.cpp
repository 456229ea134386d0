// The executable: the application object, the program's title, the reporter
// for errors that escape event handlers, the start procedure, and the event
// loop for as long as a window is loaded.
#include <QApplication>

#include "core/seams.h"
#include "core/startup.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/form.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A loaded window keeps the program running even while it is hidden;
    // the program ends when the last window is unloaded.
    QApplication::setQuitOnLastWindowClosed(false);
    vb::SetAppTitle(QStringLiteral("Ambrovel"));
    InstallUnhandledErrorReporter();
    InstallSeams();

    Main();

    return vb::RunWhileWindowsLoaded();
}
