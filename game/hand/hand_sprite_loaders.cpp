/*
 * Dresses the hand's parts from the choices in GameData, read once as each part wakes or starts,
 * so a later change of choice does not reach parts that already exist. Nail, shadow and mask look
 * up their pictures by the same pair of nail type and finger, which keeps their outlines matched.
 * The injured hand also gets its four wounds placed from a fixed set of layouts.
 */
#include "game/hand/hand_sprite_loaders.h"

#include "engine/core/log.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_data.h"
#include "game/core/resource_loader.h"

namespace nail {

namespace {

// Two independent switches: without `set` the wound keeps its position, rotation and scale, and
// without `touchActive` it keeps its shown or hidden state.
struct WoundPlace {
  bool set = false;
  eng::Vec2 position;
  eng::Quat rotation = eng::Quat::Identity();
  bool worldRotation = false;
  eng::Vec3 scale{1, 1, 1};
  bool touchActive = false, active = true;
};

// A half turn about the axis (x, y, z), as the layouts give their rotations.
eng::Quat HalfTurn(float x, float y, float z) {
  float len = std::sqrt(x * x + y * y + z * z);
  // A zero vector names no axis and would divide by zero below, so it means no rotation.
  if (len <= 0) return eng::Quat::Identity();
  // A w of 0 is a turn of 180 degrees, and only the direction of (x, y, z) counts: (0, 0, 277) and
  // (0, 0, 39.7) both give (0, 0, 1, 0). (180, 0, 89.91) gives an axis of about (0.89, 0, 0.45).
  return eng::Quat{x / len, y / len, z / len, 0};
}

void Apply(eng::GameObject* g, const WoundPlace& p) {
  if (!g) return;
  // This comes before the `set` test so that a wound can be hidden without being given a place.
  if (p.touchActive) g->SetActive(p.active);
  if (!p.set) return;
  g->transform().SetLocalPosition({p.position.x, p.position.y, 0});
  if (p.worldRotation)
    g->transform().SetRotation(p.rotation);
  else
    g->transform().SetLocalRotation(p.rotation);
  // Rotation and scale are written even when a layout leaves them at their defaults, which clears
  // what an earlier layout set, such as the 0.6 scale in layout 2.
  g->transform().SetLocalScale(p.scale);
}

}  // namespace

void LoadHandSprite::Awake() {
  auto& data = GameData::Instance();
  if (auto* sr = gameObject().GetComponent<eng::SpriteRenderer>())
    sr->SetSprite(ResourceLoader::GetHandSprite(data.handType()));
  bool injured = data.handType() == HandType::INJURY;
  if (injury) injury->SetActive(injured);
  eng::log::info("======================Injury type: {}", data.injuryType);
  // The layout is applied only for the injured hand; otherwise the wounds stay as built under
  // their hidden parent.
  if (injured) LayOutWounds(data.injuryType);
}

void LoadHandSprite::LayOutWounds(int injuryType) {
  std::array<WoundPlace, 4> p{};
  auto at = [](float x, float y) {
    WoundPlace w;
    w.set = true;
    w.position = {x, y};
    return w;
  };
  switch (injuryType) {
    case 0:
      p[0] = at(-2.5f, 3.7f);
      p[1] = at(-7.4f, 9.8f);
      p[2] = at(3.1f, -3.1f);
      p[3] = at(0.8f, 21.2f);
      p[3].touchActive = true;
      break;
    case 1:
      p[0] = at(-5.6f, -2.1f);
      p[0].rotation = HalfTurn(0, 0, 277);
      p[1] = at(-4.3f, 11.2f);
      p[2] = at(4.2f, 2.8f);
      p[2].rotation = HalfTurn(0, 0, 39.7f);
      p[2].worldRotation = true;
      // Layout 1 uses three wounds and hides the fourth. The other layouts set touchActive with
      // `active` left true, so they bring it back if layout 1 was applied before.
      p[3].touchActive = true;
      p[3].active = false;
      break;
    case 2:
      p[0] = at(-6.45f, 11.4f);
      p[0].rotation = HalfTurn(180, 0, 89.91f);
      p[0].scale = {0.6f, 0.6f, 1};
      p[1] = at(-5.9f, 10.9f);
      p[1].rotation = HalfTurn(0, 0, 25.32f);
      p[2] = at(5.56f, 10.01f);
      p[3] = at(-0.08f, -3.21f);
      p[3].touchActive = true;
      break;
    case 3:
      p[0] = at(-3.5f, 8.1f);
      p[0].rotation = HalfTurn(180, 0, 173.4f);
      p[1] = at(-6.4f, -0.7f);
      p[1].rotation = HalfTurn(0, 0, 25.32f);
      p[2] = at(4.4f, 12.2f);
      p[3] = at(-2.8f, 22.6f);
      p[3].touchActive = true;
      break;
    default: return;  // the layout the scene was built with
  }
  eng::log::info("{}======================Injury type: {}", injuryType, injuryType);
  for (size_t i = 0; i < 4; ++i) Apply(wounds[i].get(), p[i]);
}

void LoadNailSprite::Awake() {
  // The type is recorded before the renderer check, so the field is right even on an object with
  // no sprite renderer.
  nailType = GameData::Instance().nailType();
  auto* sr = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sr) return;
  sr->SetSprite(ResourceLoader::GetNailSprite(nailType, fingerType, false));
  eng::log::info("Loaded nail sprite: {}", sr->sprite() ? sr->sprite()->name : std::string("(none)"));
}

void LoadShadowSprite::Awake() {
  nailType = GameData::Instance().nailType();
  auto* sr = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sr) return;
  sr->SetSprite(ResourceLoader::GetShadowSprite(nailType, fingerType));
  eng::log::info("Loaded nail sprite: {}", sr->sprite() ? sr->sprite()->name : std::string("(none)"));
}

void LoadNailMask::Start() {
  nailType = GameData::Instance().nailType();
  auto* quad = gameObject().GetComponent<eng::QuadRenderer>();
  auto mask = ResourceLoader::GetNailSprite(nailType, fingerType, true);
  // The sprite's whole texture is bound, not its rectangle within it. If the quad, its material or
  // the mask is missing, the material is left untouched.
  if (quad && quad->material && mask) quad->material->SetTexture("_MaskTex", mask->texture);
}

}  // namespace nail
