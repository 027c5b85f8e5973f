#pragma once
// The one check for "is this a web address we may hand on", shared by the
// link opener and the downloader so the two can never disagree.
#include <string_view>

namespace eng {

// True for an http:// or https:// address (scheme in any letter case) with a
// host after the slashes and no spaces or control characters anywhere.
// Pure function, any thread.
bool IsWebUrl(std::string_view url);

}  // namespace eng
