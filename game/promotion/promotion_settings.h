#pragma once
// Where the promotion package is published: the maker's server and the two
// paths on it, read from the data table "Data/promotion"
// (assets/catalog/promotion.json). NAILSALON_PROMOTION_SERVER replaces the
// server (a test server, a staging server); the paths stay.
#include <string>

namespace nail::promotion {

struct Links {
  std::string version;  // the version file
  std::string package;  // the zip archive
};

// Empty links (with a log line) when the table is missing or broken.
Links ReadLinks();

}  // namespace nail::promotion
