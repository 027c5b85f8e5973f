/*
 * Builds small zip archives and checks what ExtractZip writes or refuses to write. Each test
 * describes its entries, has Extract build and unpack them, then looks at the target folder and
 * the error text. The rule behind most cases is all or nothing: names, links, sizes and counts are
 * judged before the first file is written. Refused archives therefore often start with a harmless
 * entry, which must not appear either.
 */
#include "engine/platform/zip_extract.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/zip_builder.h"
#include "temp_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempFolder;

using test::ZipEntry;

// The ASSERT macros return from the function they stand in and so need one that returns void. A
// failure here ends this helper, not the test that called it.
void MakeZip(const fs::path& file, const std::vector<ZipEntry>& entries) { ASSERT_TRUE(test::WriteZip(file, entries)); }

// Lists what is below a folder by relative path, with a slash after folders. The order of
// directory iteration is unspecified, so sorting is what makes the list comparable. A missing
// folder gives an empty list.
std::vector<std::string> Tree(const fs::path& dir) {
  std::vector<std::string> names;
  if (!fs::exists(dir)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    names.push_back(fs::relative(entry.path(), dir).generic_string() + (entry.is_directory() ? "/" : ""));
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ZipExtractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::StartCapture();
    log::ClearCaptured();
  }
  void TearDown() override { log::StopCapture(); }

  // Makes the archive and extracts it into "out"; returns the result.
  bool Extract(const std::vector<ZipEntry>& entries, const ZipLimits& limits = {}) {
    // The target is not cleared between calls. Tests that extract several times rely on refused
    // archives having left nothing there.
    MakeZip(zipFile, entries);
    return ExtractZip(zipFile, target, &error, limits);
  }

  TempFolder dir;
  fs::path zipFile = dir / "promo.zip";
  // The path is only named here and not created, so its existence after a refusal would mean that
  // extraction had begun to write.
  fs::path target = dir / "out";
  std::string error;
};

TEST_F(ZipExtractTest, GoodArchiveUnpacksEveryFileAndFolder) {
  std::string binary(100000, '\0');
  // The pattern runs through the values 0 to 250 and repeats after 251 bytes. It includes zeros
  // and line ends, so code that treats the data as text would change it.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = char(i * 31 % 251);
  fs::create_directories(target);
  // If the old file were overwritten without being cut to length, the end of this text would still
  // follow "hello".
  testing::WriteText(target / "readme.txt", "old text that is longer than the new");

  ASSERT_TRUE(Extract({{"readme.txt", "hello"},
                       {"img/", ""},
                       {"img/banner.png", binary},
                       {"deep/er/info.json", "{}"},
                       {"./dot/file", "d"},
                       {"empty/", ""}}))
      << error;
  EXPECT_TRUE(error.empty());
  // The archive has no entries for "deep/", "deep/er/" or "dot/"; they are made for the files
  // inside them. The "./" in front of a name disappears.
  EXPECT_EQ(Tree(target), (std::vector<std::string>{"deep/", "deep/er/", "deep/er/info.json", "dot/", "dot/file",
                                                    "empty/", "img/", "img/banner.png", "readme.txt"}));
  EXPECT_EQ(ReadText(target / "readme.txt"), "hello");
  EXPECT_EQ(ReadText(target / "img" / "banner.png"), binary);
}

TEST_F(ZipExtractTest, OneUnsafeNameRejectsTheWholeArchive) {
  // A name is refused for its form, even where it would resolve to a place inside: "sub/.." is
  // just the target itself. "C:evil" counts as a drive path without any slash.
  const std::pair<const char*, const char*> cases[] = {
      {"../evil", ".."},         {"sub/../../evil", ".."},  {"sub/..", ".."},
      {"/abs", "absolute"},      {"/tmp/evil", "absolute"}, {"a\\b", "backslash"},
      {"..\\evil", "backslash"}, {"C:/evil", "drive"},      {"C:evil", "drive"},
  };
  for (const auto& [name, reason] : cases) {
    SCOPED_TRACE(name);
    // The good entry comes first: it must not be written either.
    EXPECT_FALSE(Extract({{"ok.txt", "fine"}, {name, "evil"}}));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(dir / "evil"));
    EXPECT_TRUE(log::CapturedContains("Cannot extract"));
  }
}

