/*
 * Adds to the booted game a recorded link opener and share sheet, a fixed reachability and a
 * captured log. SetUp relies on GameFixture having booted first, and TearDown lifts the language,
 * reachability and capture settings before the game goes down.
 */
#include "support/exit_fixture.h"

#include "engine/core/log.h"
#include "engine/platform/device_language.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/reachability.h"
#include "engine/platform/share.h"
#include "game/core/parental_gate.h"

namespace test {

void ExitFixture::SetUp() {
  GameFixture::SetUp();
  // After the boot, which puts the headless loggers in place.
  eng::SetLinkOpenerForTesting([this](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  eng::SetShareForTesting([this](const std::string&, const std::string& text) {
    shared.push_back(text);
    return true;
  });
  eng::SetReachabilityOverride(true);
  // Boot asks for the level "warn", so this has to come after it.
  eng::log::SetLevel("info");
  eng::log::StartCapture();
  eng::log::ClearCaptured();
  ASSERT_TRUE(WaitForScene("home"));
  Frames(2);
}

void ExitFixture::TearDown() {
  eng::SetDeviceLanguageForTesting(std::nullopt);
  eng::SetReachabilityOverride(std::nullopt);
  eng::log::StopCapture();
  GameFixture::TearDown();
}

void ExitFixture::PassGate() {
  ASSERT_TRUE(nail::ParentalGate::instance);
  for (int digit : nail::ParentalGate::instance->answer()) Tap("@key" + std::to_string(digit));
}

// One more, modulo ten, always differs from the digit: 3 gives 4, 9 gives 0.
int ExitFixture::WrongKey() const { return (nail::ParentalGate::instance->answer()[0] + 1) % 10; }

}  // namespace test
