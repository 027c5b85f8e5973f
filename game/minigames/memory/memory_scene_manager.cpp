/*
 * Deals a random board of card pairs, shows the faces briefly and then lets the player look for
 * pairs against a countdown. A touch goes through CastRay, which turns the card and either
 * remembers it in firstOpen or compares it with the one remembered there. The flag isProcessing
 * shuts out touches while cards are dealt, turned back or celebrated, and each of those steps has
 * to clear it when done. The last pair and the countdown both end the game through gameOver and
 * ShowResultPanel.
 */
#include "game/minigames/memory/memory_scene_manager.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/minigames/memory/flip_card.h"
#include "game/minigames/memory/memory_sound_manager.h"
#include "game/unlock/mini_game.h"

namespace nail {

namespace {

MemorySoundManager* Sounds() { return MemorySoundManager::instance.get(); }

}  // namespace

void MemorySceneManager::Start() {
  mini_game::BindButtons(this, backBtn, result);
  Deal();
}

void MemorySceneManager::Deal() {
  mini_game::Begin();
  if (auto* s = Sounds()) s->PlayBackgroundSound();
  // The upper bound is exclusive, so this gives 2 to 6 pairs, and the default case below is the
  // board for 6.
  count = eng::Random::Range(2, 7);
  timeout = rowTime[count];
  switch (count) {
    case 2: InitBoard2(); break;
    case 3: InitBoard3(); break;
    case 4: InitBoard4(); break;
    case 5: InitBoard5(); break;
    default: InitBoard6(); break;
  }
  // Needs count, and the cells below need the layout, so both come after the InitBoard call.
  std::vector<eng::SpritePtr> faces = GetRandomSprites(count);
  const eng::Vec3 from = refNail ? refNail->transform().position() : eng::Vec3{};
  for (int i = 0; i < rowCount; ++i) {
    for (int j = 0; j < columnCount; ++j) {
      // Cells are numbered row by row. On the 3 by 3 board, index 4 is 1 * 3 + 1, the middle cell,
      // which stays empty.
      if (std::find(skipIndexs.begin(), skipIndexs.end(), i * columnCount + j) != skipIndexs.end()) continue;
      // Leaves the inner loop only, but the later rows stop at the same test, so a short supply of
      // pictures just deals fewer cards.
      if (faces.empty() || !nailPf) break;
      eng::GameObject* card = eng::Instantiate(nailPf, &transform());
      card->transform().SetPosition(from);
      eng::tween::Move(card->transform(), CellPosition(i, j), 1.0);
      const int pick = eng::Random::Range(0, static_cast<int>(faces.size()));
      eng::SpritePtr face = faces[static_cast<size_t>(pick)];
      // Taking each picked face out of the list shuffles the deal: each picture lands on exactly
      // the two cards it was added for.
      faces.erase(faces.begin() + pick);
      if (card->transform().childCount() > 1)
        if (auto* sr = card->transform().GetChild(1)->gameObject().GetComponent<eng::SpriteRenderer>())
          sr->SetSprite(face);
      // The name is what CastRay compares to find a pair, so two different pictures must not share
      // a name.
      if (face) card->SetName(face->name);
      card->transform().SetLocalScale({scale, scale, 1});
      mini_game::OnLayer(card);
      cards.emplace_back(card);
    }
  }
  // Blocks touches until RotateBack clears it two seconds later, after the cards have landed and
  // been seen.
  isProcessing = true;
  StartRoutine(RotateBack());
  StartRoutine(StartCountdown(timeout));
}

// Row 0 is the lowest row, since ySpace is positive and y grows upwards.
eng::Vec3 MemorySceneManager::CellPosition(int row, int column) const {
  return {xStart + static_cast<float>(column) * xSpace, yStart + static_cast<float>(row) * ySpace, 0};
}

// Measures a card at the current scale. The InitBoard methods must set scale before calling this
// and work out their spacing after it, because worldBounds includes the scale. Without a reference
// card the old pfWidth and pfHeight stay in place.
void MemorySceneManager::UpdateReferenceNail() {
  if (!refNail) return;
  refNail->transform().SetLocalScale({scale, scale, 1});
  if (refNail->transform().childCount() == 0) return;
  if (auto* sr = refNail->transform().GetChild(0)->gameObject().GetComponent<eng::SpriteRenderer>()) {
    const eng::Rect b = sr->worldBounds();
    pfWidth = b.width;
    pfHeight = b.height;
  }
}

// The board layouts by number of pairs; each leaves exactly two cells a pair.
void MemorySceneManager::InitBoard2() {
  scale = 1;
  UpdateReferenceNail();
  rowCount = 2, columnCount = 2, skipIndexs.clear();
  // The card width cancels out for the second column: 0.2 - pfWidth + pfWidth + 1.4 puts it at x =
  // 1.6. In the same way the upper row lies at y = 2.26 + 0.8 = 3.06.
  xStart = 0.2f - pfWidth, yStart = 2.26f - pfHeight, xSpace = pfWidth + 1.4f, ySpace = pfHeight + 0.8f;
}

void MemorySceneManager::InitBoard3() {
  scale = 0.9f;
  UpdateReferenceNail();
  rowCount = 2, columnCount = 3, skipIndexs.clear();
  xStart = -0.53f - pfWidth, yStart = 2.26f - pfHeight, xSpace = pfWidth + 0.6f, ySpace = pfHeight + 0.8f;
}

void MemorySceneManager::InitBoard4() {
  scale = 0.8f;
  UpdateReferenceNail();
  rowCount = 3, columnCount = 3, skipIndexs = {4};
  xStart = -0.4f - pfWidth, yStart = 0.26f - pfHeight, xSpace = pfWidth + 0.5f, ySpace = pfHeight + 0.2f;
}

void MemorySceneManager::InitBoard5() {
  scale = 0.6f;
  UpdateReferenceNail();
  // Leaves out the two middle cells of the middle row, so 12 - 2 = 10 cells remain for five pairs.
  rowCount = 3, columnCount = 4, skipIndexs = {5, 6};
  xStart = -2 * pfWidth - 0.1f, yStart = 0.26f - pfHeight, xSpace = pfWidth + 0.5f, ySpace = pfHeight + 0.3f;
}

void MemorySceneManager::InitBoard6() {
  scale = 0.6f;
  UpdateReferenceNail();
  rowCount = 3, columnCount = 4, skipIndexs.clear();
  xStart = -2 * pfWidth - 0.1f, yStart = 0.26f - pfHeight, xSpace = pfWidth + 0.5f, ySpace = pfHeight + 0.3f;
}

// The picked picture leaves nails for good, so no entry is dealt to two pairs. Returns null once
// none are left.
eng::SpritePtr MemorySceneManager::GetRandomNail() {
  if (nails.empty()) return nullptr;
  const int i = eng::Random::Range(0, static_cast<int>(nails.size()));
  eng::SpritePtr s = nails[static_cast<size_t>(i)];
  nails.erase(nails.begin() + i);
  return s;
}

std::vector<eng::SpritePtr> MemorySceneManager::GetRandomSprites(int pairCount) {
  std::vector<eng::SpritePtr> out;
  for (int i = 0; i < pairCount; ++i) {
    eng::SpritePtr s = GetRandomNail();
    if (!s) {
      eng::log::warn("memory: only {} nail pictures for {} pairs", i, pairCount);
      break;
    }
    // Pushed twice, once for each card of the pair.
    out.push_back(s);
    out.push_back(s);
  }
  return out;
}

void MemorySceneManager::Update() {
  if (eng::Input::GetPointerDown()) CastRay();
}

bool MemorySceneManager::IsOpened(const eng::GameObject* obj) const {
  return std::any_of(openedCards.begin(), openedCards.end(), [obj](const auto& c) { return c.get() == obj; });
}

void MemorySceneManager::CastRay() {
  if (!memoryCamera) return;
  // The back button and the result panel sit over the board.
  if (auto* es = eng::EventSystem::current(); es && es->IsPointerOverUIObject()) return;
  eng::RaycastHit hit;
  const eng::Ray ray = memoryCamera->ScreenPointToRay(eng::Input::pointerPosition());
  // The mask limits the hit to the mini game's layer, which is why Deal puts each new card there
  // with OnLayer.
  if (!eng::Physics::Raycast(ray, hit, 1e9f, 1u << mini_game::kMiniGameLayer)) return;
  eng::GameObject* c = &hit.collider->gameObject();
  // Without the firstOpen test a second tap on the same card would match its own name and count as
  // a pair. Cards already paired are refused through openedCards.
  if (isProcessing || IsAnimating(c) || c == firstOpen.get() || IsOpened(c)) return;

  if (auto* s = Sounds()) s->PlayTouchItemSound();
  isProcessing = true;
  if (halloEffect) {
    eng::GameObject* halo =
        eng::Instantiate(halloEffect, halloEffectContainer ? &halloEffectContainer->transform() : nullptr);
    // The camera looks along positive z from -10, so 0.1 more puts the glow behind the card.
    halo->transform().SetPosition(c->transform().position() + eng::Vec3{0, 0, 0.1f});
    halo->SetActive(true);
    mini_game::OnLayer(halo);
    StartRoutine(TurnOffHaloEffect(halo));
  }
  FlipTheCard(c);

  if (!firstOpen) {
    firstOpen = c;
    // Touches are let in again at once, so the second card can be picked while the first is still
    // turning.
    isProcessing = false;
    return;
  }
  if (c->name() != firstOpen->name()) {
    if (auto* s = Sounds()) s->PlayWrongSound();
    // isProcessing stays set here; FlipBothCard clears it once both cards are on their way back.
    StartRoutine(FlipBothCard(c, firstOpen));
    return;
  }
  if (auto* s = Sounds()) s->PlayCorrectSound();
  openedCards.emplace_back(c);
  openedCards.push_back(firstOpen);
  const size_t all = static_cast<size_t>(2 * count);
  if (openedCards.size() == all) gameOver = true;  // stops the countdown now
  eng::Ref<MemorySceneManager> self(this);
  eng::Ref<eng::GameObject> a(c), b = firstOpen;
  auto seq = eng::tween::NewSequence();
  // Both cards swell for half a second and shrink for another half, for example 0.8 to 1.0 and
  // back. Touches stay blocked and firstOpen stays set until the sequence completes.
  seq->Insert(0, eng::tween::Scale(a->transform(), scale + 0.2f, 0.5));
  seq->Insert(0, eng::tween::Scale(b->transform(), scale + 0.2f, 0.5));
  seq->Insert(0.5, eng::tween::Scale(a->transform(), scale, 0.5));
  seq->Insert(0.5, eng::tween::Scale(b->transform(), scale, 0.5));
  seq->SetTarget(&gameObject());
  seq->OnComplete([self, all] {
    // The manager may be gone when the sequence ends, so it is reached through a Ref instead of
    // this.
    MemorySceneManager* m = self.get();
    if (!m) return;
    m->firstOpen.reset();
    m->isProcessing = false;
    if (m->openedCards.size() == all) {
      m->gameOver = true;
      m->ShowResultPanel(true);
    }
  });
}

void MemorySceneManager::FlipTheCard(eng::GameObject* obj) {
  if (!obj) return;
  if (auto* f = obj->GetComponent<FlipCard>()) f->FlipTheCard();
}

bool MemorySceneManager::IsAnimating(eng::GameObject* obj) const {
  auto* f = obj ? obj->GetComponent<FlipCard>() : nullptr;
  return f && f->isAnimating();
}

// The two seconds cover the one-second flight from the deck and leave about one more to look at
// the faces.
eng::Routine MemorySceneManager::RotateBack() {
  co_await eng::WaitSeconds(2);
  eng::log::info("Flipping the card back");
  for (auto& c : cards) FlipTheCard(c.get());
  isProcessing = false;
}

// Takes its Refs by value, because the routine outlives the call and has to keep hold of both
// cards across the wait. The one second must stay longer than a card's turn of about half a
// second, since FlipCard ignores a new turn while one runs.
eng::Routine MemorySceneManager::FlipBothCard(eng::Ref<eng::GameObject> obj1, eng::Ref<eng::GameObject> obj2) {
  co_await eng::WaitSeconds(1);
  FlipTheCard(obj1.get());
  FlipTheCard(obj2.get());
  firstOpen.reset();
  isProcessing = false;
}

eng::Routine MemorySceneManager::TurnOffHaloEffect(eng::Ref<eng::GameObject> halo) {
  co_await eng::WaitSeconds(2);
  eng::Destroy(halo.get());
}

eng::Routine MemorySceneManager::StartCountdown(int countdownValue) {
  currCountdownValue = countdownValue;
  mini_game::ShowNumber(firstNum, secondNum, numbs, currCountdownValue);
  // Matches the wait in RotateBack, so the time starts to run when the cards turn over.
  co_await eng::WaitSeconds(2);
  co_await mini_game::CountDown(currCountdownValue, gameOver, firstNum, secondNum, numbs);
  // If the last pair was found in time, gameOver is already true here and the loss is not shown
  // over the win.
  if (currCountdownValue <= 0 && !gameOver) {
    eng::log::info("Unload the scene");
    gameOver = true;
    ShowResultPanel(false);
  }
}

void MemorySceneManager::ShowResultPanel(bool won) {
  if (auto* s = Sounds()) won ? s->PlayWinSound() : s->PlayFailSound();
  eng::log::info("memory: {}", won ? "won" : "lost");
  mini_game::ShowResult(result, won);
  // Done after either result, so no pair stays counted once the game has ended.
  openedCards.clear();
}

void MemorySceneManager::BackToMainGame() {
  if (auto* s = Sounds()) s->PlayButtonClickSound();
  UnloadScene();
}

void MemorySceneManager::UnloadScene() {
  if (auto* s = Sounds()) s->StopBackgroundSound();
  mini_game::Return(kSceneName);
}

void MemorySceneManager::RefreshMiniGame() {
  if (auto* s = Sounds()) s->PlayButtonClickSound();
  mini_game::Replay(kSceneName);
}

}  // namespace nail
