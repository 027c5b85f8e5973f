#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace eng {
namespace {

using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(WriteFileAtomic, ReplacesTheFileAndLeavesNothingElseBehind) {
  TempFolder dir;
  const auto file = dir / "picture_small.png";
  ASSERT_TRUE(WriteFileAtomic(file, Bytes("first version, longer than the second")));
  ASSERT_TRUE(WriteFileAtomic(file, Bytes("second")));
  EXPECT_EQ(ReadText(file), "second");  // not "second" + the old tail
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"picture_small.png"});
}

TEST(WriteFileAtomic, FailureKeepsWhatWasThereAndSaysSo) {
  TempFolder dir;
  log::StartCapture();
  log::ClearCaptured();
  // The final name is a folder: the rename must fail after the data was
  // written, which is the path that has to clean up its temporary file.
  std::filesystem::create_directory(dir / "taken");
  WriteText(dir / "taken" / "inside", "keep");
  EXPECT_FALSE(WriteFileAtomic(dir / "taken", std::string_view("data")));
  EXPECT_EQ(ReadText(dir / "taken" / "inside"), "keep");
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"taken"});
  EXPECT_TRUE(log::CapturedContains("taken"));

  // No folder to write into: no temporary file can even be made.
  log::ClearCaptured();
  EXPECT_FALSE(WriteFileAtomic(dir / "missing" / "a.json", std::string_view("{}")));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  EXPECT_TRUE(log::CapturedContains("a.json"));
  log::StopCapture();
}

TEST(AtomicFileWriter, NothingShowsUnderTheFinalNameUntilCommit) {
  TempFolder dir;
  const auto file = dir / "t1_small.png";
  WriteText(file, "old");
  {
    AtomicFileWriter writer(file);
    ASSERT_TRUE(writer.ok());
    ASSERT_TRUE(writer.Write(Bytes("half of the new")));
    // A gallery scan right now sees the old picture only, never the temp.
    EXPECT_EQ(ReadText(file), "old");
    EXPECT_EQ(ListFilesWithSuffix(dir.path(), "_small.png"), std::vector<std::filesystem::path>{file});
    EXPECT_TRUE(IsTempNameFor(writer.temp_path().filename().string(), "t1_small.png"));
    // Dropped without Commit, like an extraction that hits a bad entry.
  }
  EXPECT_EQ(ReadText(file), "old");
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"t1_small.png"});

  AtomicFileWriter writer(file);
  ASSERT_TRUE(writer.Write(Bytes("new ")) && writer.Write(Bytes("picture")));
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(ReadText(file), "new picture");
  EXPECT_FALSE(writer.Write(Bytes("late")));  // finished writers stay finished
  EXPECT_EQ(ReadText(file), "new picture");
}

TEST(IsTempNameFor, MatchesOnlyTempsOfThatFile) {
  struct Case {
    const char* name;
    bool temp;
  };
  const Case cases[] = {
      {"prefs.json.tmp-0123abcd", true}, {"prefs.json", false},           {"prefs.json.tmp-", false},
      {"other.json.tmp-0123", false},    {"prefs.json.damaged-1", false}, {"xprefs.json.tmp-1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsTempNameFor(c.name, "prefs.json"), c.temp) << c.name;
  }
}

TEST(ReadFileBytes, TellsMissingFromEmptyAndKeepsEveryByte) {
  TempFolder dir;
  EXPECT_FALSE(ReadFileBytes(dir / "missing").has_value());
  EXPECT_FALSE(ReadFileBytes(dir.path()).has_value());  // a folder is no file

  WriteText(dir / "empty", "");
  auto empty = ReadFileBytes(dir / "empty");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());

  std::vector<std::uint8_t> binary(200000);
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = std::uint8_t(i * 7);
  ASSERT_TRUE(WriteFileAtomic(dir / "blob", binary));
  EXPECT_EQ(ReadFileBytes(dir / "blob"), binary);  // more than one read chunk, NULs kept
}

TEST(ListFilesWithSuffix, DirectFilesOnlySortedByName) {
  TempFolder dir;
  for (const char* name : {"b_small.png", "a_small.png", "c.png", "small.png", "a_small.png.tmp-1", "10_small.png"}) {
    WriteText(dir / name, "x");
  }
  std::filesystem::create_directory(dir / "folder_small.png");
  std::filesystem::create_directory(dir / "sub");
  WriteText(dir / "sub" / "nested_small.png", "x");

  EXPECT_EQ(ListFilesWithSuffix(dir.path(), "_small.png"),
            (std::vector<std::filesystem::path>{dir / "10_small.png", dir / "a_small.png", dir / "b_small.png"}));
  EXPECT_TRUE(ListFilesWithSuffix(dir / "nope", ".png").empty());
}

}  // namespace
}  // namespace eng
