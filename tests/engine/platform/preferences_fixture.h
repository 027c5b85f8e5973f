#pragma once
// Preferences tests start with the store closed and the log captured, and
// leave the store closed, whatever the test did to it.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace eng::testing {

class PreferencesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::Close();
    log::StartCapture();
    log::ClearCaptured();
  }
  void TearDown() override {
    Preferences::Close();
    log::StopCapture();
  }
};

}  // namespace eng::testing
