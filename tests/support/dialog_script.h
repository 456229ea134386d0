// Test helpers for the scripted dialog responder.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <vector>

#include "platform/dialogs.h"

namespace testing_support {

// Clears the responder at the start of a test and checks at its end that
// every scripted answer was used. The reset forgets the answers left, so a
// fixture that runs it in its TearDown checks first (ExpectAllUsed).
class DialogScript {
public:
    DialogScript() { vb::DialogResponder::Clear(); }
    ~DialogScript()
    {
        ExpectAllUsed();
        vb::DialogResponder::Clear();
    }
    static void ExpectAllUsed()
    {
        EXPECT_EQ(vb::DialogResponder::Pending(), 0u) << "scripted dialog answers left unused";
    }
    DialogScript& Answer(int button)
    {
        vb::DialogResponder::Answer(button);
        return *this;
    }
    DialogScript& AnswerInput(const QString& text)
    {
        vb::DialogResponder::AnswerInput(text);
        return *this;
    }
    const std::vector<vb::AskedDialog>& Asked() const { return vb::DialogResponder::Asked(); }
};

}  // namespace testing_support
