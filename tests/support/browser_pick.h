// Opening a file through the file browser as the user does: the command
// shows the browser, the user goes to a folder, picks the file and clicks OK.
#pragma once

#include <gtest/gtest.h>

#include "platform/menu.h"
#include "tools/frmFile.h"

namespace testing_support {

// Shows the file browser with `menu`, goes to `folder` (a full path), picks
// `name` in its file list and clicks OK; fails when `name` is not listed.
inline void PickInBrowser(vb::Menu& menu, const QString& folder, const QString& name)
{
    menu.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    browser.ShowFolder(folder);
    int index = -1;
    for (int i = 0; i < browser.FileList1.ListCount(); ++i)
        if (browser.FileList1.List(i) == name) index = i;
    ASSERT_GE(index, 0) << name.toStdString() << " is not listed";
    browser.FileList1.SetListIndex(index);
    browser.cmdOpenOK.DoClick();
}

}  // namespace testing_support
