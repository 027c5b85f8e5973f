/*
 * Runs one round of the picture puzzle, from drawing a picture to showing the result. Awake loads
 * the piece places, and Start draws the sprites and launches InitShadow, which shows the outlines,
 * deals the pieces into the tray and then starts the countdown. Dropped pieces raise
 * numberOfFinishedPieces through PieceMatched, and Update compares it with numberOfPieces. Update
 * and StartCountdown share gameOver: whichever ends the round sets it before starting
 * ShowResultPanel, so a round gets one result.
 */
#include "game/minigames/puzzle/puzzle_game_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/resource_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/resource_loader.h"
#include "game/core/singleton.h"
#include "game/minigames/puzzle/dragable_ui_object.h"
#include "game/minigames/puzzle/puzzle_sound_manager.h"
#include "game/unlock/mini_game.h"

namespace nail {

namespace {

PuzzleSoundManager* Sounds() { return PuzzleSoundManager::instance.get(); }

}  // namespace

const std::vector<int>& PuzzleGameManager::PictureNumbers() {
  static const std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 21, 24, 29, 30};
  return numbers;
}

void PuzzleGameManager::Awake() {
  BecomeSingleton(instance, this);
  // The places must be read before Start, because InitShadow asks TargetOf for them.
  LoadPositions();
}

void PuzzleGameManager::OnDestroy() { ReleaseSingleton(instance, this); }

void PuzzleGameManager::LoadPositions() {
  auto text = eng::Resources::LoadText("Data/puzzle");
  if (!text) {
    eng::log::warn("puzzle: no piece places (Data/puzzle); every piece goes to the board's middle");
    return;
  }
  // With exceptions turned off, a parse error gives a discarded value, which is not an object, so
  // the next check also catches broken text.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object() || !json.contains("pieces") || !json["pieces"].is_object()) {
    eng::log::warn("puzzle: Data/puzzle is damaged; every piece goes to the board's middle");
    return;
  }
  // An entry without numeric x and y is skipped, and TargetOf then answers (0, 0) for that piece.
  for (const auto& [name, at] : json["pieces"].items())
    if (at.is_object() && at.contains("x") && at.contains("y") && at["x"].is_number() && at["y"].is_number())
      positionMap[name] = {at["x"].get<float>(), at["y"].get<float>()};
}

eng::Vec2 PuzzleGameManager::TargetOf(const std::string& piece) const {
  auto it = positionMap.find(piece);
  return it == positionMap.end() ? eng::Vec2{} : it->second;
}

std::vector<eng::SpritePtr> PuzzleGameManager::initSprites() {
  // The upper bound is excluded, so r is 1 to 15 and has to match the length of PictureNumbers. A
  // draw of 11 reads index 10, which is picture 15.
  const int r = eng::Random::Range(1, 16);
  pictureNumber = PictureNumbers()[static_cast<size_t>(r - 1)];
  return ResourceLoader::GetPuzzleSprites(pictureNumber);
}

void PuzzleGameManager::Start() {
  mini_game::Begin();
  if (auto* s = Sounds()) s->PlayBackgroundSound();
  items = initSprites();
  // Counted now because InitShadow removes the pieces from items as it deals them.
  numberOfPieces = static_cast<int>(items.size());
  if (numberOfPieces == 0) eng::log::warn("puzzle: picture {} has no pieces", pictureNumber);
  StartRoutine(InitShadow());
  mini_game::BindButtons(this, backBtn, result);
}

