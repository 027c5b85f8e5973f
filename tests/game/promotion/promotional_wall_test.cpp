// The wall read from a package in the data folder (or the built-in one),
// and its entries, which leave the game only through the grown-ups' gate.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/platform/device_language.h"
#include "engine/platform/files.h"
#include "engine/platform/reachability.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/parental_gate.h"
#include "game/promotion/more_games_wall.h"
#include "game/promotion/promotional_wall.h"
#include "game/promotion/scrollar_bar.h"
#include "support/exit_fixture.h"
#include "support/promotion_packages.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Writes packages straight into the folder the wall reads, without a download, and opens the wall
// by its button as a player would. The description is read when the wall opens, so Install() comes
// before Open().
class WallTest : public test::ExitFixture {
 protected:
  // Writes a downloaded package: `description` and the pictures named.
  void Install(const std::string& description, const std::vector<std::string>& pictures = {}) {
    const fs::path folder = dataDir / "CrossPromotion" / "moreGames";
    fs::create_directories(folder);
    // Only the description is replaced. Pictures from an earlier Install() in the same test stay
    // in the folder, so a test about missing pictures must not have written them before. All
    // pictures get the same content, and tests tell them apart by sprite name.
    eng::WriteFileAtomic(folder / "moregames.json", description);
    for (const auto& p : pictures) eng::WriteFileAtomic(folder / p, test::promo::Png(20, 10, 90, 180, 250));
  }
  // The result is null if no wall came up. It is valid only until the wall is closed; each opening
  // needs a fresh pointer.
  nail::PromotionalWall* Open() {
    Tap("@moreGamesBtn");
    Frames(2);
    return nail::PromotionalWall::instance.get();
  }
  // An entry's object carries the name from the description, so that name finds it. Null means
  // that the entry, the child or its image component is missing.
  eng::Image* Image(const std::string& entry, const std::string& child) const {
    eng::GameObject* e = eng::FindObject(entry);
    eng::Transform* t = e ? e->transform().Find(child) : nullptr;
    return t ? t->gameObject().GetComponent<eng::Image>() : nullptr;
  }
};

TEST_F(WallTest, TheBuiltInPackageShowsUntilADownloadedOneExists) {
  nail::PromotionalWall* wall = Open();
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(wall->isLoadDefault);
  const Names builtIn = wall->EntryNames();
  ASSERT_GE(builtIn.size(), 4u);
  EXPECT_EQ(builtIn.back(), "All our games");
  // Every built-in entry has its own icon, not the template's placeholder.
  for (const auto& name : builtIn) {
    ASSERT_NE(Image(name, "LogoImg"), nullptr) << name;
    EXPECT_NE(Image(name, "LogoImg")->sprite()->name, "icon_placeholder") << name;
  }
  Tap("@closeWallBtn");
  Frames(1);
  // The instance is empty once the wall is closed, so `wall` must not be used again until Open()
  // below assigns it anew.
  EXPECT_FALSE(nail::PromotionalWall::instance);

  Install(test::promo::Description({"Alpha"}), {"Alpha.png", "More.png"});
  wall = Open();
  EXPECT_FALSE(wall->isLoadDefault);
  EXPECT_EQ(wall->EntryNames(), (Names{"Alpha", "More"}));
  EXPECT_TRUE(eng::log::CapturedContains("Loading texture file: "));
}

TEST_F(WallTest, TheDevicesLanguageSectionElseEnglishElseAnEmptyWall) {
  const std::string both =
      R"({"Vietnamese": {"numberOfShownItems": 0, "items": [{"name": "Xin", "type": "", "iconAndroid": "x.png", "downloadAndroid": "https://a.example/x"}], "moreGame": null},
          "English": {"numberOfShownItems": 0, "items": [{"name": "Hello", "type": "", "iconAndroid": "h.png", "downloadAndroid": "https://a.example/h"}], "moreGame": null}})";
  Install(both);
  eng::SetDeviceLanguageForTesting("vi");
  // Both sections exist, so this shows that the device's language wins over English.
  EXPECT_EQ(Open()->EntryNames(), Names{"Xin"});
  Tap("@closeWallBtn");
  // There is no German section, so the wall falls back to English and says so in the log.
  eng::SetDeviceLanguageForTesting("de");
  EXPECT_EQ(Open()->EntryNames(), Names{"Hello"});
  EXPECT_TRUE(eng::log::CapturedContains("The language: German was not found. English is now default."));
  Tap("@closeWallBtn");

  // The device is still set to German, and this package has neither German nor English. The French
  // section is not taken as a substitute, so the wall stays empty.
  Install(R"({"French": {"numberOfShownItems": 0, "items": [], "moreGame": null}})");
  EXPECT_EQ(Open()->EntryNames(), Names{});
  EXPECT_TRUE(eng::log::CapturedContains("Invalid JSON file"));
  Tap("@closeWallBtn");
  // Nothing at all, a cut-off object, an array, a bare string, and a section that is not an
  // object. The log is cleared for each of them, since the French package above has already
  // written the same line.
  for (const char* broken : {"", "{", "[1, 2]", "\"English\"", R"({"English": 7})"}) {
    eng::log::ClearCaptured();
    Install(broken);
    EXPECT_EQ(Open()->EntryNames(), Names{}) << broken;
    EXPECT_TRUE(eng::log::CapturedContains("Invalid JSON file")) << broken;
    Tap("@closeWallBtn");
  }
}

