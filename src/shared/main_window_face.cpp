#include "shared/main_window_face.h"

#include "platform/errors.h"
#include "shared/seam.h"

namespace {
StartUpSeam<MainWindowFace&()> gMainWindowMaker{"the main window's maker (SetMainWindowMaker)"};
}

MainWindowFace::MainWindowFace()
    : vb::Form(QStringLiteral("frmMain"), vb::kMdiParent), MainMenuBar(this), MainWindowBars(this)
{
}

MainWindowFace& MainWindow()
{
    // Without a maker nothing can show the proposal: a start-up fault, not
    // something a user can mend.
    if (!gMainWindowMaker)
        vb::Raise(vb::errObjectVariableNotSet);
    return gMainWindowMaker();
}

void SetMainWindowMaker(MainWindowMaker maker) { gMainWindowMaker = maker; }
