// Test helpers for the scripted dialog responder.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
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

    // From here on the dialogs asked count as new (the questions of a start-up
    // that a case is not about are then left out of NewPrompts).
    void MarkAsked() { marked_ = Asked().size(); }
    // The prompts of the dialogs asked since MarkAsked (since the start when
    // it was never called), in order.
    QStringList NewPrompts() const
    {
        QStringList prompts;
        for (size_t i = marked_; i < Asked().size(); ++i)
            prompts << Asked()[i].prompt;
        return prompts;
    }

private:
    size_t marked_ = 0;
};

}  // namespace testing_support
