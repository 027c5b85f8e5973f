#pragma once
// Opens a web page in the system's browser (the parents' page, the privacy
// policy). Only web addresses are ever handed to the system: anything else
// (file:, intent:, javascript:, a bare path) is refused with a log line.
#include <functional>
#include <string>

namespace eng {

// Opens `url` if it is an http(s) address (see IsWebUrl); returns false and
// logs when it is refused or the system could not open it. Main thread.
bool OpenLink(const std::string& url);

// Replaces the system browser with `opener` (tests, headless runs) so no
// browser is ever launched; it sees only addresses that passed the check.
// An empty function restores the system browser. Main thread.
void SetLinkOpenerForTesting(std::function<bool(const std::string&)> opener);

}  // namespace eng
