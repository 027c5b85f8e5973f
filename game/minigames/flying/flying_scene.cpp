// The flying game's layout: the sky seen by its own camera, the ground and
// the cloud ceiling, the flyer with its three skins, the pool of obstacle
// pairs, the score plate, the life hearts, the tap hint and the result.
#include <algorithm>

#include "engine/anim/particle_presets.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/scene.h"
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
#include "game/minigames/common/mini_game_kit.h"
#include "game/minigames/flying/bird.h"
#include "game/minigames/flying/columns.h"
#include "game/minigames/flying/flappy_bird_sound_manager.h"
#include "game/minigames/flying/flying_tuning.h"
#include "game/minigames/flying/game_controller.h"

namespace nail {

namespace {

// Folder of this game's own art. The obstacle pictures come from the flappy folder instead, and
// the hearts, buttons and plates from the shared UI folders.
const std::string kArt = "Sprites/minigames/flying/";

eng::SpriteRenderer* AddSprite(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec3 at,
                               int order) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  g->transform().SetLocalPosition(at);
  auto* sr = g->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite(ui::Sprite(art));
  sr->SetSortingOrder(order);
  return sr;
}

// A solid, unmoving part of the world the flyer can bump into.
void AddStatic(eng::GameObject* g, eng::Vec2 size, eng::Vec2 offset = {}) {
  auto* box = g->AddComponent<eng::BoxCollider2D>();
  box->size = size;
  box->offset = offset;
  g->AddComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Static;
}

// Flying, falling after a bump, and lying dizzy on a cloud; the skins swap
// the body and wing pictures.
eng::SkeletonDataPtr FlyerSkeleton() {
  using eng::Interp;
  eng::SkeletonBuilder b;
  // The happy and the dizzy face share one spot on the body, so each clip has to keep one of them
  // faded to 0 for its whole length. "fly" hides the dizzy face, "fall" and "die_idle" hide the
  // happy one. A new clip without such a fade would draw both faces on top of each other.
  b.Bone("flyerBody", {0, 0, 0}, "", 1)
      .Bone("flyerWing", {-0.05f, 0.02f, 0}, "flyerBody", 3)
      .Bone("flyerHappy", {0.17f, 0.05f, 0}, "flyerBody", 2)
      .Bone("flyerDizzy", {0.17f, 0.05f, 0}, "flyerBody", 2);
  // The wing ends at the angle it started from, 0 to 40 and back, so the clip can repeat without a
  // jump.
  b.Animation("fly", 0.36f)
      .Rotate("flyerWing", {{0, 0}, {0.18f, 40, Interp::Smooth}, {0.36f, 0, Interp::Smooth}})
      .Fade("flyerDizzy", {{0, 0}, {0.36f, 0}});
  // Body and wing reach their angles by 0.3 and 0.2 s and then hold them, so the last frame is the
  // pose the flyer keeps.
  b.Animation("fall", 0.5f)
      .Rotate("flyerBody", {{0, 0}, {0.3f, -30, Interp::Smooth}, {0.5f, -30}})
      .Rotate("flyerWing", {{0, 0}, {0.2f, 60, Interp::Smooth}, {0.5f, 60}})
      .Fade("flyerHappy", {{0, 0}, {0.5f, 0}});
  // The body rocks between -90 and -84 degrees and ends where it began, which again lets the clip
  // repeat smoothly.
  b.Animation("die_idle", 1.2f)
      .Rotate("flyerBody", {{0, -90}, {0.6f, -84, Interp::Smooth}, {1.2f, -90, Interp::Smooth}})
      .Rotate("flyerWing", {{0, -20}, {1.2f, -20}})
      .Fade("flyerHappy", {{0, 0}, {1.2f, 0}});
  // Builds char1 to char3. Body and wing have a picture per skin, while the two faces are the same
  // pictures in all three; they are still attached to each skin, because every bone takes its
  // picture from the skin.
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    b.Skin("char" + n)
        .Attach("flyerBody", ui::Sprite(kArt + "flyer_body" + n))
        .Attach("flyerWing", ui::Sprite(kArt + "flyer_wing" + n))
        .Attach("flyerHappy", ui::Sprite(kArt + "flyer_happy"))
        .Attach("flyerDizzy", ui::Sprite(kArt + "flyer_dizzy"));
  }
  return b.Build();
}

eng::GameObject* CreateBird() {
  eng::GameObject* bird = eng::CreateObject("Bird");
  bird->transform().SetPosition({flying::kBirdX, flying::kBirdY, 0});
  auto* body = bird->AddComponent<eng::Rigidbody2D>();
  // The rise per touch noted with kUpForce holds for a mass of 1; a heavier body would gain less
  // speed from the same force.
  body->mass = 1;
  body->freezeRotation = true;
  // Checks the path between two physics steps as well, so a fast fall does not skip through a
  // collider.
  body->continuous = true;
  bird->AddComponent<eng::CircleCollider2D>()->radius = flying::kBirdRadius;
  auto* b = bird->AddComponent<Bird>();
  b->upForce = flying::kUpForce;
  b->gravityScale = flying::kGravityScale;
  eng::GameObject* look = eng::CreateSkeleton(FlyerSkeleton(), &bird->transform(), "flyer");
  look->GetComponent<eng::SkeletonAnimation>()->SetSkin("char1");
  return bird;
}

