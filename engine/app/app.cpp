#include "engine/app/app.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <nlohmann/json.hpp>

#include "engine/app/object_locator.h"
#include "engine/audio/audio_device.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/big_blocks.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/preferences.h"
#include "engine/platform/share.h"
#include "engine/platform/resource_store.h"
#include "engine/platform/safe_area.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/identity.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace eng {

struct App::Window {
  SDL_Window* window = nullptr;
  SDL_Rect letterbox{};
  bool mouseHeld = false;
  SDL_FingerID finger = -1;
  bool fingerDown = false;
};

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
  if (booted_ && onShutdown) onShutdown();
  world_.reset();
  Font::ClearCache();
  Graphics::Shutdown();
  AudioDevice::Close();
  if (window_ && window_->window) SDL_DestroyWindow(window_->window);
  Preferences::Close();
  SDL_Quit();
}

double App::frameStep() const { return 1.0 / 60.0; }

static void ChooseScreenSize(AppOptions& o) {
  if (o.screenWidth > 0) return;
  // Portrait at the reference shape, as large as fits the display.
  int w = 730, h = 1334;
  SDL_Rect usable;
  if (!o.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200) {
    int maxH = static_cast<int>(usable.h * 0.92);
    h = std::min(1334, maxH);
    w = h * 730 / 1334;
    if (w > usable.w) {
      w = usable.w;
      h = w * 1334 / 730;
    }
  }
  o.screenWidth = w;
  o.screenHeight = h;
}

bool App::Start(const char* argv0) {
  log::SetLevel(options_.logLevel);
#ifdef __GLIBC__
  // Picture buffers (a quarter MiB and up) are mapped one by one, so a
  // picture let go returns its memory; glibc would otherwise raise the
  // threshold after the first big free and keep later ones in its heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // Ours (C++'s and SDL's) get pages of their own whatever the heap holds.
  BigBlocks::Install();
  if (options_.headless) {
    // Headless runs never need a display or a sound card.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Nor a browser, a store or a share sheet: what would leave the game is
    // logged, so play scripts and tests can see it.
    SetLinkOpenerForTesting([](const std::string& url) {
      log::info("Link handed to the link opener: {}", url);
      return true;
    });
    SetShareForTesting([](const std::string& subject, const std::string& text) {
      log::info("Shared '{}': {}", subject, text);
      return true;
    });
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    log::error("SDL could not start: {}", SDL_GetError());
    return false;
  }
  ChooseScreenSize(options_);
  Random::InitState(options_.seed ? *options_.seed : static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));

  // A data folder that cannot be made or written is said once in the log;
  // the game still plays, saving nothing it cannot keep.
  if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
  Preferences::Open(DataFolder::Path() / "prefs.json");
  Resources::Mount(Resources::DefaultRoot(argv0));
  WarmUpEncoders();

  // The safe area is kept from the top left and read against the screen's
  // size when asked for, so it can be set before the screen exists.
  if (const auto& s = options_.safeArea)
    SafeArea::SetFromTopLeft(Rect(static_cast<float>((*s)[0]), static_cast<float>((*s)[1]), static_cast<float>((*s)[2]),
                                  static_cast<float>((*s)[3])));
  else
    SafeArea::SetFromTopLeft(std::nullopt);
  if (options_.headless) {
    if (!Graphics::Init(options_.screenWidth, options_.screenHeight)) return false;
  } else {
    window_ = std::make_unique<Window>();
    window_->window =
        SDL_CreateWindow(Identity().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.screenWidth,
                         options_.screenHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_->window) {
      log::error("The window could not open: {}", SDL_GetError());
      return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!Graphics::InitWindow(window_->window, options_.screenWidth, options_.screenHeight, options_.renderer))
      return false;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  }
  AudioDevice::Open(options_.headless);

  world_ = std::make_unique<World>();
  world_->AddFrameHook(FramePhase::Render, [] { Graphics::RenderFrame(); });
  // A window always shows its frames; headless runs may skip drawing them.
  world_->SetRendering(options_.render || !options_.headless);

  if (!options_.script.empty()) {
    std::string error;
    script_ = PlayScript::Load(options_.script, error);
    if (!script_) {
      log::error("Play script: {}", error);
      return false;
    }
  }
  world_->mutableTime().steppedClock = options_.headless || script_.has_value();
  services_.resolve = [this](const std::string& t, std::string& why) { return ResolveTarget(t, why); };
  services_.screenshot = [this](const std::string& f, std::string& why) { return Screenshot(f, why); };
  services_.dumpTree = [this](const std::string& f, std::string& why) { return DumpTree(f, why); };
  services_.dumpPrefs = [this](const std::string& f, std::string& why) { return DumpPrefs(f, why); };
  services_.activeScene = [] {
    Scene* s = SceneManager::GetActiveScene();
    return s ? s->name() : std::string();
  };
  services_.isActive = [](const std::string& name) { return FindObject(name) != nullptr; };

  if (onBoot) onBoot();
  booted_ = true;
  lastTicks_ = SDL_GetPerformanceCounter();
  return true;
}

