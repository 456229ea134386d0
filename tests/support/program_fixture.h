// A fixture for tests that run program code: a temporary folder as the
// program folder, program state reset before and after each case, every
// window unloaded afterwards, and the dialog script checked at the end.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "support/dialog_script.h"
#include "support/folder_fixture.h"

namespace testing_support {

class ProgramFixture : public FolderFixture {
public:
    // Puts the files a program folder ships with into `folder`, as after the
    // first start: preferences marked as started before, the proposals folder
    // with its starter files and a tax rate.
    static void InstallStarterFiles(const QString& folder);

protected:
    // Both run the one reset of the program's state and the layer's hooks
    // (ResetProgramState); SetUp then puts the program into the folder.
    void SetUp() override;
    void TearDown() override;
    // The temporary folder as the program folder, and vb::End not ending the
    // test run; part of SetUp, again after a reset in the middle of a case.
    void UseProgramFolder();

    DialogScript dialogs;
};

}  // namespace testing_support
