// Kestrove: installs an upgrade of Ambrovel. Its one window is all it has;
// unloading the window ends the program.
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/form.h"
#include "upgrader/frmUpgradeFile.h"

int main(int argc, char** argv)
{
    return vb::RunProgram(argc, argv, [] {
        vb::SetAppTitle(QStringLiteral("Kestrove"));
        vb::Instance<frmUpgradeFile>().Show();
    });
}
