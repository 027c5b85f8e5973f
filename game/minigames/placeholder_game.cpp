#include "game/minigames/placeholder_game.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/base_scene.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"
#include "game/unlock/mini_game.h"

namespace nail {

namespace {

// The two names go different ways: registered is what SceneManager knows the scene by, while own
// becomes sceneName and is passed to Replay and Return. In all three rows they are equal.
struct MiniGameInfo {
  const char* registered;  // the name the unlock panel loads
  const char* own;         // the name it unloads and restarts itself by
  const char* title;
  const char* art;
};

constexpr MiniGameInfo kGames[] = {
    {"flipbottle", "flipbottle", "Bottle flip", "UI/unlock/game_bottle"},
    {"flipbottleskateboard", "flipbottleskateboard", "Bottle flip: skateboard", "UI/unlock/game_bottle"},
    {"flipbottlestair", "flipbottlestair", "Bottle flip: stairs", "UI/unlock/game_bottle"},
};

void Click() {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
}

eng::Button* WordButton(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 pos,
                        const std::string& word) {
  // The label is a child of the button and takes its name plus "Label", so winBtn gets
  // winBtnLabel. No handler is passed here; Start adds them.
  eng::Button* b = ui::CreateButton(parent, name, ui::Sprite(art), pos, {130, 130}, nullptr);
  ui::CreateText(&b->transform(), name + "Label", word, 30, ui::kInk, {0, -100}, {260, 50});
  return b;
}

void BuildPlaceholder(const MiniGameInfo& info) {
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  eng::Canvas* canvas = ui::CreateCanvas("MiniGameCanvas", nullptr, 150, true);
  eng::Transform* ct = &canvas->transform();
  ui::CreateCover(ct, "miniGameBackground", ui::Sprite("UI/unlock/placeholder_bg"));
  auto* game = canvas->gameObject().AddComponent<PlaceholderMiniGame>();
  game->sceneName = info.own;
  game->miniGameBackBtn =
      ui::CreateButton(ct, "miniGameBackBtn", ui::Sprite("UI/common/back"), {95, -95}, {120, 120}, nullptr, ui::kTopLeft);

  eng::GameObject* play = eng::CreateObject("playPanel", ct);
  play->AddComponent<eng::RectTransform>();
  eng::Image* card = ui::CreateImage(&play->transform(), "gameCard", ui::Sprite("UI/common/panel"), {0, 40}, {600, 820});
  card->type = eng::Image::Type::Sliced;
  eng::Transform* cc = &card->transform();
  ui::CreateText(cc, "gameTitle", info.title, 46, ui::kInk, {0, 330}, {540, 80});
  ui::CreateImage(cc, "gamePicture", ui::Sprite(info.art), {0, 110}, {300, 300})->raycastTarget = false;
  ui::CreateText(cc, "gameHint", "This game is on its way!\nHow did your round go?", 30, ui::kInk, {0, -100},
                 {520, 110});
  game->winBtn = WordButton(cc, "winBtn", "UI/decorator/yes", {-130, -240}, "I won!");
  game->loseBtn = WordButton(cc, "loseBtn", "UI/decorator/no", {130, -240}, "Not this time");
  game->playPanel = play;

  eng::GameObject* result = ui::CreatePanel(ct, "resultPanel");
  result->AddComponent<eng::Image>()->SetColor({0.22f, 0.05f, 0.28f, 0.55f});
  eng::Image* rcard = ui::CreateImage(&result->transform(), "resultCard", ui::Sprite("UI/common/panel"), {0, 40},
                                      {580, 560});
  rcard->type = eng::Image::Type::Sliced;
  game->resultText = ui::CreateText(&rcard->transform(), "resultText", "", 40, ui::kInk, {0, 130}, {500, 160});
  game->replayBtn = WordButton(&rcard->transform(), "replayBtn", "UI/unlock/replay", {-120, -60}, "Play again");
  game->resultBackBtn = WordButton(&rcard->transform(), "resultBackBtn", "UI/common/back", {120, -60}, "Back");
  game->resultPanel = result;
  // Hidden once its children are built; Win and Lose turn it on.
  result->SetActive(false);
}

}  // namespace

void PlaceholderMiniGame::Start() {
  mini_game::Begin();
  eng::Ref<PlaceholderMiniGame> self(this);
  // Each listener keeps its own Ref and tests it before the call, so f does not run on an empty
  // reference. f is a plain function pointer, so the lambdas passed in must not capture anything;
  // they get the game as their argument.
  auto on = [self](eng::Ref<eng::Button>& b, void (*f)(PlaceholderMiniGame&)) {
    if (b) b->onClick.AddListener([self, f] {
      if (self) f(*self.get());
    });
  };
  on(winBtn, [](PlaceholderMiniGame& g) { g.Win(); });
  on(loseBtn, [](PlaceholderMiniGame& g) { g.Lose(); });
  on(replayBtn, [](PlaceholderMiniGame& g) {
    Click();
    mini_game::Replay(g.sceneName);
  });
  auto back = [](PlaceholderMiniGame& g) {
    Click();
    mini_game::Return(g.sceneName);
  };
  on(resultBackBtn, back);
  on(miniGameBackBtn, back);
}

void PlaceholderMiniGame::Win() {
  Click();
  if (playPanel) playPanel->SetActive(false);
  if (resultText) resultText->text = "Hooray, you won!\nYour new item is free!";
  if (resultPanel) resultPanel->SetActive(true);
  // Guards the reward: a second Win on the same component shows the card again but does not call
  // Won or play the unlock sound twice.
  if (!unlocked_) {
    unlocked_ = true;
    eng::log::info("{}: won", sceneName);
    mini_game::Won();
    if (SoundManager::instance) SoundManager::instance->PlayItemUnlockedSound();
  }
}

void PlaceholderMiniGame::Lose() {
  Click();
  if (playPanel) playPanel->SetActive(false);
  if (resultText) resultText->text = "Oh no!\nWant to try again?";
  if (resultPanel) resultPanel->SetActive(true);
}

void RegisterPlaceholderMiniGames() {
  // info refers to a row of kGames, which has static storage, so the builder can still read it
  // when it runs long after this loop has ended.
  for (const MiniGameInfo& info : kGames) eng::SceneManager::Register(info.registered, [&info] { BuildPlaceholder(info); });
}

}  // namespace nail
