#pragma once
// The player's settings and progress: ints, floats and strings by key, kept
// in one JSON file ({"key": value, ...}) in the data folder.
//
// Every change is on disk when the call returns, written through a temporary
// file and a rename, so a killed game leaves the previous or the new file,
// never a broken one. A file that cannot be used is renamed aside
// ("<file>.damaged-N", never deleted) and the game starts from defaults.
// Until Open is called (and after Close) the store lives in memory only.
//
// Threading: main thread only; no call is re-entrant with another.
#include <filesystem>
#include <string>

namespace eng {

class Preferences {
 public:
  // Loads the store from `file` (missing file = empty store) and writes every
  // later change there. Replaces whatever was in memory. Sweeps away
  // temporary files left by a write that was cut short.
  static void Open(const std::filesystem::path& file);
  // Forgets the file and empties the store (memory only again).
  static void Close();
  // The file in use, empty when memory only.
  static std::filesystem::path File();

  // A key holding another type (or none) gives `def`: GetInt of a string is
  // `def`, and so is GetFloat of an int.
  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0.0f);
  static std::string GetString(const std::string& key, std::string def = "");

  // Stores the value (replacing one of any type under `key`) and saves.
  // A float that is not finite cannot be written as JSON and is refused.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // The whole store as one JSON object, keys sorted, as it is on disk.
  static std::string DumpJson();
};

}  // namespace eng
