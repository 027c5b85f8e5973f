// The small questions the game asks its surroundings: where to keep files
// and which language to speak (whether to try the network has its own file).
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/data_folder.h"
#include "engine/platform/device_language.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace eng {
namespace {

using testing::ScopedEnv;

// Checks where the game keeps its files and which language it reports, by changing environment
// variables and process-wide settings and reading the answers back. The folder tests share a
// temporary directory and drop the chosen folder in TearDown, which runs while that directory
// object still exists. The language tests first clear the variables that could outrank LANG, then
// drive the result through LANG or through a test override.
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
  // A regular file stands where a parent folder is needed, so creation fails even for root, which
  // permission bits would not stop.
  EXPECT_FALSE(DataFolder::Set(dir / "file" / "data"));
}

TEST(DeviceLanguage, IsTheIsoCodeOfTheFirstPreference) {
  ScopedEnv env;
  env.Set("LC_ALL", nullptr);
  env.Set("LC_MESSAGES", nullptr);
  env.Set("LANGUAGE", nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de"}, {"pt_BR", "pt"}, {"fr", "fr"}, {"C", "en"}, {"POSIX", "en"}, {"", "en"},
  };
  for (const auto& [lang, code] : cases) {
    env.Set("LANG", lang);
    EXPECT_EQ(DeviceLanguage(), code) << "LANG=" << lang;
  }
  // An unset variable is a different case from the empty one in the table; both end at "en".
  env.Set("LANG", nullptr);
  EXPECT_EQ(DeviceLanguage(), "en");
}

TEST(DeviceLanguage, NamesTheLanguageTheWayTextTablesDo) {
  // Letter case and the separator do not matter, and the script outranks the region: "zh-HK" is
  // traditional, but "zh-Hans-HK" is simplified.
  const std::pair<const char*, const char*> cases[] = {
      {"en", "English"},
      {"EN-us", "English"},
      {"vi", "Vietnamese"},
      {"pt_BR", "Portuguese"},
      {"nb", "Norwegian"},
      {"iw", "Hebrew"},
      {"zh", "ChineseSimplified"},
      {"zh-Hans", "ChineseSimplified"},
      {"zh-CN", "ChineseSimplified"},
      {"zh-Hans-HK", "ChineseSimplified"},
      {"zh-Hant", "ChineseTraditional"},
      {"zh_TW", "ChineseTraditional"},
      {"zh-HK", "ChineseTraditional"},
      {"tlh", "Unknown"},
      {"", "Unknown"},
  };
  for (const auto& [tag, name] : cases) EXPECT_EQ(LanguageName(tag), name) << tag;

  ScopedEnv env;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) env.Set(name, nullptr);
  env.Set("LANG", "zh_TW.UTF-8");
  EXPECT_EQ(DeviceLanguageName(), "ChineseTraditional");
  SetDeviceLanguageForTesting("vi");
  EXPECT_EQ(DeviceLanguageName(), "Vietnamese");
  EXPECT_EQ(DeviceLanguage(), "vi");
  // Without this the override would outlive the test. LANG still holds zh_TW.UTF-8, so the answer
  // falls back to "zh".
  SetDeviceLanguageForTesting(std::nullopt);
  EXPECT_EQ(DeviceLanguage(), "zh");
}

}  // namespace
}  // namespace eng
