#pragma once
// A short message that pops up near the bottom of the screen and fades away.
#include <string>

namespace nail::Toast {
// Replaces a message still showing. Main thread.
void Show(const std::string& message, float seconds = 2.2f);
}  // namespace nail::Toast
