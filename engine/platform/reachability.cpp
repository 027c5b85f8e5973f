/*
 * Decides whether a network attempt makes sense by asking only local state: a process-wide atomic
 * override, two environment switches, then the machine's own interface addresses. No packet is
 * sent. The address rule is split in two: one function copies what the system lists, unfiltered,
 * and another judges that plain list, so the judgement can run on made-up addresses without
 * touching the system.
 */
#include "engine/platform/reachability.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/core/log.h"
#include "engine/core/identity.h"

namespace eng {

namespace {

// -1 none, 0 unreachable, 1 reachable.
std::atomic<int> gOverride{-1};

// True for "1"; unset, empty and "0" are false; anything else is logged and
// counts as unset, so a typo never forces either way.
bool SwitchIsOn(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return false;
  const std::string_view v(value);
  if (v == "1") return true;
  if (!v.empty() && v != "0") log::warn("{}={} is not understood (use 1 or 0); ignored", name, v);
  return false;
}

}  // namespace

void SetReachabilityOverride(std::optional<bool> answer) { gOverride.store(answer ? (*answer ? 1 : 0) : -1); }

bool IsInternetReachable() {
  // Loaded once, so both tests below see the same answer even if another thread changes the
  // override in between.
  const int forced = gOverride.load();
  if (forced >= 0) return forced == 1;
  if (SwitchIsOn(EnvName("OFFLINE").c_str())) return false;
  if (SwitchIsOn(EnvName("ONLINE").c_str())) return true;
#if defined(__ANDROID__)
    // ANDROID: ConnectivityManager.getActiveNetworkInfo() through JNI goes here.
#endif
  return AnyUsableAddress(ListInterfaceAddresses());
}

std::vector<InterfaceAddress> ListInterfaceAddresses() {
  std::vector<InterfaceAddress> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    log::warn("Cannot list the network interfaces: {}", std::strerror(errno));
    return out;
  }
  // The list has one node per address, so an interface with both IPv4 and IPv6 appears twice.
  for (const ifaddrs* ifa = list; ifa; ifa = ifa->ifa_next) {
    if (!ifa->ifa_addr) continue;  // an interface without an address of its own
    InterfaceAddress a;
    a.up = (ifa->ifa_flags & IFF_UP) != 0;
    a.loopback = (ifa->ifa_flags & IFF_LOOPBACK) != 0;
    if (ifa->ifa_addr->sa_family == AF_INET) {
      a.family = InterfaceAddress::Family::IPv4;
      const auto* in = reinterpret_cast<const sockaddr_in*>(ifa->ifa_addr);
      std::memcpy(a.bytes.data(), &in->sin_addr, 4);
    } else if (ifa->ifa_addr->sa_family == AF_INET6) {
      a.family = InterfaceAddress::Family::IPv6;
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(ifa->ifa_addr);
      std::memcpy(a.bytes.data(), &in6->sin6_addr, 16);
    }
    // Addresses of other families are kept too, as Other with zero bytes; dropping them is left to
    // AnyUsableAddress.
    out.push_back(a);
  }
  freeifaddrs(list);
  return out;
}

bool AnyUsableAddress(std::span<const InterfaceAddress> addresses) {
  for (const InterfaceAddress& a : addresses) {
    if (!a.up || a.loopback) continue;
    const auto& b = a.bytes;
    switch (a.family) {
      case InterfaceAddress::Family::IPv4:
        // Here `continue` leaves the switch and moves the loop on to the next address.
        if (b[0] == 169 && b[1] == 254) continue;        // link-local
        if ((b[0] | b[1] | b[2] | b[3]) == 0) continue;  // none assigned yet
        return true;
      case InterfaceAddress::Family::IPv6: {
        // The mask keeps the top two bits, as a /10 prefix needs: fe9a:: gives 0x9a & 0xc0 = 0x80
        // and is skipped, fec0:: gives 0xc0 and is not.
        if (b[0] == 0xfe && (b[1] & 0xc0) == 0x80) continue;  // link-local
        std::uint8_t any = 0;
        for (std::uint8_t x : b) any |= x;
        if (any == 0) continue;  // none assigned yet
        return true;
      }
      case InterfaceAddress::Family::Other: continue;
    }
  }
  return false;
}

}  // namespace eng