TEST_F(WallTest, HowManyItemsShowAndTheMoreGameEntryComesLast) {
  Names ten;
  for (int i = 0; i < 10; ++i) ten.push_back("G" + std::to_string(i));
  Names all = ten;
  all.push_back("More");
  struct Case {
    const char* shown;
    bool everything;
  };
  // Only a whole number from 1 up to one less than the item count cuts the list. Here 10 equals
  // the count, 11 exceeds it, 9999999999 does not fit a 32-bit int, and the negative number, the
  // fraction and the quoted number are no usable counts, so all ten show. With 3, three items and
  // "More" make four names.
  const Case cases[] = {{"0", true},  {"10", true},  {"11", true},    {"9999999999", true},
                        {"-2", true}, {"2.5", true}, {"\"3\"", true}, {"3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    std::string d = test::promo::Description(ten);
    // 23 is the length of the text being replaced, from the opening quote to the 0. Splicing in
    // raw text allows values that the int parameter of Description() could not express, such as a
    // fraction or a string.
    d.replace(d.find("\"numberOfShownItems\": 0"), 23, std::string("\"numberOfShownItems\": ") + c.shown);
    Install(d);
    const Names names = Open()->EntryNames();
    if (c.everything) {
      EXPECT_EQ(names, all);
    } else {
      ASSERT_EQ(names.size(), 4u);
      EXPECT_EQ(names.back(), "More");
      // The last name is left out because "More" is added whatever the count. Three different
      // names in the set mean that no item was drawn twice.
      const std::set<std::string> distinct(names.begin(), names.end() - 1);
      EXPECT_EQ(distinct.size(), 3u);
      for (const auto& n : distinct) EXPECT_NE(std::find(ten.begin(), ten.end(), n), ten.end()) << n;
    }
    Tap("@closeWallBtn");
  }
  // Over several openings the three picked differ: they are drawn at random.
  std::set<Names> draws;
  std::string d = test::promo::Description(ten, 3);
  Install(d);
  // If each of the 120 ways to pick three of ten is equally likely, six equal draws have a chance
  // of (1/120)^5, so this practically never fails by bad luck.
  for (int i = 0; i < 6; ++i) {
    draws.insert(Open()->EntryNames());
    Tap("@closeWallBtn");
  }
  EXPECT_GT(draws.size(), 1u);
}

TEST_F(WallTest, TheScrollKnobFollowsTheListFromTopToBottom) {
  Names ten;
  for (int i = 0; i < 10; ++i) ten.push_back("G" + std::to_string(i));
  Install(test::promo::Description(ten));
  Open();
  auto* bar = eng::FindObject("wallScrollBar")->GetComponent<nail::ScrollarBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->size, 0.0f);  // the smallest knob, however long the list
  auto* list = eng::FindObject("wallList")->GetComponent<eng::ScrollRect>();
  const eng::RectTransform& knob = eng::RectOf(*eng::FindObject("wallScrollKnob"));
  // The knob is placed by its centre, so it can move by the bar's height less its own, half of
  // that to either side of the middle. With a bar of 300 and a knob of 20 that is 280, from +140
  // at the top to -140 at the bottom.
  const float travel = eng::RectOf(bar->gameObject()).rect().height - knob.sizeDelta().y;
  EXPECT_NEAR(knob.anchoredPosition().y, travel / 2, 0.5f) << "the top of the list shows";
  list->SetNormalizedPosition({0, 0});
  // The knob follows on the next frame. `knob` is a reference, so the line below reads the new
  // position.
  Frames(1);
  EXPECT_NEAR(knob.anchoredPosition().y, -travel / 2, 0.5f);
  EXPECT_EQ(knob.sizeDelta().x, knob.sizeDelta().y);
}

