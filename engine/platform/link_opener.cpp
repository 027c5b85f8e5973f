#include "engine/platform/link_opener.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/web_url.h"

namespace eng {
namespace {

std::function<bool(const std::string&)>& Override() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

// What the system is handed for an accepted link.
std::string SystemAddress(const std::string& url) {
#ifdef __ANDROID__
  return url;  // the store app answers market: links itself
#else
  return IsStoreUrl(url) ? StoreWebPage(url) : url;
#endif
}

}  // namespace

bool OpenLink(const std::string& link) {
  if (!IsWebUrl(link) && !IsStoreUrl(link)) {
    log::warn("Refused to open link '{}': only http, https and store addresses are opened", link);
    return false;
  }
  const std::string url = SystemAddress(link);
  if (auto& opener = Override()) return opener(url);
  // SDL_OpenURL starts the handler directly (xdg-open, an Android intent),
  // never through a shell, so the address cannot be read as a command.
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warn("Could not open link '{}': {}", url, SDL_GetError());
    return false;
  }
  log::info("Opened link {}", url);
  return true;
}

void SetLinkOpenerForTesting(std::function<bool(const std::string&)> opener) { Override() = std::move(opener); }

}  // namespace eng
