/*
 * Builds what the bottle flip scenes have in common and hands the pieces to the game component. A
 * scene calls MakeWorld first, then MakeBottle under the returned root, adds its game component to
 * the bottle, and calls Furnish last. That order matters: Furnish looks up the camera MakeWorld
 * created by its name, and writes into the fields of a component that must already exist. Picture
 * and SolidBox are the building blocks, used here and by the scenes for their own targets.
 */
#include "game/minigames/bottleflip/bottle_flip_stage.h"

#include "engine/anim/particle_presets.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/base_scene.h"
#include "game/core/scene_kit.h"
#include "game/core/ui_kit.h"
#include "game/minigames/bottleflip/bottle_flip.h"
#include "game/minigames/bottleflip/bottle_flip_sound_manager.h"

namespace nail::bottle_stage {

namespace {

const std::string kArt = "Minigames/bottleflip/";

// The bottle's make-up, chosen so a child's throws land standing up now and
// then: a heavy base (the water) keeps it upright once it stands, spin drag
// slows the flip so most throws turn about once.
constexpr float kBottleMass = 1.0f;
constexpr float kBottleInertia = 0.3f;
// Weaker gravity lengthens the flight: at the same launch speed the bottle takes 1 / 0.6, about
// 1.67 times as long to fall back to its starting height, which leaves more time to turn.
constexpr float kBottleGravityScale = 0.6f;
constexpr float kBottleSpinDrag = 1.0f;
constexpr float kBottleFriction = 0.9f;
constexpr float kBottleBounce = 0.05f;

// The bones carry the names of the three images MakeResultPanel puts under the character, so
// rename both together. Each track ends in the pose it started from, so either animation can
// repeat without a jump.
eng::SkeletonDataPtr ResultCharacter() {
  using eng::Interp;
  eng::SkeletonBuilder b;
  b.Bone("winFailBody").Bone("winFailArmL").Bone("winFailArmR");
  b.Animation("Win", 1.0f)
      .Move("winFailBody",
            {{0, {0, 0, 0}}, {0.25f, {0, 40, 0}, Interp::Smooth}, {0.5f, {0, 0, 0}, Interp::Smooth}, {1, {0, 0, 0}}})
      .Scale("winFailBody",
             {{0, {1, 1, 1}}, {0.5f, {1.08f, 0.92f, 1}, Interp::Smooth}, {0.7f, {1, 1, 1}, Interp::Smooth}})
      .Rotate("winFailArmL", {{0, 0},
                              {0.25f, 40, Interp::Smooth},
                              {0.5f, 0, Interp::Smooth},
                              {0.75f, 40, Interp::Smooth},
                              {1, 0, Interp::Smooth}})
      .Rotate("winFailArmR", {{0, 0},
                              {0.25f, -40, Interp::Smooth},
                              {0.5f, 0, Interp::Smooth},
                              {0.75f, -40, Interp::Smooth},
                              {1, 0, Interp::Smooth}});
  // The arms begin at 60 degrees and swing out to 75 and back, while the body sways 8 degrees to
  // each side; the opposite signs keep the two arms mirrored.
  b.Animation("Fail", 2.0f)
      .Rotate("winFailBody", {{0, 0}, {0.5f, 8, Interp::Smooth}, {1.5f, -8, Interp::Smooth}, {2, 0, Interp::Smooth}})
      .Rotate("winFailArmL", {{0, -60}, {1, -75, Interp::Smooth}, {2, -60, Interp::Smooth}})
      .Rotate("winFailArmR", {{0, 60}, {1, 75, Interp::Smooth}, {2, 60, Interp::Smooth}});
  return b.Build();
}

// The object is never moved from its parent's origin, so a and b count directly in the parent's
// space.
void Edge(eng::Transform* world, const std::string& name, eng::Vec2 a, eng::Vec2 b) {
  eng::GameObject* g = eng::CreateObject(name, world);
  auto* e = g->AddComponent<eng::EdgeCollider2D>();
  e->points = {a, b};
  e->friction = 0.8f;
  g->AddComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Static;
}

eng::Image* PanelImage(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 at,
                       eng::Vec2 size) {
  eng::Image* img = ui::CreateImage(parent, name, {.sprite = ui::Sprite(kArt + art), .pos = at, .size = size});
  // With the aspect kept, size is a box the art fits inside, not a shape it is stretched to.
  img->preserveAspect = true;
  // These pictures are decoration and must not catch presses meant for the buttons.
  img->raycastTarget = false;
  return img;
}

void MakeResultPanel(BottleFlip& game, eng::Transform* canvas) {
  eng::GameObject* result = ui::CreatePanel(canvas, "resultPanel");
  result->AddComponent<eng::Image>()->SetColor({0.22f, 0.05f, 0.28f, 0.5f});
  eng::Image* card = ui::CreateImage(&result->transform(), "backgroundPanel",
                                     {.sprite = ui::Sprite("UI/common/panel"), .pos = {0, 30}, .size = {600, 760}});
  card->type = eng::Image::Type::Sliced;
  eng::Transform* ct = &card->transform();
  // The first child shows the result picture (set when the game ends).
  PanelImage(ct, "resultPicture", "result_win", {0, 250}, {520, 200});
  // Made after the result picture, which has to stay the card's first child.
  eng::GameObject* character = eng::CreateObject("winFailAnimation", ct);
  character->AddComponent<eng::RectTransform>();
  PanelImage(&character->transform(), "winFailArmL", "result_arm", {-105, -20}, {90, 90});
  // The same arm art serves both sides; the negative x scale below flips it for the right one.
  PanelImage(&character->transform(), "winFailArmR", "result_arm", {105, -20}, {90, 90})
      ->transform()
      .SetLocalScale({-1, 1, 1});
  PanelImage(&character->transform(), "winFailBody", "result_bottle", {0, 0}, {170, 300});
  auto* anim = character->AddComponent<eng::SkeletonAnimation>(ResultCharacter());
  game.winFailAnimation = anim;
  // The click handlers hold this reference and test it instead of capturing game by reference,
  // which would dangle if a button outlived the bottle.
  eng::Ref<BottleFlip> self(&game);
  ui::CreateButton(ct, "homeBtn",
                   {.sprite = ui::Sprite("UI/common/home"), .pos = {-120, -270}, .size = {150, 150}, .onClick = [self] {
                      if (self) self->BackToMainGame();
                    }});
  ui::CreateButton(
      ct, "replayBtn",
      {.sprite = ui::Sprite("UI/unlock/replay"), .pos = {120, -270}, .size = {150, 150}, .onClick = [self] {
         if (self) self->RefreshMiniGame();
       }});
  game.resultPanel = result;
  game.backgroundPanel = &card->gameObject();
  game.congratulationSprite = ui::Sprite(kArt + "result_win");
  game.gameOverSprite = ui::Sprite(kArt + "result_fail");
  result->SetActive(false);
}

// Sets no position, so whoever makes a heart has to place it. Picture is not used because it looks
// only under this game's own art folder.
eng::GameObject* MakeHeart(eng::Transform* parent) {
  eng::GameObject* g = eng::CreateObject("heart", parent);
  auto* sr = g->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite(ui::Sprite("Particles/heart"));
  sr->SetSortingOrder(20);
  g->transform().SetLocalScale({0.75f, 0.75f, 1});
  return g;
}

}  // namespace

eng::SpriteRenderer* Picture(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 at,
                             int order, float scale) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  // Set after parenting and as a world position, so `at` means the same place whatever the
  // parent's offset.
  g->transform().SetPosition({at.x, at.y, 0});
  g->transform().SetLocalScale({scale, scale, 1});
  auto* sr = g->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite(ui::Sprite(kArt + art));
  sr->SetSortingOrder(order);
  return sr;
}

