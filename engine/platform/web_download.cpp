/*
 * Runs one blocking libcurl transfer per call and gathers the body in memory under a byte cap.
 * Download turns away bad arguments before a handle exists, then sets up the handle, and Receive
 * appends to the result's own body while curl_easy_perform runs. A failed transfer loses its
 * partial body and is reported through Fail, while a complete answer outside 2xx keeps its body.
 * Calls share only the one-time libcurl initialisation; each has its own handle, receiver and
 * error buffer.
 */
#include "engine/platform/web_download.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/platform/web_url.h"
#include "engine/core/identity.h"

namespace eng {
namespace {

constexpr long kMaxRedirects = 3;
constexpr std::chrono::seconds kMaxConnectTime{10};

// The result is kept, so a failed initialisation is reported to every later caller and not tried
// again. Concurrent first callers wait inside call_once until it has finished.
bool EnsureCurl() {
  static std::once_flag once;
  static CURLcode result = CURLE_OK;
  std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
  return result == CURLE_OK;
}

// The body is borrowed from Download's result and must outlive the transfer. The overflow flag
// tells a stop at the cap apart from other write errors.
struct Receiver {
  std::vector<std::uint8_t>* body;
  std::size_t maxBytes;
  bool overflow = false;
};

// Tests the cap before appending, so the body never grows past it: with a cap of 100 and 90 bytes
// held, a piece of 10 is taken and one of 11 stops the transfer.
size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* receiver = static_cast<Receiver*>(user);
  const std::size_t n = size * count;
  if (receiver->body->size() + n > receiver->maxBytes) {
    receiver->overflow = true;
    return 0;  // makes curl stop with CURLE_WRITE_ERROR
  }
  receiver->body->insert(receiver->body->end(), data, data + n);
  return n;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// Redirect targets are checked by curl itself: the same protocol list
// applies to every hop.
void RestrictProtocols(CURL* curl) {
#if LIBCURL_VERSION_NUM >= 0x075500  // 7.85: the _STR options replace bitmasks
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
}

DownloadResult Fail(const std::string& url, std::string error, long status = 0) {
  log::warn("Download of '{}' failed: {}", url, error);
  DownloadResult result;
  result.status = status;
  result.error = std::move(error);
  return result;
}

}  // namespace

DownloadResult Download(const std::string& url, std::size_t maxBytes, std::chrono::seconds timeout) {
  if (!IsWebUrl(url)) return Fail(url, "refused: only http and https addresses are fetched");
  // libcurl reads a timeout of 0 as no limit at all, so zero must not reach it.
  if (timeout.count() <= 0) return Fail(url, "refused: the time limit must be positive");
  if (!EnsureCurl()) return Fail(url, "libcurl could not be initialised");

  EasyHandle curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return Fail(url, "libcurl could not create a transfer");

  DownloadResult result;
  Receiver receiver{&result.body, maxBytes};
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  RestrictProtocols(h);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  // Signals cannot reach the right thread; without this curl's resolver
  // timeouts use SIGALRM.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  // A timeout of 5 s leaves 5 s for connecting, one of 60 s leaves 10 s.
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(std::min(timeout, kMaxConnectTime).count()));
  curl_easy_setopt(h, CURLOPT_TIMEOUT, long(timeout.count()));
  // Stops early when the server announces a size over the cap; the write
  // callback catches servers that do not announce one.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &receiver);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(h, CURLOPT_USERAGENT, Identity().userAgent.c_str());

  const CURLcode code = curl_easy_perform(h);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);

  // A size announced over the cap ends as CURLE_FILESIZE_EXCEEDED, a stop by Receive as a write
  // error. Both are caught before the general check so that the message names the cap.
  if (receiver.overflow || code == CURLE_FILESIZE_EXCEEDED) {
    result.body.clear();
    return Fail(url, "aborted: more than " + std::to_string(maxBytes) + " bytes", result.status);
  }
  if (code != CURLE_OK) {
    result.body.clear();
    // curl's own text is the more detailed one but is not filled for every error; the generic text
    // stands in when it is empty.
    std::string why = errorText[0] ? errorText : curl_easy_strerror(code);
    return Fail(url, why, result.status);
  }
  // Redirects have been followed by now, so this is the status of the last answer.
  if (result.status < 200 || result.status > 299) {
    result.error = "HTTP status " + std::to_string(result.status);
    log::warn("Download of '{}' failed: {}", url, result.error);
    return result;
  }
  result.ok = true;
  log::info("Downloaded '{}' ({} bytes)", url, result.body.size());
  return result;
}

}  // namespace eng
