#pragma once
// The one check for "is this a web address we may hand on", shared by the
// link opener and the downloader so the two can never disagree.
#include <string>
#include <string_view>

namespace eng {

// True for an http:// or https:// address (scheme in any letter case) with a
// host after the slashes and no spaces or control characters anywhere.
// Pure function, any thread.
bool IsWebUrl(std::string_view url);

// True for a store page of one app, exactly "market://details?id=" and a
// package name (dotted words of letters, digits and underscores, each
// starting with a letter), nothing after it. Pure function, any thread.
bool IsStoreUrl(std::string_view url);

// The store's web page for a store link ("https://play.google.com/...");
// empty when `url` is not one. Pure function, any thread.
std::string StoreWebPage(std::string_view url);

}  // namespace eng
