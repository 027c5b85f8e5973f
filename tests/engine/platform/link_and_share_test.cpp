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
    SetLinkOpenerForTesting(nullptr);
    log::StopCapture();
  }
  std::vector<std::string> opened;
};

TEST_F(LinkOpenerTest, HandsOnWebLinksAndRefusesTheRestWithALogLine) {
  for (const auto& c : kUrls) {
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

TEST_F(LinkOpenerTest, ReportsWhatTheOpenerAnswers) {
  SetLinkOpenerForTesting([](const std::string&) { return false; });
  EXPECT_FALSE(OpenLink("https://example.com"));
}

class ShareTest : public ::testing::Test {
 protected:
  void TearDown() override { SetShareForTesting(nullptr); }
};

TEST_F(ShareTest, TheHookRecordsSubjectAndText) {
  std::vector<std::pair<std::string, std::string>> shared;
  SetShareForTesting([&](const std::string& subject, const std::string& text) {
    shared.emplace_back(subject, text);
    return true;
  });
  EXPECT_TRUE(ShareText("Look!", "My nails: https://example.com/app"));
  EXPECT_EQ(shared, (std::vector<std::pair<std::string, std::string>>{
                        {"Look!", "My nails: https://example.com/app"}}));
}

TEST_F(ShareTest, DesktopPutsOnlyTheTextOnTheClipboard) {
  log::StartCapture();
  log::ClearCaptured();
  // No video subsystem: there is no clipboard, and the caller must hear so.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_FALSE(ShareText("Subject", "text"));
  EXPECT_TRUE(log::CapturedContains("clipboard"));
  log::StopCapture();

  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(ShareText("Subject", "Come and paint nails with me!"));
  char* clip = SDL_GetClipboardText();
  EXPECT_STREQ(clip, "Come and paint nails with me!");
  SDL_free(clip);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace eng