// The package holds only fresh.png and new.png, so each entry lacks something different: Popular
// has neither its icon nor its hot badge, Plain has a type without a badge, and Sneaky points its
// icon outside the package. Each falls back on its own and the rest of the list still shows.
TEST_F(WallTest, BadgesAndMissingPicturesKeepWhatTheTemplateShows) {
  Install(R"({"English": {"numberOfShownItems": 0, "items": [
      {"name": "Fresh", "type": "new", "iconAndroid": "fresh.png", "downloadAndroid": "https://a.example/f"},
      {"name": "Popular", "type": "hot", "iconAndroid": "missing.png", "downloadAndroid": "https://a.example/p"},
      {"name": "Plain", "type": "cool", "iconAndroid": "fresh.png", "downloadAndroid": "https://a.example/q"},
      {"name": "Sneaky", "type": "new", "iconAndroid": "../../prefs.json", "downloadAndroid": "https://a.example/s"},
      {"name": "", "type": "", "iconAndroid": "", "downloadAndroid": ""}],
    "moreGame": {"type": "hot", "iconAndroid": "fresh.png", "downloadAndroid": "https://a.example/m"}}})",
          {"fresh.png", "new.png"});
  nail::PromotionalWall* wall = Open();
  // "moreGame" without a name is not shown; an entry without fields is kept.
  EXPECT_EQ(wall->EntryNames(), (Names{"Fresh", "Popular", "Plain", "Sneaky", ""}));
  EXPECT_TRUE(eng::log::CapturedContains("Problem with one of the elements."));

  EXPECT_EQ(Image("Fresh", "LogoImg")->sprite()->name, "fresh.png");
  // Pictures loaded from the package get their pivot in the corner, not in the centre.
  EXPECT_EQ(Image("Fresh", "LogoImg")->sprite()->pivot, (eng::Vec2{0, 0}));
  EXPECT_TRUE(Image("Fresh", "TypeImg")->gameObject().activeSelf());
  EXPECT_EQ(Image("Fresh", "TypeImg")->sprite()->name, "new.png");
  // No icon file, no hot.png in the package: the placeholder, no badge.
  EXPECT_EQ(Image("Popular", "LogoImg")->sprite()->name, "icon_placeholder");
  EXPECT_FALSE(Image("Popular", "TypeImg")->gameObject().activeSelf());
  EXPECT_FALSE(Image("Plain", "TypeImg")->gameObject().activeSelf());
  // A name that walks out of the package is never read.
  EXPECT_EQ(Image("Sneaky", "LogoImg")->sprite()->name, "icon_placeholder");
  EXPECT_TRUE(eng::log::CapturedContains("Refused picture name '../../prefs.json'"));
}

TEST_F(WallTest, AnEntryOpensItsStoreLinkOnlyThroughTheGateAndOnlyOnce) {
  Install(R"json({"English": {"numberOfShownItems": 0, "items": [
      {"name": "Pets", "type": "", "iconAndroid": "p.png", "downloadAndroid": "market://details?id=com.tarvin.pets"},
      {"name": "Sly", "type": "", "iconAndroid": "s.png", "downloadAndroid": "javascript:alert(1)"}],
    "moreGame": null}})json");
  Open();
  Tap("@Pets");
  // The tap may only bring up the gate. The link waits until the gate is passed, so `opened` has
  // to be empty at this point.
  ASSERT_TRUE(nail::ParentalGate::instance) << "the gate opens";
  EXPECT_TRUE(opened.empty()) << "never the link";
  // Taps beside the card do not reach the wall below.
  Tap("30,30");
  EXPECT_TRUE(nail::ParentalGate::instance);

  // A wrong key closes the gate; nothing opens, nothing is remembered.
  Tap("@key" + std::to_string(WrongKey()));
  Frames(1);
  EXPECT_FALSE(nail::ParentalGate::instance);
  EXPECT_TRUE(opened.empty());
  // A failed attempt leaves nothing behind: the same entry has to go through the gate from the
  // start, and closing the gate by its button opens nothing either.
  Tap("@Pets");
  ASSERT_TRUE(nail::ParentalGate::instance) << "asked again";
  Tap("@closeGateBtn");
  Frames(1);
  EXPECT_FALSE(nail::ParentalGate::instance);
  EXPECT_TRUE(opened.empty());

  Tap("@Pets");
  PassGate();
  Frames(1);
  EXPECT_FALSE(nail::ParentalGate::instance);
  EXPECT_EQ(opened, Names{"https://play.google.com/store/apps/details?id=com.tarvin.pets"});
  // The extra frames would catch a second opening that comes late.
  Frames(30);
  EXPECT_EQ(opened.size(), 1u) << "once";

  // Past the gate, a link that is no web or store address is still refused.
  Tap("@Sly");
  PassGate();
  // Still the one link from Pets. The gate checks who is asking, while the address is checked
  // separately, so passing the gate does not let a javascript: link through.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(eng::log::CapturedContains("Refused to open link 'javascript:alert(1)'"));

  // Without a network nothing opens, even for a grown-up.
  eng::SetReachabilityOverride(false);
  // The same entry opened its link a moment ago, so only the missing network can account for the
  // refusal.
  Tap("@Pets");
  PassGate();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(eng::log::CapturedContains("No internet connection."));
}

}  // namespace