eng::Routine PuzzleGameManager::InitShadow() {
  if (auto* s = Sounds()) s->PlayAppearSound();
  auto t = timeoutMap.find(numberOfPieces);
  // A piece count missing from the map keeps the value already in timeout, 30 by default.
  timeout = t == timeoutMap.end() ? timeout : t->second;
  mini_game::ShowNumber(firstNum, secondNum, numbs, timeout);

  const std::vector<eng::SpritePtr> pieces = items;
  for (const eng::SpritePtr& piece : pieces) {
    if (!holder || !shadowPf || !piece) break;
    eng::GameObject* shadow = eng::Instantiate(shadowPf, &holder->transform());
    shadow->SetName("shadow_" + piece->name);
    shadow->transform().SetAsFirstSibling();  // under the pieces already placed
    shadow->transform().SetLocalPosition({-500, -500, 0});
    // The move takes 0.5 and the next shadow starts after 0.3, so the flights overlap.
    eng::tween::LocalMove(shadow->transform(), {TargetOf(piece->name).x, TargetOf(piece->name).y, 0}, 0.5);
    if (auto* img = shadow->GetComponent<eng::Image>()) {
      img->SetSprite(piece);
      img->SetNativeSize();
    }
    co_await eng::WaitSeconds(0.3);
  }

  while (!items.empty() && scrollerContent && imagePartPf) {
    // Picks one of the remaining pieces; erasing it below means no piece is dealt twice and the
    // loop ends when items is empty.
    const int i = eng::Random::Range(0, static_cast<int>(items.size()));
    eng::SpritePtr piece = items[static_cast<size_t>(i)];
    eng::GameObject* part = eng::Instantiate(imagePartPf, &scrollerContent->transform());
    if (piece) part->SetName(piece->name);
    auto* img = part->GetComponent<eng::Image>();
    if (img) {
      img->SetSprite(piece);
      img->SetNativeSize();
    }
    if (auto* drag = part->GetComponent<DragableUIObject>()) {
      drag->SetCorrectPos(piece ? TargetOf(piece->name) : eng::Vec2{});
      // Big pieces wait in the tray a little smaller, so more of them show.
      const eng::Vec2 size = eng::RectOf(*part).sizeDelta();
      // The cap of 1 stops small pieces from growing, and the max avoids a division by zero. A 260
      // by 230 piece in the 130 by 230 cell gets s = 0.5 and waits at 130 by 115.
      const float s = std::min({1.0f, trayCell.x / std::max(size.x, 1.0f), trayCell.y / std::max(size.y, 1.0f)});
      drag->traySize = size * s;
      eng::RectOf(*part).SetSizeDelta(drag->traySize);
    }
    items.erase(items.begin() + i);
    co_await eng::WaitSeconds(0.1);
  }
  // Started after the last piece is dealt, so the dealing does not use up playing time.
  StartRoutine(StartCountdown(timeout));
}

void PuzzleGameManager::Update() {
  // Without the test for zero pieces, a picture with none would count as won at once, since 0
  // equals 0.
  if (!gameOver && numberOfPieces > 0 && numberOfFinishedPieces == numberOfPieces) {
    gameOver = true;
    StartRoutine(ShowResultPanel(true));
  }
}

eng::Routine PuzzleGameManager::StartCountdown(int countdownValue) {
  currCountdownValue = countdownValue;
  co_await mini_game::CountDown(currCountdownValue, gameOver, firstNum, secondNum, numbs);
  // gameOver is tested again because the round may have been won while the countdown was waiting.
  if (currCountdownValue <= 0 && !gameOver) {
    eng::log::info("Unload the scene");
    gameOver = true;
    StartRoutine(ShowResultPanel(false));
  }
}

eng::Routine PuzzleGameManager::ShowResultPanel(bool won) {
  co_await eng::WaitSeconds(1);
  if (mainCanvas) mainCanvas->SetActive(false);
  if (auto* s = Sounds()) won ? s->PlayWinSound() : s->PlayFailSound();
  eng::log::info("puzzle: {}", won ? "won" : "lost");
  mini_game::ShowResult(result, won);
  numberOfFinishedPieces = 0;
}

void PuzzleGameManager::BackToMainGame() {
  if (auto* s = Sounds()) s->PlayButtonClickSound();
  UnloadScene();
}

void PuzzleGameManager::UnloadScene() {
  if (auto* s = Sounds()) s->StopBackgroundSound();
  ClearTextures();
  mini_game::Return(kSceneName);
}

void PuzzleGameManager::ClearTextures() {
  const std::string folder = "Sprites/minigames/puzzle/cut/type" + std::to_string(pictureNumber) + "/";
  for (const eng::SpritePtr& s : items)
    if (s) eng::Resources::Unload(folder + s->name);
}

void PuzzleGameManager::RefreshMiniGame() {
  if (auto* s = Sounds()) s->PlayButtonClickSound();
  mini_game::Replay(kSceneName);
}

}  // namespace nail
