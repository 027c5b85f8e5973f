#pragma once
// The language the player's device is set to, for picking the game's texts.
#include <string>

namespace eng {

// The first preferred language as a lower-case ISO 639 code ("en", "de",
// "pt"); "en" when the system names none or only "C"/"POSIX". Any thread.
std::string DeviceLanguage();

}  // namespace eng
