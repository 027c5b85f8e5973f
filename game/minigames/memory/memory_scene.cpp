// The memory game's layout: the board seen through its own camera, the card
// template, the deck the cards fly from, the countdown, the back button and
// the result panel.
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/core/base_scene.h"
#include "game/core/scene_kit.h"
#include "game/core/ui_kit.h"
#include "game/minigames/common/mini_game_kit.h"
#include "game/minigames/memory/flip_card.h"
#include "game/minigames/memory/memory_scene_manager.h"
#include "game/minigames/memory/memory_sound_manager.h"

namespace nail {

namespace {

constexpr const char* kCardArt = "Sprites/minigames/memory/";
// The board's middle, where every layout lies.
constexpr eng::Vec3 kCameraAt{0.2f, 1.1f, -10};

eng::SpriteRenderer* AddSprite(eng::Transform* parent, const std::string& name, eng::SpritePtr sprite,
                               const char* layer, int order) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  auto* sr = g->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite(std::move(sprite));
  sr->SetSortingLayerName(layer);
  sr->SetSortingOrder(order);
  return sr;
}

// A card: its back on child 0, its face on child 1 (turned so it reads right
// when the card lies face up), a collider the size of the back.
eng::GameObject* CardTemplate(eng::Transform* parent) {
  eng::GameObject* card = eng::CreateObject("card", parent);
  card->AddComponent<FlipCard>();
  eng::SpriteRenderer* back =
      AddSprite(&card->transform(), "back", ui::Sprite(std::string(kCardArt) + "back"), "Default", 2);
  eng::SpriteRenderer* face = AddSprite(&card->transform(), "face", nullptr, "Default", 2);
  face->transform().SetLocalEulerAngles({0, 180, 0});
  auto* collider = card->AddComponent<eng::QuadCollider>();
  if (back->sprite()) collider->size = back->sprite()->sizeInUnits();
  return card;
}

// A soft glow under a touched card that swells and fades in two seconds.
eng::GameObject* HaloTemplate(eng::Transform* parent) {
  eng::SpriteRenderer* sr = AddSprite(parent, "halloEffect", ui::Sprite(std::string(kCardArt) + "halo"), "Default", 1);
  eng::GameObject* g = &sr->gameObject();
  g->transform().SetLocalScale({0.8f, 0.8f, 1});
  eng::tween::Scale(g->transform(), 1.15f, 0.6);
  eng::tween::Fade(*g, 0, 1.6)->SetDelay(0.4);
  return g;
}

void BuildMemoryScene() {
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  MemorySoundManager::Create();
  eng::Camera* cam = mini_game::CreateCamera("memoryCamera", kCameraAt, eng::Color::FromRgba8(255, 236, 246));
  eng::SpriteRenderer* backdrop = CreateBackdrop(cam, "memoryBackground", std::string(kCardArt) + "background");
  backdrop->transform().SetPosition({kCameraAt.x, kCameraAt.y, 5});
  // The cloth spans every layout: from the four-pair board's bottom row to
  // the two-pair board's top row.
  eng::Transform& board =
      AddSprite(nullptr, "memoryBoard", ui::Sprite(std::string(kCardArt) + "board"), "Background", -50)->transform();
  board.SetPosition({0.2f, 0.96f, 4});
  board.SetLocalScale({1, 1.07f, 1});

  eng::GameObject* managerObj = eng::CreateObject("MemorySceneManager");
  auto* m = managerObj->AddComponent<MemorySceneManager>();
  m->memoryCamera = cam;
  m->nailPf = CardTemplate;
  m->halloEffect = HaloTemplate;
  m->halloEffectContainer = eng::CreateObject("halloEffectContainer");
  for (int i = 1; i <= 8; ++i)
    if (auto s = ui::Sprite(std::string(kCardArt) + "nail" + std::to_string(i))) m->nails.push_back(s);
  m->numbs = mini_game::LoadDigits();

  // The reference card sits below the board: the cards are dealt from it.
  eng::GameObject* ref = eng::CreateObject("refNail");
  ref->transform().SetPosition({0.2f, -3.9f, 0});
  AddSprite(&ref->transform(), "refNailBack", ui::Sprite(std::string(kCardArt) + "back"), "Default", 0)
      ->SetEnabled(false);
  m->refNail = ref;

  eng::Canvas* canvas = ui::CreateCanvas("memoryCanvas", cam, 10);
  eng::Transform* ct = &canvas->transform();
  mini_game::DigitPair digits = mini_game::CreateDigitPlate(ct, "countdown", "UI/minigames/timer", {0, -95});
  m->firstNum = digits.firstNum;
  m->secondNum = digits.secondNum;
  m->backBtn = ui::CreateButton(
      ct, "backBtn",
      {.sprite = ui::Sprite("UI/common/back"), .pos = {95, -95}, .size = {120, 120}, .anchor = ui::kTopLeft});
  m->result = mini_game::CreateResultPanel(ct, cam);
  mini_game::SceneOnLayer();
}

}  // namespace

void RegisterMemoryGame() { eng::SceneManager::Register(MemorySceneManager::kSceneName, BuildMemoryScene); }

}  // namespace nail
