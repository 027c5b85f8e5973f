// Whether the game tries the network: which forced answer wins, and how the
// desktop judges its network interfaces.
#include "engine/platform/reachability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "scoped_env.h"

namespace eng {
namespace {

class ReachabilityTest : public ::testing::Test {
 protected:
  // Both switches start from null, so a value set on the machine running the tests cannot decide
  // an answer.
  void SetUp() override {
    env.Set("NAILSALON_OFFLINE", nullptr);
    env.Set("NAILSALON_ONLINE", nullptr);
  }
  void TearDown() override {
    // The override belongs to the process, not to the fixture, and would otherwise decide the
    // answers in later tests.
    SetReachabilityOverride(std::nullopt);
    log::StopCapture();
    log::ClearCaptured();
  }
  testing::ScopedEnv env;
};

TEST_F(ReachabilityTest, ForcedAnswersApplyInOrder) {
  struct Case {
    // Three states are needed: true and false force an answer, while nullopt leaves the decision
    // to the switches.
    std::optional<bool> override;
    const char* offline;
    const char* online;
    bool reachable;
    const char* why;
  };
  const Case cases[] = {
      {true, "1", nullptr, true, "the override beats the offline switch"},
      {false, nullptr, "1", false, "the override beats the online switch"},
      {std::nullopt, "1", nullptr, false, "offline switch"},
      {std::nullopt, nullptr, "1", true, "online switch"},
      {std::nullopt, "1", "1", false, "offline beats online"},
      {std::nullopt, "0", "1", true, "0 is off"},
      {std::nullopt, "", "1", true, "empty is off"},
      {std::nullopt, "yes", "1", true, "only 1 forces offline"},
      {std::nullopt, "true", "1", true, "only 1 forces offline"},
  };
  // Each round sets the override and both switches, so nothing carries over from the row before.
  for (const Case& c : cases) {
    SetReachabilityOverride(c.override);
    env.Set("NAILSALON_OFFLINE", c.offline);
    env.Set("NAILSALON_ONLINE", c.online);
    EXPECT_EQ(IsInternetReachable(), c.reachable) << c.why;
  }
}

TEST_F(ReachabilityTest, ClearingTheOverrideGoesBackToTheRules) {
  env.Set("NAILSALON_OFFLINE", "1");
  SetReachabilityOverride(true);
  ASSERT_TRUE(IsInternetReachable());
  // The offline switch has been set throughout. Clearing the override must bring it back into
  // force, not leave the last forced answer standing.
  SetReachabilityOverride(std::nullopt);
  EXPECT_FALSE(IsInternetReachable());
}

TEST_F(ReachabilityTest, ASwitchValueItDoesNotUnderstandIsLoggedAndIgnored) {
  log::StartCapture();
  env.Set("NAILSALON_OFFLINE", "yes");
  env.Set("NAILSALON_ONLINE", "1");
  // The online switch makes the outcome certain: had "yes" counted as offline, this would be false
  // whatever the machine's network.
  EXPECT_TRUE(IsInternetReachable());
  EXPECT_TRUE(log::CapturedContains("NAILSALON_OFFLINE=yes is not understood"));
  log::ClearCaptured();
  env.Set("NAILSALON_OFFLINE", "0");
  // The result does not matter here; the call is made for what it logs.
  IsInternetReachable();
  EXPECT_FALSE(log::CapturedContains("not understood")) << "0 is a proper value";
}

TEST_F(ReachabilityTest, UnforcedTheDesktopAsksItsInterfaces) {
  // Every Linux machine, even a sandbox without network, has the loopback
  // interface: the listing must see it as up, loopback and 127.0.0.1.
  const std::vector<InterfaceAddress> list = ListInterfaceAddresses();
  const bool sawLoopback = std::any_of(list.begin(), list.end(), [](const InterfaceAddress& a) {
    return a.up && a.loopback && a.family == InterfaceAddress::Family::IPv4 && a.bytes[0] == 127 && a.bytes[3] == 1;
  });
  EXPECT_TRUE(sawLoopback);
  // The answer itself depends on the machine, so the test only requires it to agree with the rule
  // applied to the same listing.
  EXPECT_EQ(IsInternetReachable(), AnyUsableAddress(list));
}

InterfaceAddress V4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, bool up = true,
                    bool loopback = false) {
  InterfaceAddress x;
  x.up = up;
  x.loopback = loopback;
  x.family = InterfaceAddress::Family::IPv4;
  x.bytes = {a, b, c, d};
  return x;
}

// The leading bytes go to the front and the last one to byte 15, while those between keep their
// initial value. With zeros there, {0xfe, 0x80} and 1 make fe80::1, and an empty list with 0 makes
// the unassigned address.
InterfaceAddress V6(std::initializer_list<std::uint8_t> leading, std::uint8_t last, bool up = true) {
  InterfaceAddress x;
  x.up = up;
  x.family = InterfaceAddress::Family::IPv6;
  std::copy(leading.begin(), leading.end(), x.bytes.begin());
  x.bytes[15] = last;
  return x;
}

// The family stays at its initial value, which is neither IPv4 nor IPv6. The interface is up, so
// the missing address is the reason it does not count.
InterfaceAddress NotIp() {
  InterfaceAddress x;
  x.up = true;
  return x;
}

TEST(AnyUsableAddress, NeedsARoutableAddressOnAnInterfaceThatIsUpAndNotLoopback) {
  struct Case {
    std::vector<InterfaceAddress> addresses;
    bool usable;
    const char* what;
  };
  // IPv6 link-local is fe80::/10, fixed by the first ten bits: 0xfe and then binary 10. The second
  // byte therefore runs from 0x80 to 0xbf (10111111), and 0xc0 (11000000) is the first one
  // outside. For IPv4 the range is 169.254.x.x. The rows with several addresses show that unusable
  // ones do not spoil a usable one.
  const Case cases[] = {
      {{}, false, "no interfaces"},
      {{V4(192, 168, 1, 20)}, true, "private IPv4 (home Wi-Fi)"},
      {{V4(192, 168, 1, 20, false)}, false, "interface down"},
      {{V4(127, 0, 0, 1, true, true)}, false, "loopback"},
      {{V4(169, 254, 7, 9)}, false, "IPv4 link-local, no DHCP answer"},
      {{V4(0, 0, 0, 0)}, false, "IPv4 not assigned"},
      {{V6({0xfe, 0x80}, 1)}, false, "IPv6 link-local"},
      {{V6({0xfe, 0xbf}, 1)}, false, "IPv6 link-local, top of the range"},
      {{V6({0xfe, 0xc0}, 1)}, true, "just above IPv6 link-local"},
      {{V6({0x20, 0x01, 0x0d, 0xb8}, 5)}, true, "global IPv6"},
      {{V6({}, 0)}, false, "IPv6 not assigned"},
      {{NotIp()}, false, "link-layer entry only"},
      {{V4(127, 0, 0, 1, true, true), V6({0xfe, 0x80}, 1), V4(10, 0, 0, 2, false), NotIp()},
       false,
       "nothing usable among several"},
      {{V4(127, 0, 0, 1, true, true), V6({0xfe, 0x80}, 1), V4(10, 0, 0, 2)}, true, "one usable among several"},
  };
  for (const Case& c : cases) EXPECT_EQ(AnyUsableAddress(c.addresses), c.usable) << c.what;
}

}  // namespace
}  // namespace eng
