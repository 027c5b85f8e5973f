// The small questions the game asks its surroundings: where to keep files,
// whether to try the network, which language to speak.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/data_folder.h"
#include "engine/platform/device_language.h"
#include "engine/platform/reachability.h"
#include "temp_folder.h"

namespace eng {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

class DataFolderTest : public ::testing::Test {
 protected:
  void TearDown() override { DataFolder::ResetForTesting(); }
  testing::TempFolder dir;
  ScopedEnv env;
};

TEST_F(DataFolderTest, SetFolderIsCreatedAndUsed) {
  const auto folder = dir / "deep" / "data";
  EXPECT_TRUE(DataFolder::Set(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(DataFolder::Path(), folder);
}

TEST_F(DataFolderTest, DefaultIsThePerUserFolderCreatedOnFirstUse) {
  env.Set("XDG_DATA_HOME", dir.path().c_str());
  DataFolder::ResetForTesting();
  const auto folder = DataFolder::Path();
  EXPECT_EQ(folder, dir / "Tarvin" / "NailSalon");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsReported) {
  testing::WriteText(dir / "file", "x");
  EXPECT_FALSE(DataFolder::Set(dir / "file" / "data"));
}

TEST(IsInternetReachable, OnlyTheOfflineSwitchTurnsItOff) {
  ScopedEnv env;
  const std::pair<const char*, bool> cases[] = {
      {nullptr, true}, {"0", true}, {"", true}, {"yes", true}, {"1", false}};
  for (const auto& [value, reachable] : cases) {
    env.Set("NAILSALON_OFFLINE", value);
    EXPECT_EQ(IsInternetReachable(), reachable) << (value ? value : "(unset)");
  }
}

TEST(DeviceLanguage, IsTheIsoCodeOfTheFirstPreference) {
  ScopedEnv env;
  env.Set("LC_ALL", nullptr);
  env.Set("LC_MESSAGES", nullptr);
  env.Set("LANGUAGE", nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de"}, {"pt_BR", "pt"}, {"fr", "fr"},
      {"C", "en"},           {"POSIX", "en"}, {"", "en"},
  };
  for (const auto& [lang, code] : cases) {
    env.Set("LANG", lang);
    EXPECT_EQ(DeviceLanguage(), code) << "LANG=" << lang;
  }
  env.Set("LANG", nullptr);
  EXPECT_EQ(DeviceLanguage(), "en");
}

}  // namespace
}  // namespace eng
