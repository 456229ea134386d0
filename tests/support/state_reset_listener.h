// Every case starts and ends with the program's state as at the start of a
// run, whatever the case before it (or the fixture) left behind. Header only,
// so that a test main linking nothing but the lower floors can use it.
#pragma once

#include <gtest/gtest.h>

#include "shared/state_reset.h"

namespace testing_support {

class StateResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetProgramState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetProgramState(); }
};

}  // namespace testing_support
