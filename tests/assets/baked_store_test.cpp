// Checks the baked resource store the way the game's loader sees it: through
// index.json and the files it names. These catch a mistyped resource path, a
// picture baked at the wrong scale, a broken nine-slice, or a loop that clicks.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kStore = NS_RESOURCE_DIR;

// A file that cannot be opened reads as an empty string, so callers notice it through their own
// checks.
std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const json& index() {
  // Parsed once, on first use, and shared by the tests. A missing or broken index throws here and
  // fails the test that asked.
  static const json j = json::parse(read_bytes(kStore / "index.json"));
  return j;
}

// Big-endian, as PNG and TrueType store numbers: 00 00 06 00 gives 1536. Each char goes through
// uint8_t first, because a signed char above 7F would spread its sign bit over the higher bytes.
// The caller must make sure four bytes are there.
std::uint32_t be32(const std::string& b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}
// Little-endian, as RIFF stores numbers: 44 AC 00 00 gives 44100.
std::uint32_t le32(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 16) | (std::uint32_t(std::uint8_t(b[at + 3])) << 24);
}
std::uint16_t le16(const std::string& b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8));
}

struct Wav {
  // A file that is not a WAVE keeps these zeros, which the sound test then reports.
  int rate = 0, channels = 0, bits = 0, format = 0;
  std::vector<double> samples;
  // Counts samples without dividing by channels, so the length is right for mono only; the sound
  // test expects one channel.
  double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

Wav read_wav(const fs::path& p) {
  const std::string b = read_bytes(p);
  Wav w;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
  // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size. Unknown
  // chunks are stepped over, so their order and number do not matter.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = le32(b, at + 4);
    if (id == "fmt ") {
      w.format = le16(b, at + 8);
      w.channels = le16(b, at + 10);
      w.rate = static_cast<int>(le32(b, at + 12));
      // Offset 22 is 8 bytes of chunk header plus 14 into the format data, past the byte rate and
      // block size.
      w.bits = le16(b, at + 22);
    } else if (id == "data") {
      // Reads 16-bit samples whatever `bits` says. It stops at the end of the chunk or of the
      // file, so a cut-off file gives fewer samples and a shorter length.
      for (std::size_t i = 0; i + 1 < size && at + 8 + i + 1 < b.size(); i += 2)
        w.samples.push_back(static_cast<std::int16_t>(le16(b, at + 8 + i)) / 32768.0);
    }
    // RIFF pads chunks to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return w;
}

// Largest jump between neighbouring samples; a click is a jump far above it.
double typical_step(const std::vector<double>& s) {
  std::vector<double> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::sort(steps.begin(), steps.end());
  // Takes the step 99.9 percent of the way up the sorted list, so a few clicks in a long sound
  // cannot raise the measure. One second at 44100 has 44099 steps and picks index 44054, leaving
  // 44 larger ones out. Up to 1000 steps, it is simply the largest.
  return steps.empty() ? 0 : steps[steps.size() * 999 / 1000];
}

TEST(BakedStore, EveryEntryNamesAFileOfItsType) {
  ASSERT_EQ(index().at("version"), 1);
  // Asked for by name, because the loop below only checks entries that are present.
  for (const char* font : {"Fonts/Comfortaa", "Fonts/ComfortaaRegular"})
    EXPECT_TRUE(index().at("entries").contains(font));
  for (const auto& [key, e] : index().at("entries").items()) {
    SCOPED_TRACE(key);
    const fs::path file = kStore / e.at("file").get<std::string>();
    ASSERT_TRUE(fs::is_regular_file(file));
    const std::string type = e.at("type");
    // 33 bytes cover the 8-byte PNG signature and the whole 25-byte IHDR chunk, with the width at
    // offset 16 and the height at 20.
    const std::string head = read_bytes(file).substr(0, 33);
    if (type == "sprite") {
      ASSERT_EQ(head.substr(1, 3), "PNG");
      // The loader sizes sprites from the index, so it must match the pixels.
      EXPECT_EQ(be32(head, 16), e.at("w").get<std::uint32_t>());
      EXPECT_EQ(be32(head, 20), e.at("h").get<std::uint32_t>());
      EXPECT_GT(e.at("ppu").get<double>(), 0);
      for (double p : e.at("pivot")) EXPECT_TRUE(p >= 0 && p <= 1);
      if (e.contains("border")) {
        const auto b = e.at("border");
        // Borders 0 and 2 share the width, 1 and 3 the height. The strict comparison leaves at
        // least one pixel in the middle to stretch: on a 600-pixel width, 300 + 299 passes and 300
        // + 300 fails.
        EXPECT_LT(b[0].get<int>() + b[2].get<int>(), e.at("w").get<int>());
        EXPECT_LT(b[1].get<int>() + b[3].get<int>(), e.at("h").get<int>());
      }
    } else if (type == "audio") {
      EXPECT_EQ(head.substr(0, 4), "RIFF");
      EXPECT_FALSE(e.contains("w"));
    } else if (type == "data") {
      // Only tests the syntax, so broken JSON gives a failed expectation instead of an exception.
      EXPECT_TRUE(json::accept(read_bytes(file)));
      EXPECT_EQ(file.extension(), ".json");
    } else {
      // The last branch doubles as the check for unknown types, which fail here.
      EXPECT_EQ(type, "font");
      EXPECT_EQ(be32(head, 0), 0x00010000u);  // TrueType outlines
    }
  }
}

struct SpriteCase {
  const char* key;
  // A width of 0 means no fixed size; the test then only limits the longer side.
  int w, h;  // pixels
  double ppu;
  bool nine_slice;
};

// The sizes the screens were laid out for: UI art is reference pixels at 2x.
const SpriteCase kSprites[] = {
    {"UI/home/background", 1536, 2732, 200, false},  {"UI/loading/backdrop", 1536, 2732, 200, false},
    {"UI/home/title", 1280, 600, 200, false},        {"UI/home/play", 520, 520, 200, false},
    {"UI/settings/setting", 240, 240, 200, false},   {"UI/settings/music_on", 240, 240, 200, false},
    {"UI/settings/music_off", 240, 240, 200, false}, {"UI/settings/sound_on", 240, 240, 200, false},
    {"UI/settings/sound_off", 240, 240, 200, false}, {"UI/settings/info", 240, 240, 200, false},
    {"UI/settings/share", 240, 240, 200, false},     {"UI/settings/backdrop", 1440, 300, 200, true},
    {"UI/info/panel", 1200, 1600, 200, false},       {"UI/common/close", 220, 220, 200, false},
    {"UI/common/back", 260, 260, 200, false},        {"UI/common/home", 260, 260, 200, false},
    {"UI/common/next", 260, 260, 200, false},        {"UI/common/prev", 260, 260, 200, false},
    {"UI/common/gallery", 260, 260, 200, false},     {"UI/common/panel", 800, 600, 200, true},
    {"UI/common/button", 600, 220, 200, true},       {"UI/loading/bottle", 0, 0, 200, false},
    {"UI/loading/brush", 0, 0, 200, false},          {"UI/loading/drop", 0, 0, 200, false},
    {"UI/loading/star", 0, 0, 200, false},           {"Particles/sparkle", 64, 64, 100, false},
    {"Particles/dot", 32, 32, 100, false},           {"Particles/heart", 48, 48, 100, false},
};

TEST(BakedStore, SpritesTheScreensUseHaveTheirLaidOutSize) {
  const auto& entries = index().at("entries");
  for (const auto& c : kSprites) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(entries.contains(c.key));
    const auto& e = entries.at(c.key);
    EXPECT_EQ(e.at("type"), "sprite");
    EXPECT_EQ(e.at("ppu").get<double>(), c.ppu);
    if (c.w) {
      EXPECT_EQ(e.at("w").get<int>(), c.w);
      EXPECT_EQ(e.at("h").get<int>(), c.h);
    } else {
      EXPECT_LE(std::max(e.at("w").get<int>(), e.at("h").get<int>()), 400);  // loading parts: ~200 ref px
    }
    // Works both ways: a missing border on a nine-slice fails, and so does a border on a plain
    // sprite.
    EXPECT_EQ(e.contains("border"), c.nine_slice);
  }
}