eng::Rigidbody2D* SolidBox(eng::Transform* parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size,
                           float friction) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  g->transform().SetPosition({centre.x, centre.y, 0});
  auto* box = g->AddComponent<eng::BoxCollider2D>();
  // The size is the full width and height around the centre: a box centred at y = 0.4 and 0.2 high
  // has its top at 0.5.
  box->size = size;
  box->friction = friction;
  auto* body = g->AddComponent<eng::Rigidbody2D>();
  body->bodyType = eng::RigidbodyType2D::Static;
  return body;
}

eng::GameObject* MakeWorld(const std::string& sceneName) {
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  BottleFlipSoundManager::Create();
  eng::Camera* cam = CreateSceneCamera("BottleFlipCamera");
  // This is half the view's height, hence the 10 units.
  cam->orthographicSize = 5;
  // A higher depth draws later, so this camera's picture lands over cameras of lower depth from
  // the screen that stays active underneath.
  cam->depth = 10;
  eng::GameObject* world = eng::CreateObject(sceneName + "World");
  CreateBackdrop(cam, "backdrop", kArt + "room")->transform().SetParent(&world->transform());
  Picture(&world->transform(), "floor", "floor", {0, kFloorY}, -5);
  eng::Transform* w = &world->transform();
  Edge(w, "floorEdge", {-20, kFloorY}, {20, kFloorY});
  // The walls begin one unit below the floor, leaving no gap in the corners, and reach y = 12,
  // well above the view, so a high throw still meets them. The floor edge likewise runs far past
  // both walls.
  Edge(w, "leftWall", {-kWallX, kFloorY - 1}, {-kWallX, 12});
  Edge(w, "rightWall", {kWallX, kFloorY - 1}, {kWallX, 12});
  return world;
}

