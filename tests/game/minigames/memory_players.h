#pragma once
// The memory game seen and played by a child: which cards can be turned,
// what their faces are while they show, a tap on one card.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/minigames/memory/flip_card.h"
#include "game/minigames/memory/memory_scene_manager.h"
#include "support/mini_game_players.h"

namespace test {

inline nail::FlipCard* Flip(eng::GameObject* card) { return card ? card->GetComponent<nail::FlipCard>() : nullptr; }

// Face-down cards that are still in play and not turning.
inline std::vector<eng::GameObject*> TurnableCards(const nail::MemorySceneManager& m) {
  std::vector<eng::GameObject*> out;
  for (const auto& ref : m.cards) {
    eng::GameObject* c = ref.get();
    nail::FlipCard* f = Flip(c);
    if (!f || f->isFaceUp || f->isAnimating()) continue;
    bool found = false;
    for (const auto& o : m.openedCards) found = found || o.get() == c;
    if (!found) out.push_back(c);
  }
  return out;
}

inline void TapCard(eng::App& app, eng::GameObject* card) { TapScreen(app, ScreenOf(*card)); }

inline bool ShowsWin(const nail::MemorySceneManager& m) {
  auto* bg = m.result.backgroundPanel.get();
  if (!bg || !m.result.resultPanel->activeInHierarchy()) return false;
  auto* img = bg->transform().GetChild(0)->gameObject().GetComponent<eng::Image>();
  return img && img->sprite() == m.result.congratulationSprite;
}

}  // namespace test
