// The executable: the application object, the program's title, the reporter
// for errors that escape event handlers, the start procedure, and the event
// loop for as long as a window is loaded.
#include "core/seams.h"
#include "core/startup.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/form.h"

int main(int argc, char** argv)
{
    return vb::RunProgram(argc, argv, [] {
        vb::SetAppTitle(QStringLiteral("Ambrovel"));
        InstallUnhandledErrorReporter();
        InstallSeams();
        Main();
    });
}