void App::PumpEvents() {
  SDL_Event e;
  auto toScreen = [this](float wx, float wy) {
    // Window pixels -> the letterboxed game screen, y up.
    const SDL_Rect& lb = window_->letterbox;
    float sx = lb.w > 0 ? (wx - lb.x) * options_.screenWidth / static_cast<float>(lb.w) : wx;
    float sy = lb.h > 0 ? (wy - lb.y) * options_.screenHeight / static_cast<float>(lb.h) : wy;
    return Vec2{sx, static_cast<float>(options_.screenHeight) - sy};
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && window_) {
          window_->mouseHeld = e.type == SDL_MOUSEBUTTONDOWN;
          Input::FeedPointer(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                             window_->mouseHeld);
        }
        break;
      case SDL_MOUSEMOTION:
        if (window_ && e.motion.which != SDL_TOUCH_MOUSEID)
          Input::FeedPointer(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                             window_->mouseHeld);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (!window_) break;
        // Only the first finger counts; others are ignored until it lifts.
        if (e.type == SDL_FINGERDOWN && !window_->fingerDown) {
          window_->finger = e.tfinger.fingerId;
          window_->fingerDown = true;
        }
        if (!window_->fingerDown || e.tfinger.fingerId != window_->finger) break;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_->window, &ww, &wh);
        bool held = e.type != SDL_FINGERUP;
        if (!held) window_->fingerDown = false;
        Input::FeedPointer(toScreen(e.tfinger.x * ww, e.tfinger.y * wh), held);
        break;
      }
      default: break;
    }
  }
}

void App::Present() {
  if (window_) window_->letterbox = Graphics::Present();
}

void App::Frame() {
  // A play script replays the same frames in a window as headless, so its
  // screenshots can be held against each other: the clock steps as headless.
  const bool fixedStep = world_->time().steppedClock;
  double dt = frameStep();
  if (!options_.headless) {
    unsigned long long now = SDL_GetPerformanceCounter();
    if (!fixedStep)
      dt = std::clamp(static_cast<double>(now - lastTicks_) / SDL_GetPerformanceFrequency(), 1.0 / 240, 0.1);
    lastTicks_ = now;
    PumpEvents();
  }
  if (script_ && !failed_) {
    auto status = script_->BeforeFrame(dt, services_);
    if (status == PlayScript::Status::Failed) {
      log::error("Play script failed: {}", script_->failure());
      failed_ = true;
      quit_ = true;
    } else if (status == PlayScript::Status::Quit || status == PlayScript::Status::Finished) {
      quit_ = true;
    }
  }
  Input::BeginFrame();
  world_->Step(dt);
  Present();
  if (afterFrame) afterFrame();
}

void App::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

int App::Run() {
  long frames = 0;
  while (!quit_) {
    unsigned long long start = SDL_GetPerformanceCounter();
    Frame();
    ++frames;
    if (options_.frames >= 0 && frames >= options_.frames) break;
    if (!options_.headless) {
      // Pace to the target frame rate when vsync does not.
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
      double target = 1.0 / std::max(1, world_->time().targetFrameRate);
      if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000));
    }
  }
  if (failed_) return 1;
  return 0;
}

