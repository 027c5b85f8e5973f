/*
 * Judges addresses by their text alone, with no network lookup. IsWebUrl narrows from forbidden
 * bytes to the scheme to the host, and StoreWebPage builds its link only from a package name that
 * IsStoreUrl has accepted.
 */
#include "engine/platform/web_url.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

constexpr std::string_view kStorePrefix = "market://details?id=";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  // Spaces and control bytes are how an address smuggles a second argument
  // or a header into whatever receives it.
  if (std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters without this cast.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
      })) {
    return false;
  }
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  // "http://:80/" and "http://@/" name no host.
  return !authority.empty() && authority.front() != ':';
}

bool IsStoreUrl(std::string_view url) {
  if (!url.starts_with(kStorePrefix)) return false;
  const std::string_view id = url.substr(kStorePrefix.size());
  if (id.empty() || id.size() > 255) return false;
  int words = 0;
  std::size_t start = 0;
  // The bound includes id.size() so that a trailing dot yields one more, empty word and is
  // refused: "com.app." has 8 characters and its last pass starts at 8.
  while (start <= id.size()) {
    std::size_t end = std::min(id.find('.', start), id.size());
    const std::string_view word = id.substr(start, end - start);
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word.front()))) return false;
    if (!std::all_of(word.begin(), word.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
      return false;
    }
    ++words;
    start = end + 1;
  }
  return words >= 2;  // Android package names have at least one dot
}

std::string StoreWebPage(std::string_view url) {
  if (!IsStoreUrl(url)) return {};
  return "https://play.google.com/store/apps/details?id=" + std::string(url.substr(kStorePrefix.size()));
}

}  // namespace eng
