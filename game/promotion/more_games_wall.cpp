/*
 * Builds the promotion wall's screen: a button that opens it, the panel with its scrolling list
 * and bar, and the blank tiles the list is filled with. A tap on the button runs the opening
 * function, which hangs the wall component on the list's content and hands it the tile builder.
 * The wall's shared instance decides whether a new panel is built. Closing destroys the whole
 * panel, and the list and wall go with it.
 */
#include "game/promotion/more_games_wall.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"
#include "game/promotion/promotional_wall.h"
#include "game/promotion/scrollar_bar.h"

namespace nail {
namespace {

constexpr eng::Color kDim{0.22f, 0.05f, 0.28f, 0.6f};
constexpr eng::Vec2 kCell{250, 292};
constexpr eng::Vec2 kView{540, 880};

// Hidden before it is destroyed, so the panel is off the screen whenever the destruction takes
// effect.
void CloseWall(eng::GameObject* panel) {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  panel->SetActive(false);
  eng::Destroy(panel);
}

// The track shares the list's centre height of -40 and stands just right of the view: 540 / 2 + 34
// = 304. Track and knob take no raycasts; the bar component gets the list and the knob's rectangle
// to work with.
void BuildScrollBar(eng::Transform* parent, eng::ScrollRect* list) {
  eng::Image* track = ui::CreateImage(
      parent, "wallScrollBar",
      {.sprite = ui::Sprite("UI/promotion/scroll_track"), .pos = {kView.x / 2 + 34, -40}, .size = {26, kView.y - 20}});
  track->raycastTarget = false;
  eng::Image* knob = ui::CreateImage(&track->transform(), "wallScrollKnob",
                                     {.sprite = ui::Sprite("UI/promotion/scroll_knob"), .size = {26, 26}});
  knob->raycastTarget = false;
  auto* bar = track->gameObject().AddComponent<ScrollarBar>();
  bar->scrollRect = list;
  bar->handle = &eng::RectOf(knob->gameObject());
}

}  // namespace

// The click handler keeps the raw canvas pointer; the button is a child of that canvas.
eng::Button* CreateMoreGamesButton(eng::Transform* canvas) {
  return ui::CreateButton(canvas, "moreGamesBtn",
                          {.sprite = ui::Sprite("UI/home/more_games"),
                           .pos = {-90, 95},
                           .size = {124, 124},
                           .onClick =
                               [canvas] {
                                 if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
                                 OpenMoreGamesWall(canvas);
                               },
                           .anchor = ui::kBottomRight});
}

PromotionalWall* OpenMoreGamesWall(eng::Transform* canvas) {
  // An open wall is returned as it is, so a second call does not stack another panel on the first.
  if (PromotionalWall::instance) return PromotionalWall::instance.get();
  // The dim layer takes every tap outside the card.
  eng::GameObject* panel = ui::CreatePanel(canvas, "moreGamesPanel");
  panel->AddComponent<eng::Image>()->SetColor(kDim);
  eng::Transform* pt = &panel->transform();
  ui::CreateImage(pt, "wallCard",
                  {.sprite = ui::Sprite("UI/promotion/wall_card"), .pos = {0, -10}, .size = {680, 1160}});
  ui::CreateText(pt, "wallTitle",
                 {.text = "More games", .fontSize = 50, .color = ui::kCream, .pos = {0, 486}, .size = {420, 76}});

  eng::ScrollRect* list = eng::ui::CreateScrollGrid(pt, "wallList", {0, -40}, kView, kCell, {26, 26}, 2);
  list->movementType = eng::ScrollRect::Movement::Elastic;
  eng::GameObject& content = list->content->gameObject();
  content.SetName("PromotionalWall");
  if (auto* grid = content.GetComponent<eng::GridLayoutGroup>()) {
    grid->padding.top = 12;
    grid->padding.bottom = 24;
    // Centres the two columns: 2 * 250 + 26 = 526 of the view's 540, which leaves 7 on each side.
    // Work this out again if the cell, gap or view width changes.
    grid->padding.left = 7;
  }
  auto* wall = content.AddComponent<PromotionalWall>();
  wall->item = CreateWallEntry;
  BuildScrollBar(pt, list);

  ui::CreateButton(pt, "closeWallBtn",
                   {.sprite = ui::Sprite("UI/common/close"), .pos = {292, 528}, .size = {104, 104}, .onClick = [panel] {
                      CloseWall(panel);
                    }});
  eng::log::info("More games wall open");
  return wall;
}

// Makes a tile with a placeholder icon and an empty name, to be filled in later.
eng::GameObject* CreateWallEntry(eng::Transform* parent) {
  eng::Button* tile = ui::CreateButton(parent, "item", {.sprite = ui::Sprite("UI/promotion/tile"), .size = kCell});
  eng::Transform* tt = &tile->transform();
  eng::Image* logo = ui::CreateImage(
      tt, "LogoImg", {.sprite = ui::Sprite("UI/promotion/icon_placeholder"), .pos = {0, 28}, .size = {200, 200}});
  logo->raycastTarget = false;
  // A child of the icon, so its position counts from the icon's centre: 70 + 56 = 126 reaches 26
  // past the icon's right edge. It has no sprite yet and stays hidden until an entry calls for a
  // badge.
  eng::Image* badge = ui::CreateImage(&logo->transform(), "TypeImg", {.pos = {70, 86}, .size = {112, 62}});
  badge->raycastTarget = false;
  badge->gameObject().SetActive(false);
  ui::CreateText(tt, "NameText", {.text = "", .fontSize = 24, .color = ui::kInk, .pos = {0, -110}, .size = {230, 56}});
  return &tile->gameObject();
}

}  // namespace nail
