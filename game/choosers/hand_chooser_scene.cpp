// The hand chooser's layout: a row of seven hand cards that scrolls
// sideways (also with the arrows), home and gallery at the top.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_factory.h"
#include "game/choosers/choosers.h"
#include "game/choosers/hand_chooser.h"
#include "game/gallery/gallery_panel.h"
#include "game/core/base_scene.h"
#include "game/core/loading_overlay.h"
#include "game/core/scene_kit.h"
#include "game/core/ui_kit.h"

namespace nail {

namespace {

// The card width and gap also set the paging step, and kListY places both the row and its arrows,
// so they stay level.
constexpr eng::Vec2 kCard{340, 590};
constexpr float kGap = 36;
constexpr float kListY = -50;

// The member pointer says which HandChooser button a card fills, so one loop can build and assign
// them all. Table order decides only the position in the row.
struct Card {
  eng::Ref<eng::Button> HandChooser::*field;
  const char* name;
  const char* picture;
};

// Skins in the order a child sees them.
const Card kCards[] = {
    {&HandChooser::yellowHandBtn, "yellowHandBtn", "UI/handchooser/yellow"},
    {&HandChooser::whiteHandBtn, "whiteHandBtn", "UI/handchooser/white"},
    {&HandChooser::brownHandBtn, "brownHandBtn", "UI/handchooser/brown"},
    {&HandChooser::frecklyHandBtn, "frecklyHandBtn", "UI/handchooser/freckly"},
    {&HandChooser::blackHandBtn, "blackHandBtn", "UI/handchooser/black"},
    {&HandChooser::injuryHandBtn, "injuryHandBtn", "UI/handchooser/injury"},
    {&HandChooser::brokenHandBtn, "brokenHandBtn", "UI/handchooser/broken"},
};

}  // namespace

// Builds the objects and fills in the references HandChooser works with. BaseScene is created
// before the chooser because the chooser's Awake looks it up; without it no reports are sent.
void BuildHandChooserScene() {
  eng::Camera* cam = CreateSceneCamera("HandChooserCamera");
  cam->gameObject().SetTag("MainCamera");
  CreateBackdrop(cam, "background", "Sprites/nail/background/bg2");
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();

  eng::Canvas* canvas = ui::CreateCanvas("canvasObj", cam, 10);
  eng::Transform* ct = &canvas->transform();
  auto* chooser = eng::CreateObject("HandChooser")->AddComponent<HandChooser>();
  // Both references name the same object: one is switched off when leaving, the other is the
  // parent for the gallery panel.
  chooser->canvasObj = &canvas->gameObject();
  chooser->canvas = &canvas->gameObject();

  ui::CreateText(ct, "title",
                 {.text = "Pick a hand!",
                  .fontSize = 62,
                  .color = ui::kInk,
                  .pos = {0, -215},
                  .size = {640, 100},
                  .anchor = ui::kTop});

  // The row: a masked viewport and a content strip wide enough for all cards,
  // with a margin so the first and last card can sit in the middle.
  const int n = static_cast<int>(std::size(kCards));
  // The row spans the whole width, so tablets see more of it.
  eng::RectTransform* view = eng::ui::CreateRect(ct, "handList", {0, kListY}, {730, kCard.y + 60});
  // With the anchors spread over the parent's width, the size delta counts from that width, so 0
  // means exactly as wide as the canvas. The size and position are therefore set again after the
  // anchors.
  view->SetAnchors({0, 0.5f}, {1, 0.5f});
  view->SetSizeDelta({0, kCard.y + 60});
  view->SetAnchoredPosition({0, kListY});
  view->gameObject().AddComponent<eng::RectMask2D>();
  view->gameObject().AddComponent<eng::Image>()->SetColor(eng::Color::Clear());
  // In a view 730 wide the margin is (730 - 340) / 2 = 195, and seven cards with six gaps make the
  // strip 390 + 2380 + 216 = 2986 wide.
  const float margin = (730 - kCard.x) / 2;
  const float width = margin * 2 + n * kCard.x + (n - 1) * kGap;
  eng::RectTransform* content = eng::ui::CreateRect(&view->transform(), "Content", {0, 0}, {width, kCard.y + 60});
  // Anchor and pivot both sit on the left edge, so position 0 lines the strip up with the view's
  // left side and card positions count from there.
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  auto* list = view->gameObject().AddComponent<eng::ScrollRect>();
  list->content = content;
  list->viewport = view;
  list->horizontal = true;
  list->vertical = false;
  chooser->handList = list;
  // One card and its gap as a share of the scroll range: 376 / (2986 - 730) = 1/6, so six steps
  // lead from the first card to the seventh. Page rounds to multiples of this, so it must follow
  // any change to card size, gap or count.
  chooser->pageStep = (kCard.x + kGap) / (width - 730);
  for (int i = 0; i < n; ++i) {
    // Centre of the card: the first is at 195 + 170 = 365, half of 730, and the last at 365 + 6 *
    // 376 = 2621, which is 365 from the strip's right end.
    float x = margin + kCard.x / 2 + static_cast<float>(i) * (kCard.x + kGap);
    auto* b =
        ui::CreateButton(&content->transform(), kCards[i].name,
                         {.sprite = ui::Sprite(kCards[i].picture), .pos = {x, 0}, .size = kCard, .anchor = {0, 0.5f}});
    chooser->*(kCards[i].field) = b;
  }

  // The arrows are children of the canvas, not of the strip, so they stay in place while the cards
  // scroll.
  chooser->prevBtn = ui::CreateButton(
      ct, "prevBtn",
      {.sprite = ui::Sprite("UI/common/prev"), .pos = {70, kListY}, .size = {110, 110}, .anchor = {0, 0.5f}});
  chooser->nextBtn = ui::CreateButton(
      ct, "nextBtn",
      {.sprite = ui::Sprite("UI/common/next"), .pos = {-70, kListY}, .size = {110, 110}, .anchor = {1, 0.5f}});
  chooser->homeBtn = ui::CreateButton(
      ct, "homeBtn",
      {.sprite = ui::Sprite("UI/common/home"), .pos = {95, -95}, .size = {130, 130}, .anchor = ui::kTopLeft});
  chooser->galleryBtn = ui::CreateButton(
      ct, "galleryBtn",
      {.sprite = ui::Sprite("UI/common/gallery"), .pos = {-95, -95}, .size = {130, 130}, .anchor = ui::kTopRight});
  // Made from the camera and not under ct, since LoadScene switches the canvas off just before it
  // switches this on.
  chooser->loadingSceneAnimation = CreateLoadingOverlay(cam);
  // Passing a function keeps the gallery's header out of the chooser's own code, and the panel is
  // built on a tap, not with the scene.
  chooser->galleryPanelPf = [](eng::Transform* parent) { return CreateGalleryPanel(parent); };
  chooser->galleryBtn->gameObject().AddComponent<GalleryArtKeeper>();
}

}  // namespace nail