TEST_F(ZipExtractTest, LinksCannotCarryFilesOutOfTheTarget) {
  // A symbolic link stored in the archive.
  EXPECT_FALSE(Extract({{"ok.txt", "fine"}, {"link", "/etc", /*symlink=*/true}}));
  EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(target));

  // A link already in the target (left by an earlier, older package).
  TempFolder outside;
  fs::create_directories(target);
  // The name "cache/evil" is harmless by itself. Only a look at the folder on disk shows that
  // "cache" leads elsewhere, so checking the names in the archive is not enough.
  fs::create_directory_symlink(outside.path(), target / "cache");
  EXPECT_FALSE(Extract({{"ok.txt", "fine"}, {"cache/evil", "evil"}}));
  EXPECT_NE(error.find("outside"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(outside.path()));
  EXPECT_FALSE(fs::exists(target / "ok.txt"));
}

TEST_F(ZipExtractTest, SizeAndCountCapsAreCheckedBeforeWriting) {
  const std::vector<ZipEntry> entries = {{"a", std::string(600, 'a')}, {"b", std::string(400, 'b')}};
  // The two entries hold 600 + 400 = 1000 bytes. Each is under 999, so it is the sum that breaks
  // the cap.
  EXPECT_FALSE(Extract(entries, {.maxTotalBytes = 999}));
  EXPECT_NE(error.find("999 bytes"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(target));

  EXPECT_FALSE(Extract(entries, {.maxEntries = 1}));
  EXPECT_NE(error.find("too many entries"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(target));

  // Exactly at both caps is allowed.
  EXPECT_TRUE(Extract(entries, {.maxTotalBytes = 1000, .maxEntries = 2})) << error;
  EXPECT_EQ(Tree(target), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ZipExtractTest, OneEntrysSizeAndCompressionRatioAreCapped) {
  // Noise barely compresses; a run of one letter compresses about 1000:1.
  std::string noise(2000, '\0');
  // The multiplications and the xor scatter the values without a random source, so each run gets
  // the same bytes.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919u) ^ (i >> 3) * 131u);
  const std::string bomb(200000, 'z');

  // Only "b", with 3000 bytes, is over the cap, by one. The error must name it and not the entry
  // before it.
  EXPECT_FALSE(Extract({{"a", noise}, {"b", std::string(3000, 'b')}}, {.maxEntryBytes = 2999}));
  EXPECT_NE(error.find("'b'"), std::string::npos) << error;
  EXPECT_NE(error.find("more than 2999"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(target));

  EXPECT_FALSE(Extract({{"noise", noise}, {"bomb", bomb}}, {.maxCompressionRatio = 100}));
  EXPECT_NE(error.find("'bomb'"), std::string::npos) << error;
  EXPECT_NE(error.find("zip bomb"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(target));

  // Ordinary entries pass both caps; without caps the bomb is just big.
  EXPECT_TRUE(Extract({{"noise", noise}, {"empty", ""}}, {.maxEntryBytes = 2000, .maxCompressionRatio = 100})) << error;
  EXPECT_TRUE(Extract({{"bomb", bomb}})) << error;
}

TEST_F(ZipExtractTest, AFileThatIsAlsoAFolderIsRejectedBeforeWriting) {
  // Each name is fine alone. The clash appears only when they are compared: "a/b" needs "a" to be
  // a folder, while another entry makes it a file.
  EXPECT_FALSE(Extract({{"ok.txt", "x"}, {"a", "file"}, {"a/b", "inside"}}));
  EXPECT_NE(error.find("both a file and a folder"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(ZipExtractTest, SomethingThatIsNoArchiveIsReported) {
  // The text starts with the letters PK, as real zip files do, so two matching bytes must not be
  // enough to pass.
  testing::WriteText(zipFile, "PK but not really a zip file");
  EXPECT_FALSE(ExtractZip(zipFile, target, &error));
  EXPECT_NE(error.find("cannot open the archive"), std::string::npos) << error;
  EXPECT_FALSE(ExtractZip(dir / "missing.zip", target, nullptr));  // no error slot: still safe
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace eng