struct SoundCase {
  const char* name;
  double min_s, max_s;
  // Chooses between the seam check and the quiet-ends check in the test below.
  bool loops;
};

const SoundCase kSounds[] = {
    {"click", 0.03, 0.4, false},        {"finger_click", 0.03, 0.4, false}, {"brush", 1.3, 1.7, true},
    {"ejection", 1.3, 1.7, true},       {"loading", 1.2, 1.8, false},       {"move_to_gallery", 0.4, 2.0, false},
    {"move_to_trash", 0.3, 1.5, false}, {"screenshot", 0.1, 1.0, false},    {"show_sticker", 0.1, 1.0, false},
    {"firework", 1.5, 2.5, false},      {"nail_fly", 0.15, 1.0, false},     {"item_unlocked", 0.5, 2.0, false},
    {"music", 16.0, 24.0, true},
};

TEST(BakedStore, SoundsAreSoftMonoPcmOfTheRightLength) {
  const auto& entries = index().at("entries");
  for (const auto& c : kSounds) {
    SCOPED_TRACE(c.name);
    const std::string key = std::string("Sounds/") + c.name;
    ASSERT_TRUE(entries.contains(key));
    ASSERT_EQ(entries.at(key).at("type"), "audio");
    const Wav w = read_wav(kStore / entries.at(key).at("file").get<std::string>());
    // Format 1 is uncompressed PCM, the layout read_wav assumes when it decodes samples.
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    EXPECT_GE(w.seconds(), c.min_s);
    EXPECT_LE(w.seconds(), c.max_s);
    // Must stop the test here, because front() and back() below are undefined on an empty list.
    ASSERT_FALSE(w.samples.empty());
    double peak = 0;
    for (double v : w.samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.1);  // audible
    EXPECT_LT(peak, 0.9);  // headroom: never clipped, never a blast
    const double step = typical_step(w.samples);
    if (c.loops) {
      // Played end-to-start, the seam must look like any other sample step.
      EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), 2 * step + 1e-3);
    } else {
      // A one-shot sound starts from silence and returns to it, so a first or last sample far from
      // zero would be heard as a click.
      EXPECT_LT(std::abs(w.samples.front()), 0.01);
      EXPECT_LT(std::abs(w.samples.back()), 0.01);
    }
  }
}

}  // namespace
