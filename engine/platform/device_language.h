#pragma once
// The language the player's device is set to, for picking the game's texts.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The first preferred language as a lower-case ISO 639 code ("en", "de",
// "pt"); "en" when the system names none or only "C"/"POSIX". Any thread.
std::string DeviceLanguage();

// The language's name in the form the game's text tables use for their
// sections: "English", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
// ... for a code or tag ("en", "vi", "zh-Hans", "zh_TW", "pt-BR"; any letter
// case). "Unknown" for a language outside the table. Pure function, any thread.
std::string LanguageName(std::string_view tag);

// The device's language by that name; Chinese tells the scripts apart by the
// script or region the system gives. Any thread.
std::string DeviceLanguageName();

// While set, the device reports `tag` ("vi", "zh-Hant") to both calls above;
// nullopt goes back to the system. Any thread. Meant for tests.
void SetDeviceLanguageForTesting(std::optional<std::string> tag);

}  // namespace eng
