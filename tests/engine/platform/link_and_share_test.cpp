/*
 * Decides which addresses may leave the program as links, and checks what happens to shared text.
 * One table of addresses drives both the bare check IsWebUrl and the full path through OpenLink,
 * so the two are held to the same verdicts. Hooks set with SetLinkOpenerForTesting and
 * SetShareForTesting stand in for the system and record what reaches it. The last share test sets
 * no hook and goes through SDL's real clipboard calls instead.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/share.h"
#include "engine/platform/web_url.h"

namespace eng {
namespace {

struct UrlCase {
  const char* url;
  bool web;
};

const UrlCase kUrls[] = {
    {"https://example.com", true},
    {"http://example.com/parents?lang=de#top", true},
    {"HTTPS://Example.com/", true},
    {"hTtP://example.com:8080/x", true},
    {"https://user@example.com/", true},
    {"https://[2001:db8::1]/", true},
    {"https://", false},
    {"https:///path", false},
    {"http://:80/", false},
    {"http://user@/", false},
    {"https:/example.com", false},
    {"example.com", false},
    {"ftp://example.com/file", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"intent://scan/#Intent;scheme=zxing;end", false},
    {" https://example.com", false},
    {"https://example.com/a b", false},
    {"https://example.com/\t", false},
    {"https://example.com/\r\nX-Evil: 1", false},
    {"https://example.com/\x7f", false},
    {"", false},
};

TEST(IsWebUrl, AcceptsOnlyHttpAndHttpsWithAHostAndNoControlCharacters) {
  for (const auto& c : kUrls) EXPECT_EQ(IsWebUrl(c.url), c.web) << '"' << c.url << '"';
}

class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLinkOpenerForTesting([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    log::StartCapture();
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it has to go before the fixture does.
    SetLinkOpenerForTesting(nullptr);
    log::StopCapture();
  }
  std::vector<std::string> opened;
};

TEST_F(LinkOpenerTest, HandsOnWebLinksAndRefusesTheRestWithALogLine) {
  for (const auto& c : kUrls) {
    // Both records start empty for each address. Otherwise the refusal logged for an earlier one
    // would satisfy the log check for the next.
    log::ClearCaptured();
    opened.clear();
    EXPECT_EQ(OpenLink(c.url), c.web) << c.url;
    if (c.web) {
      EXPECT_EQ(opened, std::vector<std::string>{c.url});
    } else {
      EXPECT_TRUE(opened.empty()) << c.url;  // refused before reaching the system
      EXPECT_TRUE(log::CapturedContains("Refused to open link")) << c.url;
    }
  }
}

// Each dot-separated part of the package name must be non-empty and must not start with a digit,
// and nothing may follow the name. Unlike the web schemes, "market" is matched in lower case only.
TEST(IsStoreUrl, AcceptsOnlyOneAppsStorePage) {
  const std::pair<const char*, bool> cases[] = {
      {"market://details?id=com.tarvin.pets", true},
      {"market://details?id=com.tarvin.pet_spa2", true},
      {"market://details?id=com", false},  // a package name has a dot
      {"market://details?id=", false},
      {"market://details?id=com..x", false},
      {"market://details?id=com.1x", false},
      {"market://details?id=.com.x", false},
      {"market://details?id=com.x.", false},
      {"market://details?id=com.x&url=file:///etc", false},
      {"market://details?id=com.x extra", false},
      {"market://search?q=com.x", false},
      {"MARKET://details?id=com.x", false},
      {"intent://details?id=com.x", false},
  };
  for (const auto& [url, store] : cases) EXPECT_EQ(IsStoreUrl(url), store) << url;
  EXPECT_EQ(StoreWebPage("market://details?id=com.tarvin.pets"),
            "https://play.google.com/store/apps/details?id=com.tarvin.pets");
  // An address that is no store link gives an empty string, not the address itself.
  EXPECT_EQ(StoreWebPage("https://example.com"), "");
}

TEST_F(LinkOpenerTest, StoreLinksReachTheDesktopAsTheStoresWebPage) {
  EXPECT_TRUE(OpenLink("market://details?id=com.tarvin.pets"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.tarvin.pets"});
  opened.clear();
  EXPECT_FALSE(OpenLink("market://details?id=com.x&y=1"));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log::CapturedContains("Refused to open link"));
}

// The address is one the table accepts, so the false can only come from the opener and not from a
// refusal.
TEST_F(LinkOpenerTest, ReportsWhatTheOpenerAnswers) {
  SetLinkOpenerForTesting([](const std::string&) { return false; });
  EXPECT_FALSE(OpenLink("https://example.com"));
}

class ShareTest : public ::testing::Test {
 protected:
  // A hook may refer to a test's local variables, as the one below does, so it must not stay set
  // for the next test.
  void TearDown() override { SetShareForTesting(nullptr); }
};

TEST_F(ShareTest, TheHookRecordsSubjectAndText) {
  std::vector<std::pair<std::string, std::string>> shared;
  SetShareForTesting([&](const std::string& subject, const std::string& text) {
    shared.emplace_back(subject, text);
    return true;
  });
  EXPECT_TRUE(ShareText("Look!", "My nails: https://example.com/app"));
  EXPECT_EQ(shared, (std::vector<std::pair<std::string, std::string>>{{"Look!", "My nails: https://example.com/app"}}));
}

TEST_F(ShareTest, DesktopPutsOnlyTheTextOnTheClipboard) {
  log::StartCapture();
  // The log check below must see a message from this call.
  log::ClearCaptured();
  // No video subsystem: there is no clipboard, and the caller must hear so.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_FALSE(ShareText("Subject", "text"));
  EXPECT_TRUE(log::CapturedContains("clipboard"));
  log::StopCapture();

  // The dummy driver needs no display. The hint counts only if it is set before the video
  // subsystem starts.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(ShareText("Subject", "Come and paint nails with me!"));
  char* clip = SDL_GetClipboardText();
  EXPECT_STREQ(clip, "Come and paint nails with me!");
  // SDL hands over the text as its own allocation, which the caller frees with SDL_free.
  SDL_free(clip);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace eng