// A pair: the top obstacle hangs tip down, the bottom one stands tip up,
// the trigger fills the gap just behind them.
eng::GameObject* ColumnPairTemplate(eng::Transform* parent) {
  eng::GameObject* pair = eng::CreateObject("columnPair", parent);
  // The pair's origin is the middle of the gap, with the tips at +1.7 and -1.7. Moving the pair up
  // or down therefore moves the gap. At the lowest middle, -2.0, the gap runs from -3.7 to -0.3,
  // and at the highest, 2.2, from 0.5 to 3.9, so at least one unit of obstacle shows above the
  // ground or below the clouds.
  const float half = flying::kGap / 2;
  for (int i = 0; i < 2; ++i) {
    const bool top = i == 0;
    eng::GameObject* obstacle = eng::CreateObject(top ? "topObstacle" : "bottomObstacle", &pair->transform());
    obstacle->transform().SetLocalPosition({0, top ? half : -half, 0});
    // Half a turn flips the picture and the box together, so both obstacles can use the same box
    // offset below.
    if (top) obstacle->transform().SetLocalEulerAngles({0, 0, 180});
    AddSprite(&obstacle->transform(), "obstaclePicture", "Sprites/minigames/flappy/obstacle1", {}, 4);
    auto* box = obstacle->AddComponent<eng::BoxCollider2D>();
    // In the obstacle's own space the box runs from -0.05, just short of the tip, to -5.45. That
    // length closes off the way around at both extremes: with the gap at -2.0 the top box reaches
    // up to 5.15, past the ceiling at 4.9, and with the gap at 2.2 the bottom box reaches down to
    // -4.95, past the ground at -4.7.
    box->size = {flying::kColumnWidth, 5.4f};
    box->offset = {0, -2.75f};
  }
  eng::GameObject* gap = eng::CreateObject("gap", &pair->transform());
  // The trigger spans x from 0.5 to 0.7, while the obstacle boxes end at 0.4. A flyer of radius
  // 0.3 first touches it when its centre is 0.2 past the middle of the pair. Change kColumnWidth
  // and kTriggerX together, or the trigger slides in between the obstacles.
  gap->transform().SetLocalPosition({flying::kTriggerX, 0, 0});
  auto* trigger = gap->AddComponent<eng::BoxCollider2D>();
  trigger->size = {0.2f, flying::kGap};
  trigger->isTrigger = true;
  auto* body = pair->AddComponent<eng::Rigidbody2D>();
  // One kinematic body on the root carries both boxes and the trigger, so they move as one and
  // neither gravity nor a bump from the flyer pushes them.
  body->bodyType = eng::RigidbodyType2D::Kinematic;
  pair->AddComponent<Column>();
  pair->AddComponent<ScrollingObject>();
  return pair;
}

// Handed to the controller as its heart template, from which GameController::Start makes one heart
// per life. Order 8 also draws them over the clouds, which are at 6.
eng::GameObject* HeartTemplate(eng::Transform* parent) {
  eng::SpriteRenderer* sr = AddSprite(parent, "heart", "UI/minigames/heart", {}, 8);  // under the HUD canvas
  sr->transform().SetLocalScale({0.6f, 0.6f, 1});
  return &sr->gameObject();
}

void BuildWorld(eng::Camera* cam, GameController* game) {
  CreateBackdrop(cam, "sky", kArt + "sky");
  // The picture's centre lies one unit below kGroundTop, and the two-unit box with its small
  // offset has its upper edge at -4.72. Order 6 covers the obstacles at 4, so their lower ends
  // vanish behind the ground.
  eng::SpriteRenderer* ground = AddSprite(nullptr, "ground", kArt + "ground", {0, flying::kGroundTop - 1.0f, 1}, 6);
  AddStatic(&ground->gameObject(), {40, 2.0f}, {0, -0.02f});
  for (int i = 0; i < 2; ++i) {
    // Two boxes 4.6 wide at -2.2 and 2.2 cover x from -4.5 to 4.5. They overlap by 0.2 in the
    // middle and reach past the visible half width of 4.3, so the ceiling has no hole. Their lower
    // edge is at 4.9 + 0.85 - 0.85, which is kCeiling itself.
    const float x = i == 0 ? -2.2f : 2.2f;
    eng::SpriteRenderer* cloud =
        AddSprite(nullptr, i == 0 ? "cloud" : "cloud2", kArt + "cloud", {x, flying::kCeiling + 0.85f, 1}, 6);
    AddStatic(&cloud->gameObject(), {4.6f, 1.7f}, {0, 0.0f});
  }
  eng::GameObject* lives = eng::CreateObject("lifeContainer");
  // The camera looks at x 0, y 0, so its half height and half width are also the coordinates of
  // the top right corner. The first heart goes 1.3 in from the right edge, and the next two at
  // steps of 0.4 still fit, 0.5 from it.
  const float top = cam->orthographicSize;
  const float right = top * cam->aspect();
  lives->transform().SetPosition({right - 1.3f, top - 1.55f, 0});
  game->lifeContainer = lives;
  game->heart = HeartTemplate;

  auto* pool = eng::CreateObject("ColumnPool")->AddComponent<ColumnPool>();
  pool->columnTemplate = ColumnPairTemplate;
  pool->columnContainer = eng::CreateObject("columnContainer");
  pool->columnMin = flying::kGapMin;
  pool->columnMax = flying::kGapMax;
  // A picture that can't be found is left out, so the list holds no null entries but may be
  // shorter than six.
  for (int i = 1; i <= 6; ++i)
    if (auto s = ui::Sprite("Sprites/minigames/flappy/obstacle" + std::to_string(i))) pool->nailSprites.push_back(s);
  CreateBird();
}

