#pragma once
// Reading fields of JSON the game did not write itself (the baked tables,
// files in the data folder): a missing field, a field of the wrong type or a
// number that does not fit the wanted type gives the default, never an
// exception. nlohmann's own value() throws on a wrong type, and its get<int>()
// of 1e30 is undefined behaviour.
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <nlohmann/json.hpp>

namespace eng {

// `item` as T when it holds a T that fits; otherwise `def`.
template <typename T>
T JsonAs(const nlohmann::json& item, T def) {
  if constexpr (std::is_same_v<T, bool>) {
    return item.is_boolean() ? item.get<bool>() : def;
  } else if constexpr (std::is_integral_v<T>) {
    if (item.is_number_unsigned()) {
      const auto v = item.get<std::uint64_t>();
      return v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(v) : def;
    }
    if (item.is_number_integer()) {
      const auto v = item.get<std::int64_t>();
      return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                     (v < 0 ||
                      static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                 ? static_cast<T>(v)
                 : def;
    }
    if (item.is_number_float()) {
      const double d = item.get<double>();
      return std::isfinite(d) && std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                     d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0
                 ? static_cast<T>(d)
                 : def;
    }
    return def;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!item.is_number()) return def;
    const double d = item.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()) ? static_cast<T>(d)
                                                                                                  : def;
  } else {
    static_assert(std::is_same_v<T, std::string>, "JsonAs reads bool, whole numbers, floats and strings");
    return item.is_string() ? item.get<std::string>() : def;
  }
}

// Field `key` of `object` as T (see JsonAs); `def` when `object` is not an
// object or has no such field.
template <typename T>
T JsonField(const nlohmann::json& object, const char* key, T def) {
  if (!object.is_object()) return def;
  auto it = object.find(key);
  return it == object.end() ? def : JsonAs<T>(*it, std::move(def));
}

inline std::string JsonField(const nlohmann::json& object, const char* key, const char* def) {
  return JsonField<std::string>(object, key, std::string(def));
}

}  // namespace eng
