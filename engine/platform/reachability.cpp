#include "engine/platform/reachability.h"

#include <cstdlib>
#include <cstring>

namespace eng {

bool IsInternetReachable() {
#if defined(__ANDROID__)
  // ANDROID: ConnectivityManager.getActiveNetworkInfo() through JNI goes here.
#endif
  const char* offline = std::getenv("NAILSALON_OFFLINE");
  return !(offline && std::strcmp(offline, "1") == 0);
}

}  // namespace eng