void BuildHud(eng::Camera* cam, GameController* game) {
  eng::Canvas* canvas = ui::CreateCanvas("flyingCanvas", cam, 10);
  eng::Transform* ct = &canvas->transform();
  mini_game::DigitPair digits = mini_game::CreateDigitPlate(ct, "scoreBoard", "UI/minigames/score", {0, -95});
  game->firstNum = digits.firstNum;
  game->secondNum = digits.secondNum;
  game->numbs = mini_game::LoadDigits();
  // The board rests at 0.8 and swells to full size when the target is reached.
  digits.plate->transform().SetLocalScale({0.8f, 0.8f, 1});
  game->scoreBoard = digits.plate;
  game->backBtn = ui::CreateButton(
      ct, "backBtn",
      {.sprite = ui::Sprite("UI/common/back"), .pos = {95, -95}, .size = {120, 120}, .anchor = ui::kTopLeft});

  // Ring and hand share this one parent, so the controller hides the whole hint by switching off a
  // single object.
  eng::GameObject* guide = eng::CreateObject("guide", ct);
  eng::RectOf(*guide).SetAnchoredPosition({40, -120});
  eng::Image* ring =
      ui::CreateImage(&guide->transform(), "guideRing", {.sprite = ui::Sprite("Particles/dot"), .size = {150, 150}});
  ring->SetColor({1, 1, 1, 0.7f});
  // The hint must let touches through. GameController::TouchedPlayfield refuses a press that lies
  // over the UI, so a ring or hand that caught rays would swallow the very tap it asks for.
  ring->raycastTarget = false;
  eng::tween::Scale(ring->transform(), 1.4f, 0.6)->SetLoops(-1, eng::tween::LoopType::Yoyo);
  eng::Image* hand = ui::CreateImage(&guide->transform(), "guideHand",
                                     {.sprite = ui::Sprite("UI/guide/hand"), .pos = {60, -70}, .size = {150, 170}});
  hand->preserveAspect = true;
  hand->raycastTarget = false;
  // Has the same 0.6 s half cycle as the ring, so hand and ring move in step.
  eng::tween::LocalMoveY(hand->transform(), -50, 0.6)->SetLoops(-1, eng::tween::LoopType::Yoyo);
  game->guide = guide;

  std::vector<eng::SpritePtr> confetti = {ui::Sprite("Particles/heart_white"), ui::Sprite("Particles/sparkle"),
                                          ui::Sprite("Particles/dot")};
  eng::GameObject* burst = eng::CreateObject("particleSystem");
  burst->transform().SetPosition({0, cam->orthographicSize - 1.2f, 0});
  eng::ParticleSettings settings = eng::particles::ConfettiBurst(confetti, 0.8f);
  // The burst stays silent until BirdScored plays it at the target score. This has to be set
  // before the settings are handed to the new component.
  settings.playOnAwake = false;
  auto* ps = burst->AddComponent<eng::ParticleSystem>(settings);
  ps->SetSortingLayerName("Overlay");
  game->particleSystem = ps;

  game->result = mini_game::CreateResultPanel(ct, cam);
}

void BuildFlyingScene() {
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  FlappyBirdSoundManager::Create();
  eng::Camera* cam = mini_game::CreateCamera("flyingCamera", {0, 0, -10}, eng::Color::FromRgba8(143, 211, 255));
  // Wide screens see less height, so new obstacles still come in from
  // beyond the right edge.
  cam->orthographicSize = std::min(kOrthoSize, flying::kVisibleHalfWidth / std::max(cam->aspect(), 0.1f));
  auto* game = eng::CreateObject("GameController")->AddComponent<GameController>();
  game->scrollSpeed = flying::kScrollSpeed;
  BuildWorld(cam, game);
  BuildHud(cam, game);
  // Comes last, once the layout stands. The hearts are made later, so GameController::Start puts
  // them on the layer itself.
  mini_game::SceneOnLayer();
}

}  // namespace

void RegisterFlyingGame() { eng::SceneManager::Register(GameController::kSceneName, BuildFlyingScene); }

}  // namespace nail