namespace {

// A whole decimal number and nothing else: no spaces, no "inf" or "nan", no
// hex; false otherwise.
bool ParseCoordinate(std::string_view text, float& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<Vec2> App::ResolveTarget(const std::string& target, std::string& why) const {
  if (target.empty()) {
    why = "empty target";
    return std::nullopt;
  }
  Vec2 point;
  if (target[0] == '@' || target[0] == '#') {
    std::string key = target.substr(1);
    // "@name[k]": the k-th active object of that name (1 is the first), for
    // things that come in pairs, like memory cards.
    int nth = 1;
    if (const auto open = key.rfind('['); target[0] == '@' && open != std::string::npos && key.back() == ']') {
      nth = std::atoi(key.substr(open + 1).c_str());
      key = key.substr(0, open);
    }
    GameObject* g = nullptr;
    if (target[0] == '#') {
      g = FindWithTag(key);
    } else if (nth <= 1) {
      g = FindObject(key);
    } else {
      int seen = 0;
      world_->ForEachObject(
          [&](GameObject& o) {
            if (!g && o.name() == key && ++seen == nth) g = &o;
          },
          true);
    }
    if (!g) {
      why = std::string("no active object ") + (target[0] == '@' ? "named '" : "tagged '") + key + "'";
      return std::nullopt;
    }
    point = ScreenCentreOf(*g);
  } else {
    std::string_view text = target;
    auto comma = text.find(',');
    float x = 0, y = 0;
    if (comma == std::string_view::npos || !ParseCoordinate(text.substr(0, comma), x) ||
        !ParseCoordinate(text.substr(comma + 1), y)) {
      why = "target '" + target + "' is neither X,Y nor @name nor #tag";
      return std::nullopt;
    }
    point = {x * Screen::width() / 730.0f, Screen::height() - y * Screen::height() / 1334.0f};
  }
  // A press off the screen would land nowhere a finger can reach; the script
  // stops instead of tapping into the void. (Screen y counts up from the
  // bottom, so the top row of the reference screen is y == height.)
  if (!(point.x >= 0 && point.x < Screen::width() && point.y > 0 && point.y <= Screen::height())) {
    char where[64];
    std::snprintf(where, sizeof where, "%.0f,%.0f", point.x * 730.0f / Screen::width(),
                  (Screen::height() - point.y) * 1334.0f / Screen::height());
    why = "target '" + target + "' is off the screen (at " + where + ")";
    return std::nullopt;
  }
  return point;
}

bool App::Screenshot(const std::string& file, std::string& why) const {
  Image img;
  img.width = Screen::width();
  img.height = Screen::height();
  // Without per-frame drawing the screen is drawn now, as the last frame
  // would have drawn it.
  if (!world_->rendering()) Graphics::RenderFrame();
  img.rgba = Graphics::ReadScreen();
  // Screenshots are opaque like the screen itself.
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  auto png = EncodePng(img);
  if (png.empty() || !WriteFileAtomic(file, png)) {
    why = "could not write '" + file + "'";
    return false;
  }
  return true;
}

static nlohmann::json ObjectJson(GameObject& g) {
  nlohmann::json j;
  j["name"] = g.name();
  j["tag"] = g.tag();
  j["active"] = g.activeSelf();
  Vec3 p = g.transform().position(), s = g.transform().lossyScale(), r = g.transform().eulerAngles();
  j["position"] = {p.x, p.y, p.z};
  j["scale"] = {s.x, s.y, s.z};
  j["rotation"] = {r.x, r.y, r.z};
  std::string sprite = SpriteNameOf(g);
  if (!sprite.empty()) j["sprite"] = sprite;
  // Buttons that take a tap now, with the X,Y target (reference pixels)
  // that taps their centre: what random testers aim at.
  if (auto* button = g.GetComponent<Selectable>(); button && button->interactable() && g.activeInHierarchy()) {
    const Vec2 c = ScreenCentreOf(g);
    j["button"] = {c.x * 730.0f / std::max(1, Screen::width()),
                   (Screen::height() - c.y) * 1334.0f / std::max(1, Screen::height())};
  }
  nlohmann::json children = nlohmann::json::array();
  for (Transform* c : g.transform().children())
    if (!c->gameObject().IsDestroying()) children.push_back(ObjectJson(c->gameObject()));
  if (!children.empty()) j["children"] = children;
  return j;
}

bool App::DumpTree(const std::string& file, std::string& why) const {
  nlohmann::json doc;
  doc["activeScene"] = SceneManager::GetActiveScene() ? SceneManager::GetActiveScene()->name() : "";
  nlohmann::json scenes = nlohmann::json::array();
  auto addScene = [&](Scene& s) {
    nlohmann::json sj;
    sj["name"] = s.name();
    nlohmann::json roots = nlohmann::json::array();
    for (GameObject* g : s.GetRootGameObjects()) roots.push_back(ObjectJson(*g));
    sj["objects"] = roots;
    scenes.push_back(sj);
  };
  for (Scene* s : world_->loadedScenes()) addScene(*s);
  addScene(world_->persistentScene());
  doc["scenes"] = scenes;
  if (!WriteFileAtomic(file, doc.dump(2))) {
    why = "could not write '" + file + "'";
    return false;
  }
  return true;
}

bool App::DumpPrefs(const std::string& file, std::string& why) const {
  if (!WriteFileAtomic(file, Preferences::DumpJson())) {
    why = "could not write '" + file + "'";
    return false;
  }
  return true;
}

}  // namespace eng
