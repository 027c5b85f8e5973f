#include "game/hand/hand_template.h"

#include "engine/physics/colliders.h"
#include "engine/platform/resource_store.h"
#include "engine/render/material.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/resource_loader.h"
#include "game/paint/pigmentor.h"
#include "game/core/game_data.h"
#include "game/hand/hand.h"
#include "game/hand/hand_guide_animation.h"
#include "game/hand/hand_layout.h"
#include "game/hand/hand_sprite_loaders.h"
#include "game/hand/nail_button.h"

namespace nail {

namespace {

constexpr Finger::Type kFingers[5] = {Finger::Type::THUMB, Finger::Type::INDEX, Finger::Type::MIDDLE,
                                      Finger::Type::RING, Finger::Type::BABY};
constexpr const char* kFingerNames[5] = {"Thumb", "Index", "Middle", "Ring", "Baby"};

// Draw orders inside the "Hand" layer, back to front.
enum Order { kSkin = 0, kWound = 1, kShadow = 2, kNail = 3, kCanvas = 4 };

eng::SpriteRenderer* AddSprite(eng::GameObject* g, int order) {
  auto* sr = g->AddComponent<eng::SpriteRenderer>();
  sr->SetSortingLayerName("Hand");
  sr->SetSortingOrder(order);
  return sr;
}

// The nail's paint canvas: a masked quad over the nail picture that the
// pointer ray can hit, cleared to transparent so the bare nail shows.
void AddPaintCanvas(eng::GameObject* canvas, eng::GameObject* picture, eng::GameObject* nail, Finger::Type f) {
  canvas->SetTag("NailDrawingCanvas");
  auto* quad = canvas->AddComponent<eng::QuadRenderer>();
  quad->SetSortingLayerName("Hand");
  quad->SetSortingOrder(kCanvas);
  quad->material = std::make_shared<eng::Material>("Masked");
  quad->material->SetTexture("_MainTex", std::make_shared<eng::Texture>(310, 718, "blankNail"));
  auto* p = canvas->AddComponent<Pigmentor>();
  p->fingerType = f;
  p->refNail = picture;
  p->nailObject = nail;
  p->mask = ResourceLoader::GetNailSprite(GameData::Instance().nailType(), f, true);
  p->shader = "Masked";
  p->targetTexture = "_MainTex";
  p->canvasSizeAdjustment = 0;  // the mask then lies exactly over the nail picture
  p->eraserMode = EraserMode::Default;
  p->readClearingImageAtSetUp = true;
  p->clearShowsNailColour = true;
  p->canvas.clearColor = {0, 0, 0, 0};
}

// The decorator's nail, children in this order (the workshop hand-over
// relies on it): 0 the nail picture, 1 the front shadow of a workshop
// design, 2 the paint canvas, 3 the workshop nail picture, 4 the shadow
// under the nail. Every nail, the baby's too, is at its layout size, and so
// is all that sits on it.
void BuildDecoratedNail(eng::GameObject* nail, Finger::Type f, float layoutScale) {
  nail->transform().SetLocalScale({layoutScale, layoutScale, 1});
  eng::GameObject* picture = eng::CreateObject("NailBackground", &nail->transform());
  AddSprite(picture, kNail);
  picture->AddComponent<LoadNailSprite>()->fingerType = f;
  eng::GameObject* front = eng::CreateObject("frontShadow", &nail->transform());
  AddSprite(front, kCanvas + 1);
  eng::GameObject* canvas = eng::CreateObject("canvasObj", &nail->transform());
  AddPaintCanvas(canvas, picture, nail, f);
  canvas->AddComponent<LoadNailMask>()->fingerType = f;
  eng::GameObject* workshop = eng::CreateObject("workshopNail", &nail->transform());
  AddSprite(workshop, kNail);
  eng::GameObject* shadow = eng::CreateObject("nailShadow", &nail->transform());
  shadow->transform().SetLocalPosition({0, -0.06f, 0});
  AddSprite(shadow, kShadow);
  shadow->AddComponent<LoadShadowSprite>()->fingerType = f;
}

HandParts Build(bool decorated) {
  HandParts parts;
  const HandLayout& layout = HandLayout::Get();
  eng::GameObject* root = eng::CreateObject("Hand");
  root->SetTag("Hand");
  parts.root = root;

  eng::GameObject* picture = eng::CreateObject("handSprite", &root->transform());
  AddSprite(picture, kSkin);
  parts.picture = picture;
  eng::GameObject* injury = eng::CreateObject("injury", &picture->transform());
  auto* loader = picture->AddComponent<LoadHandSprite>();
  loader->injury = injury;
  for (int i = 0; i < 4; ++i) {
    std::string name = "s" + std::to_string(i + 1);
    eng::GameObject* w = eng::CreateObject(name, &injury->transform());
    AddSprite(w, kWound)->SetSprite(eng::Resources::LoadSprite("Sprites/hand/wound/" + name));
    loader->wounds[static_cast<size_t>(i)] = w;
  }
  loader->LayOutWounds(0);  // the scene's own arrangement

  for (int i = 0; i < 5; ++i) {
    const Finger::Type f = kFingers[i];
    const FingerLayout& n = layout.finger(f);
    const std::string fname = kFingerNames[i];
    eng::GameObject* nail = eng::CreateObject(fname + "Nail", &root->transform());
    nail->SetTag(decorated ? GameData::NailTagOf(f) : DisplayNailTag(f));
    nail->transform().SetLocalPosition({n.nailCentre.x, n.nailCentre.y, 0});
    nail->transform().SetLocalEulerAngles({0, 0, n.nailAngle});
    if (decorated) {
      BuildDecoratedNail(nail, f, n.nailScale);
    } else {
      nail->transform().SetLocalScale({n.nailScale, n.nailScale, 1});
      AddSprite(nail, kNail);
      nail->AddComponent<LoadNailSprite>()->fingerType = f;
      eng::GameObject* shadow = eng::CreateObject("nailShadow", &nail->transform());
      shadow->transform().SetLocalPosition({0, -0.06f, 0});
      AddSprite(shadow, kShadow);
      shadow->AddComponent<LoadShadowSprite>()->fingerType = f;
    }
    eng::GameObject* canvas = decorated ? &nail->transform().Find("canvasObj")->gameObject() : nullptr;
    parts.nails[static_cast<size_t>(i)] = nail;
    parts.canvases[static_cast<size_t>(i)] = canvas;

    if (!decorated) continue;
    eng::GameObject* button = eng::CreateObject(NailButtonName(f), &root->transform());
    button->transform().SetLocalPosition({n.nailCentre.x, n.nailCentre.y, 0});
    button->transform().SetLocalEulerAngles({0, 0, n.nailAngle});
    // The whole nail and a little round it: small fingers need a generous target.
    button->AddComponent<eng::BoxCollider2D>()->size = {3.6f * n.nailScale, 7.6f * n.nailScale};
    button->AddComponent<NailButton>()->SetConfig(layout.FocusConfig(f));
    parts.buttons[static_cast<size_t>(i)] = button;
  }

  if (decorated) {
    auto* hand = root->AddComponent<Hand>();
    for (size_t i = 0; i < 5; ++i) hand->nailButtons[i] = parts.buttons[i];
    hand->handGuidePf = [](eng::Transform* parent) { return CreateHandGuide(parent); };
    // The opening tween grows it down from a close view into place.
    root->transform().SetPosition({0.14f, 2.76f, 0});
    root->transform().SetLocalScale({0.6f, 0.6f, 1});
  } else {
    root->transform().SetPosition(HandLayout::kFullHandPosition);
    float s = HandLayout::kFullHandScale;
    root->transform().SetLocalScale({s, s, 1});
  }
  return parts;
}

}  // namespace

const char* DisplayNailTag(Finger::Type finger) {
  int i = static_cast<int>(finger);
  return kFingerNames[i >= 0 && i < 5 ? i : 2];
}

const char* NailButtonName(Finger::Type finger) {
  static constexpr const char* names[5] = {"ThumbNailBtn", "IndexNailBtn", "MiddleNailBtn", "RingNailBtn",
                                           "BabyNailBtn"};
  int i = static_cast<int>(finger);
  return names[i >= 0 && i < 5 ? i : 2];
}

HandParts CreateDecoratedHand() { return Build(true); }
HandParts CreateDisplayHand() { return Build(false); }

}  // namespace nail
