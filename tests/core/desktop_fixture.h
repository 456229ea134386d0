// A fixture for the cases where the main window works together with the
// other windows on a desktop: the main window open as at start-up, placed
// and made the active window by the window manager (on xcb), and printing
// writing PDF files, as on any desktop.
#pragma once

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "support/desktop_session.h"
#include "support/typing_fixture.h"
#include "support/wait.h"

namespace testing_support {

class DesktopFixture : public TypingFixture {
protected:
    void BeforeOpening() override { PrintToPdfFiles(); }

    void SetUp() override
    {
        TypingFixture::SetUp();
        // The window manager has placed and activated the main window, so a
        // click lands where the control shows.
        ASSERT_TRUE(WaitUntilExposed(Main().WindowWidget()));
        ASSERT_TRUE(BecomesWmActive(Main().WindowWidget()));
    }

    // A click in the middle of `c`, through the window system.
    static void Click(vb::Control& c) { ClickOnDesktop(c.Widget(), c.Widget()->rect().center()); }

    // Waits until `form` is shown and has the keys.
    static bool ComesUpWithTheKeys(vb::Form& form)
    {
        return WaitUntil([&] { return form.IsLoaded() && form.Visible(); }) && BecomesWmActive(form.WindowWidget());
    }
};

}  // namespace testing_support
