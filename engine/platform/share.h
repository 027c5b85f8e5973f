#pragma once
// Shares a short text (a link to the game, a message for parents). On the
// desktop the text goes to the clipboard; on Android it will go to the
// system's share sheet.
#include <functional>
#include <string>

namespace eng {

// Shares `text`; `subject` is used where the target has one (e-mail), the
// desktop clipboard gets `text` alone. Returns false and logs on failure.
// Main thread (the clipboard needs SDL's video subsystem).
bool ShareText(const std::string& subject, const std::string& text);

// Replaces the system share with `sharer` so headless runs and tests record
// what was shared instead. An empty function restores the system. Main thread.
void SetShareForTesting(std::function<bool(const std::string& subject, const std::string& text)> sharer);

}  // namespace eng
