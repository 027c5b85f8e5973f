#include "engine/platform/preferences.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::map<std::string, Value> values;  // std::map: the dump is sorted for free
  std::filesystem::path file;           // empty: memory only
  // Set when the file could not be moved aside: writing would destroy it.
  bool readOnly = false;
};

Store& S() {
  static Store store;
  return store;
}

// nlohmann keeps floats as doubles; going through the shortest float text
// keeps 0.1f as "0.1" on disk instead of "0.10000000149011612".
double FloatToJson(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  *end = '\0';
  return ec == std::errc() ? std::strtod(text, nullptr) : double(value);
}

nlohmann::json ToJson(const std::map<std::string, Value>& values) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (auto* i = std::get_if<int>(&value)) {
      object[key] = *i;
    } else if (auto* f = std::get_if<float>(&value)) {
      object[key] = FloatToJson(*f);
    } else {
      object[key] = std::get<std::string>(value);
    }
  }
  return object;
}

void Save() {
  Store& s = S();
  if (s.file.empty() || s.readOnly) return;
  WriteFileAtomic(s.file, ToJson(s.values).dump(2) + "\n");
}

void RemoveLeftoverTemps(const std::filesystem::path& file) {
  std::error_code ec;
  const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  const std::string name = file.filename().string();
  std::filesystem::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (IsTempNameFor(it->path().filename().string(), name)) {
      std::error_code removeEc;
      std::filesystem::remove(it->path(), removeEc);
      log::info("Preferences: removed '{}' left by an interrupted write", it->path().string());
    }
  }
}

// Moves a damaged file to the first free "<file>.damaged-N". Returns the new
// name, or empty if it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file) {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(aside, ec) || ec) continue;
    std::filesystem::rename(file, aside, ec);
    return ec ? std::filesystem::path() : aside;
  }
  return {};
}

// Our file is one flat object of numbers and texts. Anything much larger or
// deeper was not written by us; it is set aside before it is parsed, so its
// size or depth can cost neither memory nor stack.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
constexpr int kMaxDepth = 16;

// Deepest nesting of arrays and objects, outside strings; stops counting
// once past `limit`.
int NestingDepth(const std::vector<std::uint8_t>& bytes, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (std::uint8_t c : bytes) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// A key as it goes into a log line: never the whole of a hostile one.
std::string ForLog(const std::string& text) {
  constexpr std::size_t kMax = 60;
  return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

// Converts what was read into the store's values; entries of a type we do
// not keep are skipped one by one so a single odd value costs nothing else.
std::map<std::string, Value> FromJson(const nlohmann::json& object, const std::filesystem::path& file) {
  std::map<std::string, Value> values;
  for (const auto& [key, item] : object.items()) {
    if (item.is_number_integer()) {
      const auto wide = item.get<std::int64_t>();
      const bool fits = item.is_number_unsigned()
                            ? item.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                            : wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
      if (fits) {
        values[key] = static_cast<int>(wide);
        continue;
      }
    } else if (item.is_number_float()) {
      const double d = item.get<double>();
      if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
        values[key] = static_cast<float>(d);
        continue;
      }
    } else if (item.is_string()) {
      values[key] = item.get<std::string>();
      continue;
    }
    log::warn("Preferences: skipped '{}' in '{}': a value of type {} is not an int, float or string we keep",
              ForLog(key), file.string(), item.type_name());
  }
  return values;
}

template <typename T>
T GetAs(const std::string& key, T def) {
  const auto& values = S().values;
  auto it = values.find(key);
  if (it == values.end()) return def;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return def;
}

template <typename T>
void SetAs(const std::string& key, T value) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it != values.end()) {
    if (auto* old = std::get_if<T>(&it->second); old && *old == value) return;
    it->second = std::move(value);
  } else {
    values.emplace(key, std::move(value));
  }
  Save();
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
  Store& s = S();
  s = Store{};
  s.file = file;
  RemoveLeftoverTemps(file);

  std::error_code ec;
  const auto status = std::filesystem::symlink_status(file, ec);
  if (!std::filesystem::exists(status)) {
    log::info("Preferences: '{}' does not exist yet; starting empty", file.string());
    return;
  }

  std::string problem;
  nlohmann::json parsed;
  std::uintmax_t size = 0;
  std::optional<std::vector<std::uint8_t>> bytes;
  if (!std::filesystem::is_regular_file(status)) {
    problem = "cannot be read: not a regular file";  // a link, FIFO or folder: never followed or opened
  } else if (size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileBytes) {
    problem = "larger than " + std::to_string(kMaxFileBytes / 1024) + " KB";
  } else if (!(bytes = ReadFileBytes(file, kMaxFileBytes))) {
    problem = "cannot be read";
  } else if (NestingDepth(*bytes, kMaxDepth) > kMaxDepth) {
    problem = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
  } else {
    parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr,
                                   /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
      problem = "not valid JSON";
    } else if (!parsed.is_object()) {
      problem = "not a JSON object";
    }
  }

  if (problem.empty()) {
    s.values = FromJson(parsed, file);
    log::info("Preferences: loaded {} keys from '{}'", s.values.size(), file.string());
    return;
  }

  const auto aside = SetAside(file);
  if (aside.empty()) {
    // Writing now would replace the only copy of the player's data.
    s.readOnly = true;
    log::error(
        "Preferences: '{}' is damaged ({}) and could not be set aside; using "
        "defaults and not saving",
        file.string(), problem);
  } else {
    log::error("Preferences: '{}' is damaged ({}); moved it to '{}' and using defaults", file.string(), problem,
               aside.string());
  }
}

void Preferences::Close() { S() = Store{}; }

std::filesystem::path Preferences::File() { return S().file; }

int Preferences::GetInt(const std::string& key, int def) { return GetAs<int>(key, def); }

float Preferences::GetFloat(const std::string& key, float def) { return GetAs<float>(key, def); }

std::string Preferences::GetString(const std::string& key, std::string def) {
  return GetAs<std::string>(key, std::move(def));
}

void Preferences::SetInt(const std::string& key, int value) { SetAs<int>(key, value); }

void Preferences::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    log::warn("Preferences: refused to store {} under '{}': not a finite number", value, key);
    return;
  }
  SetAs<float>(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) { SetAs<std::string>(key, value); }

bool Preferences::HasKey(const std::string& key) { return S().values.count(key) != 0; }

void Preferences::DeleteKey(const std::string& key) {
  if (S().values.erase(key) != 0) Save();
}

void Preferences::DeleteAll() {
  S().values.clear();
  Save();
}

std::string Preferences::DumpJson() { return ToJson(S().values).dump(2); }

}  // namespace eng
