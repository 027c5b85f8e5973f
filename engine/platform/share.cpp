#include "engine/platform/share.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {
namespace {

using Sharer = std::function<bool(const std::string&, const std::string&)>;

Sharer& Override() {
  static Sharer sharer;
  return sharer;
}

}  // namespace

bool ShareText(const std::string& subject, const std::string& text) {
  if (auto& sharer = Override()) return sharer(subject, text);
#if defined(__ANDROID__)
  // ANDROID: the share sheet goes here, through JNI on the activity from
  // SDL_AndroidGetActivity():
  //   Intent i = new Intent(Intent.ACTION_SEND);
  //   i.setType("text/plain");
  //   i.putExtra(Intent.EXTRA_SUBJECT, subject);
  //   i.putExtra(Intent.EXTRA_TEXT, text);
  //   activity.startActivity(Intent.createChooser(i, null));
  // Until then sharing is refused rather than silently dropped.
  log::warn("Sharing is not available on Android yet (subject '{}')", subject);
  (void)text;
  return false;
#else
  (void)subject;
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    log::warn("Could not share: copying to the clipboard failed: {}", SDL_GetError());
    return false;
  }
  log::info("Shared text by copying it to the clipboard");
  return true;
#endif
}

void SetShareForTesting(Sharer sharer) { Override() = std::move(sharer); }

}  // namespace eng
