#pragma once
// Fetches one file from the web (the promotion's version file and package).
// Careful by default: web addresses only, TLS certificates checked, a size
// cap, a time limit and at most three redirects, each to a web address.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct DownloadResult {
  bool ok = false;                 // a complete 2xx answer within the limits
  long status = 0;                 // the HTTP status; 0 when no answer came
  std::vector<std::uint8_t> body;  // the answer's body (also for non-2xx)
  std::string error;               // why ok is false; empty when ok
};

// Downloads `url` (http or https) into memory. Refused without any network
// use for any other address; aborted once more than `maxBytes` arrive or
// `timeout` passes (connecting alone gets at most 10 s of it). Blocking:
// call it from a worker thread. Any thread, any number at once.
DownloadResult Download(const std::string& url, std::size_t maxBytes, std::chrono::seconds timeout);

}  // namespace eng