eng::GameObject* MakeBottle(eng::Transform* world) {
  eng::SpriteRenderer* sr = Picture(world, "bottle", "bottle", kBottleStart, 10);
  eng::GameObject* g = &sr->gameObject();
  // Water in the lower half: a heavy base under a light neck.
  auto* base = g->AddComponent<eng::BoxCollider2D>();
  // The base spans y = -0.55 to -0.05 and the neck -0.05 to 0.55, so the boxes meet exactly. The
  // 0.55 below the origin is also what kBottleStart adds to the floor height, so the bottle starts
  // standing on the floor; change the two together.
  base->size = {0.46f, 0.5f};
  base->offset = {0, -0.3f};
  base->density = 4;
  auto* neck = g->AddComponent<eng::BoxCollider2D>();
  neck->size = {0.34f, 0.6f};
  neck->offset = {0, 0.25f};
  // Area times density gives the base 0.23 x 4 = 0.92 and the neck 0.204 x 0.5 = 0.102, which puts
  // the balance point about 0.245 below the origin.
  neck->density = 0.5f;
  for (eng::BoxCollider2D* c : {base, neck}) {
    c->friction = kBottleFriction;
    c->bounciness = kBottleBounce;
  }
  auto* body = g->AddComponent<eng::Rigidbody2D>();
  body->mass = kBottleMass;
  body->inertia = kBottleInertia;
  body->gravityScale = kBottleGravityScale;
  body->angularDrag = kBottleSpinDrag;
  // The floor and wall edges have no thickness, so a fast bottle checked only at the end of each
  // step could pass through them.
  body->continuous = true;
  return g;
}

eng::GameObject* MakeHalo(eng::Transform* parent) {
  // Order 8 keeps the halo behind the hint's shadow (9) and the bottle (10).
  eng::SpriteRenderer* sr = Picture(parent, "halloEffect", "halo", {0, 0}, 8);
  eng::GameObject* halo = &sr->gameObject();
  // Incremental loops add each full turn to the last, so the halo spins on without end. The tween
  // belongs to this one object, and each call starts its own.
  eng::tween::LocalRotate(halo->transform(), {0, 0, 360}, 3)->SetLoops(-1, eng::tween::LoopType::Incremental);
  // It comes back switched off and at the world's origin, so the user has to place it and turn it
  // on.
  halo->SetActive(false);
  return halo;
}

