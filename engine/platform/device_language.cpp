/*
 * Finds the language the device prefers, as a code or as an English name. A tag set for tests
 * wins; otherwise SystemTag takes it from SDL's list of locales. DeviceLanguage cuts the tag down
 * to its language, while DeviceLanguageName passes it whole to LanguageName, which needs the
 * script or region to tell the Chinese names apart. The override is shared state, read and
 * replaced under one mutex.
 */
#include "engine/platform/device_language.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>

namespace eng {
namespace {

// ISO 639 codes are two or three letters; anything else ("C", "POSIX", "")
// says the system has no real preference.
bool IsLanguageCode(const char* code) {
  if (!code) return false;
  std::size_t n = 0;
  for (; code[n] != '\0'; ++n) {
    // The cast matters: isalpha is undefined for a negative char, which a byte above 127 can be.
    if (!std::isalpha(static_cast<unsigned char>(code[n]))) return false;
  }
  return n == 2 || n == 3;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::mutex& OverrideMutex() {
  static std::mutex m;
  return m;
}

// Callers must hold OverrideMutex while they use the reference; CurrentOverride copies the value
// out so its callers need no lock.
std::optional<std::string>& Override() {
  static std::optional<std::string> tag;
  return tag;
}

std::optional<std::string> CurrentOverride() {
  std::lock_guard lock(OverrideMutex());
  return Override();
}

// The system's first real preference as "language" or "language-REGION".
std::string SystemTag() {
  std::string tag = "en";
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return tag;
  // The list ends at an entry with a null language. "C" fails the length test and is passed over;
  // with no usable entry the tag stays "en".
  for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
    if (IsLanguageCode(l->language)) {
      tag = Lower(l->language);
      if (l->country && *l->country) tag += std::string("-") + l->country;
      break;
    }
  }
  SDL_free(locales);
  return tag;
}

struct Named {
  const char* code;
  const char* name;
};

// Old codes some systems still report sit beside the current ones.
constexpr Named kNames[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hi", "Hindi"},         {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"no", "Norwegian"},     {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

}  // namespace

std::string DeviceLanguage() {
  // An override may use either separator, so "pt_BR" gives "pt"; without one, find_first_of
  // returns npos and the whole tag is kept.
  if (auto tag = CurrentOverride()) return Lower(tag->substr(0, tag->find_first_of("-_")));
  const std::string tag = SystemTag();
  return tag.substr(0, tag.find('-'));
}

std::string LanguageName(std::string_view tag) {
  const std::string lower = Lower(tag);
  const std::size_t cut = lower.find_first_of("-_");
  const std::string code = lower.substr(0, cut);
  if (code == "zh") {
    // Traditional characters: named outright, or the regions that use them.
    const std::string rest = cut == std::string::npos ? "" : lower.substr(cut);
    // Looked for before the regions, since "zh-Hans-HK" also contains "hk" but asks for simplified
    // characters. A bare "zh" has an empty rest and ends up simplified too.
    if (rest.find("hans") != std::string::npos) return "ChineseSimplified";
    for (const char* traditional : {"hant", "tw", "hk", "mo"}) {
      if (rest.find(traditional) != std::string::npos) return "ChineseTraditional";
    }
    return "ChineseSimplified";
  }
  const auto* it = std::find_if(std::begin(kNames), std::end(kNames), [&](const Named& n) { return code == n.code; });
  return it != std::end(kNames) ? it->name : "Unknown";
}

std::string DeviceLanguageName() {
  if (auto tag = CurrentOverride()) return LanguageName(*tag);
  return LanguageName(SystemTag());
}

// Passing nullopt brings the system's preference back.
void SetDeviceLanguageForTesting(std::optional<std::string> tag) {
  std::lock_guard lock(OverrideMutex());
  Override() = std::move(tag);
}

}  // namespace eng
