#include "engine/platform/device_language.h"

#include <SDL.h>

#include <cctype>

namespace eng {
namespace {

// ISO 639 codes are two or three letters; anything else ("C", "POSIX", "")
// says the system has no real preference.
bool IsLanguageCode(const char* code) {
  if (!code) return false;
  std::size_t n = 0;
  for (; code[n] != '\0'; ++n) {
    if (!std::isalpha(static_cast<unsigned char>(code[n]))) return false;
  }
  return n == 2 || n == 3;
}

}  // namespace

std::string DeviceLanguage() {
  std::string language = "en";
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return language;
  for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
    if (IsLanguageCode(l->language)) {
      language = l->language;
      for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      break;
    }
  }
  SDL_free(locales);
  return language;
}

}  // namespace eng
