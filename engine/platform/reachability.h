#pragma once
// Whether it is worth trying the network at all (the promotion download).
// Reachable is not connected: a captive portal or a dead router still says
// yes, so a caller still needs its own time-outs.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

// The first rule that applies decides:
//   1. the answer set with SetReachabilityOverride;
//   2. environment <prefix>OFFLINE=1 (the identity's prefix): not reachable (tests, offline play);
//   3. environment <prefix>ONLINE=1: reachable (a network this check
//      misjudges);
//   4. desktop: reachable when an interface other than loopback is up and
//      has an address that is not link-local (AnyUsableAddress).
// Any other value of the two variables is logged and ignored ("0" and empty
// count as unset). Android will ask the connectivity service. Any thread;
// not cached, and cheap enough for a screen's start, not for every frame.
bool IsInternetReachable();

// While set, IsInternetReachable answers `answer` whatever the rules say;
// nullopt goes back to the rules. Any thread. Meant for tests.
void SetReachabilityOverride(std::optional<bool> answer);

// One address of one network interface, as rule 4 sees it.
struct InterfaceAddress {
  enum class Family { IPv4, IPv6, Other };
  bool up = false;
  bool loopback = false;
  Family family = Family::Other;
  std::array<std::uint8_t, 16> bytes{};  // network order; IPv4 uses the first four
};

// This machine's interface addresses (getifaddrs); empty, with a log line,
// when they cannot be listed. Any thread.
std::vector<InterfaceAddress> ListInterfaceAddresses();

// Rule 4: some address is IPv4 or IPv6 on an interface that is up and not
// loopback, and is not link-local (169.254/16, fe80::/10: an interface gets
// those without any network behind it).
bool AnyUsableAddress(std::span<const InterfaceAddress> addresses);

}  // namespace eng
