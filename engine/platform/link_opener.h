#pragma once
// Opens a web page in the system's browser (the parents' page, the privacy
// policy) or an app's page in the store. Only web addresses and store links
// ("market://details?id=..." , see IsStoreUrl) are ever handed to the system:
// anything else (file:, intent:, javascript:, a bare path) is refused with a
// log line. A store link goes to the store app on Android; on the desktop it
// becomes the store's web page.
#include <functional>
#include <string>

namespace eng {

// Opens `url` if it is an http(s) address (see IsWebUrl) or a store link;
// returns false and logs when it is refused or the system could not open it.
// Main thread.
bool OpenLink(const std::string& url);

// Replaces the system browser with `opener` (tests, headless runs) so no
// browser is ever launched; it sees only addresses that passed the check,
// as the system would get them (on the desktop, store links as web pages).
// An empty function restores the system browser. Main thread.
void SetLinkOpenerForTesting(std::function<bool(const std::string&)> opener);

}  // namespace eng
