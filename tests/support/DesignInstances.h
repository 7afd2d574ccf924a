#pragma once

// A GoogleTest fixture for tests of the design components: the appearance and the haptics they
// read are instances of the test's own, installed for each test and taken away after it.

#include "platform/Appearance.h"
#include "platform/Haptics.h"

#include <gtest/gtest.h>

namespace vessora::testing {

class DesignInstances : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Appearance::setInstance(&appearance);
        platform::Haptics::setInstance(&haptics);
    }
    void TearDown() override
    {
        platform::Appearance::setInstance(nullptr);
        platform::Haptics::setInstance(nullptr);
    }
    platform::Appearance appearance;
    platform::Haptics haptics;
};

} // namespace vessora::testing
