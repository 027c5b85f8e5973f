// The nail chooser's layout: the chosen hand in the upper half, a panel of
// seven nail shapes at the bottom, back and next.
#include "engine/anim/animator.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/choosers/choosers.h"
#include "game/choosers/nail_chooser.h"
#include "game/core/base_scene.h"
#include "game/core/loading_overlay.h"
#include "game/core/scene_kit.h"
#include "game/core/ui_kit.h"
#include "game/hand/hand_guide_animation.h"
#include "game/hand/hand_template.h"

namespace nail {

namespace {

// Ties a button's name and picture to the chooser field that receives it. The pointer to member
// lets one loop fill seven separately named fields.
struct ShapeButton {
  eng::Ref<eng::Button> NailChooser::*field;
  const char* name;
  const char* picture;
};

// Row order is the order on screen, from left to right.
const ShapeButton kShapes[] = {
    {&NailChooser::ovalNailBtn, "ovalNailBtn", "UI/nailchooser/oval"},
    {&NailChooser::squovalNailBtn, "squovalNailBtn", "UI/nailchooser/squoval"},
    {&NailChooser::roundNailBtn, "roundNailBtn", "UI/nailchooser/round"},
    {&NailChooser::squareNailBtn, "squareNailBtn", "UI/nailchooser/square"},
    {&NailChooser::mong4NailBtn, "mong4NailBtn", "UI/nailchooser/mong4"},
    {&NailChooser::mong5NailBtn, "mong5NailBtn", "UI/nailchooser/mong5"},
    {&NailChooser::mong6NailBtn, "mong6NailBtn", "UI/nailchooser/mong6"},
};

}  // namespace

// Creates the objects first and then hands them to the chooser through its public fields.
void BuildNailChooserScene() {
  eng::Camera* cam = CreateSceneCamera("NailChooserCamera");
  CreateBackdrop(cam, "background", "Sprites/nail/background/bg1");
  // The chooser looks this component up in its Start and sends its analytics through it.
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();

  HandParts hand = CreateDisplayHand();

  // Screen-pixel canvas, so guide hands can be placed by screen positions.
  eng::Canvas* canvas = ui::CreateCanvas("canvasObj", nullptr, 10, true);
  eng::Transform* ct = &canvas->transform();
  // The chooser sits on its own object rather than under the canvas, so when Leave hides the
  // canvas it does not deactivate the component that runs the load routine.
  auto* chooser = eng::CreateObject("NailChooser")->AddComponent<NailChooser>();
  chooser->canvasObj = &canvas->gameObject();
  chooser->hand = hand.root;
  chooser->handGuidePf = [](eng::Transform* parent) { return CreateHandGuide(parent); };

  eng::Image* panel = ui::CreateImage(
      ct, "nailChooserToolPanel",
      {.sprite = ui::Sprite("UI/common/panel"), .pos = {0, 150}, .size = {710, 260}, .anchor = ui::kBottom});
  panel->type = eng::Image::Type::Sliced;
  chooser->nailChooserToolPanel = &panel->gameObject();
  // Distance between button centres. With buttons 88 wide this leaves gaps of 8.
  const float step = 96;
  // The bound is written out, so a new row in kShapes also needs a new bound here and a new centre
  // index below.
  for (int i = 0; i < 7; ++i) {
    // Subtracting 3 centres the row: index 0 lands at -288, index 3 at 0 and index 6 at 288. The
    // outer edges reach 332 from the centre, inside the panel's half width of 355.
    auto* b = ui::CreateButton(
        &panel->transform(), kShapes[i].name,
        {.sprite = ui::Sprite(kShapes[i].picture), .pos = {(static_cast<float>(i) - 3) * step, 0}, .size = {88, 200}});
    // The parameter name must equal the one SetSelected writes in the chooser, or the pulse would
    // not follow the selection.
    b->gameObject().AddComponent<eng::Animator>(eng::Animator::MakeSelectPulse("isSelected"));
    // Stores the button in the field named by the row, where ButtonOf later finds it by shape.
    chooser->*(kShapes[i].field) = b;
  }

  // Offsets run from the anchored corner: positive x and negative y lead inward from the top left,
  // while the next button uses negative x and positive y from the bottom right.
  chooser->backBtn = ui::CreateButton(
      ct, "backBtn",
      {.sprite = ui::Sprite("UI/common/back"), .pos = {95, -95}, .size = {130, 130}, .anchor = ui::kTopLeft});
  chooser->nextBtn = ui::CreateButton(
      ct, "nextBtn",
      {.sprite = ui::Sprite("UI/common/next"), .pos = {-95, 390}, .size = {140, 140}, .anchor = ui::kBottomRight});

  // A burst of confetti over each nail when the shape changes.
  std::vector<eng::SpritePtr> confetti = {ui::Sprite("Particles/heart"), ui::Sprite("Particles/sparkle"),
                                          ui::Sprite("Particles/dot")};
  for (eng::GameObject* nail : hand.nails) {
    eng::GameObject* fx = eng::CreateObject("nailParticles");
    // The position is copied once and the effect is not parented to the nail, so it would stay
    // behind if the hand were moved later.
    fx->transform().SetPosition(nail->transform().position());
    eng::ParticleSettings burst = eng::particles::ConfettiBurst(confetti, 0.5f);
    // Keeps the bursts quiet when the scene opens; UpdateNailType plays them when a different
    // shape is picked.
    burst.playOnAwake = false;
    auto* ps = fx->AddComponent<eng::ParticleSystem>(burst);
    ps->SetSortingLayerName("Overlay");
    chooser->particles.push_back(ps);
  }
  chooser->loadingSceneAnimation = CreateLoadingOverlay(cam);
}

}  // namespace nail