void Furnish(BottleFlip& game, eng::Transform* world, eng::Vec2 shadowAt) {
  game.originalPosition = kBottleStart;
  game.playRoot = &world->gameObject();

  // Countdown: two digits on a round plate at the top; hearts on the left.
  Picture(world, "timerPlate", "timer_plate", {1.55f, 4.25f}, 18);
  // The digits start as 6 and 0, matching the full 60 seconds before the countdown first changes
  // them.
  eng::SpriteRenderer* tens = Picture(world, "firstNum", "num6", {1.4f, 4.22f}, 19);
  eng::SpriteRenderer* units = Picture(world, "secondNum", "num0", {1.78f, 4.22f}, 19);
  game.firstNum = &tens->gameObject();
  game.secondNum = &units->gameObject();
  // Pushed in order so that the index is the digit: numbs[7] is the picture of 7.
  for (int d = 0; d <= 9; ++d) game.numbs.push_back(ui::Sprite(kArt + "num" + std::to_string(d)));
  eng::GameObject* lives = eng::CreateObject("lifeContainer", world);
  lives->transform().SetPosition({-1.25f, 4.25f, 0});
  game.lifeContainer = lives;
  // A function rather than an object: each call makes a new heart under the parent it is given.
  game.heart = [](eng::Transform* parent) { return MakeHeart(parent); };

  // The hint: a hand drags up from the bottle and lets go; the shadow shows
  // where the bottle should stand.
  eng::SpriteRenderer* shadow = Picture(world, "bottleShadow", "shadow", shadowAt, 9);
  game.bottleShadow = &shadow->gameObject();
  eng::GameObject* guide = eng::CreateObject("guide", world);
  guide->transform().SetPosition({-1.2f, -2.4f, 0});
  auto* hand = guide->AddComponent<eng::SpriteRenderer>();
  hand->SetSprite(ui::Sprite("UI/guide/hand"));
  hand->SetSortingOrder(30);
  guide->transform().SetLocalScale({0.55f, 0.55f, 1});
  // Restart jumps the hand back to the bottle after each 0.9 s stroke, 0.6 right and 1.8 up, so it
  // reads as drag and release; a stroke that ran backwards too would show a wrong gesture.
  eng::tween::LocalMove(guide->transform(), {-0.6f, -0.6f, 0}, 0.9)->SetLoops(-1, eng::tween::LoopType::Restart);
  game.guide = guide;

  // Fireworks over the room for a win.
  std::vector<eng::SpritePtr> sparks = {ui::Sprite("Particles/dot"), ui::Sprite("Particles/sparkle"),
                                        ui::Sprite("Particles/heart_white")};
  eng::GameObject* fx = eng::CreateObject("fireWork", world);
  fx->transform().SetPosition({0, 1.5f, 0});
  eng::ParticleSettings fw = eng::particles::Fireworks(sparks, 1.5f);
  // With this off, and the object itself hidden below, a win has to both switch the object on and
  // play the system. The settings are completed before AddComponent receives them.
  fw.playOnAwake = false;
  fw.looping = true;
  fw.burstSpread = 2.5f;
  auto* ps = fx->AddComponent<eng::ParticleSystem>(fw);
  ps->SetSortingLayerName("Overlay");
  game.fireWork = ps;
  fx->SetActive(false);

  // Drawn by the game's camera under the fireworks' layer, so a win's
  // fireworks burst over the result card.
  eng::GameObject* camera = eng::FindObject("BottleFlipCamera");
  eng::Canvas* canvas =
      ui::CreateCanvas("BottleFlipCanvas", camera ? camera->GetComponent<eng::Camera>() : nullptr, 150, !camera);
  canvas->sortingLayerName = "UI";
  // A way out at any time, as on every mini-game.
  eng::Ref<BottleFlip> self(&game);
  ui::CreateButton(&canvas->transform(), "miniGameBackBtn",
                   {.sprite = ui::Sprite("UI/common/back"),
                    .pos = {80, -80},
                    .size = {110, 110},
                    .onClick =
                        [self] {
                          if (self) self->BackToMainGame();
                        },
                    .anchor = ui::kTopLeft});
  MakeResultPanel(game, &canvas->transform());
}

}  // namespace nail::bottle_stage
