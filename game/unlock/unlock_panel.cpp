/*
 * Builds the unlock interface in code: one canvas holding an offer panel, a game chooser and a
 * message panel, all created switched off. EnsureUnlockPanelCanvas is the entry point; it returns
 * the canvas already tagged, or makes one, adds an UnlockManager and passes it to the three
 * builders. They store their panels and buttons in its fields, and UnlockManager::Start later
 * attaches the click handlers. No click behaviour is set up here.
 */
#include "game/unlock/unlock_panel.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui_kit.h"
#include "game/unlock/unlock_manager.h"

namespace nail {

namespace {

// An alpha of 0.6 lets about 40 percent of the screen below show through.
constexpr eng::Color kDim{0.22f, 0.05f, 0.28f, 0.6f};

// A full-screen dimmed layer that also keeps taps from the screen below.
eng::GameObject* DimLayer(eng::Transform* canvas, const std::string& name) {
  eng::GameObject* g = ui::CreatePanel(canvas, name);
  eng::Image* dim = g->AddComponent<eng::Image>();
  dim->SetColor(kDim);
  // The screen below is still but for a pulse or two: kept as one picture.
  dim->keepsBelow = true;
  return g;
}

// Sliced drawing keeps the corners of the art in shape while its middle stretches, so the same
// sprite serves the 700-high offer card and the 860-high chooser card.
eng::Image* Card(eng::Transform* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
  eng::Image* card = ui::CreateImage(parent, name, {.sprite = ui::Sprite("UI/common/panel"), .pos = pos, .size = size});
  card->type = eng::Image::Type::Sliced;
  return card;
}

// The ribbon across a card's top with its title.
void Heading(eng::Transform* card, const std::string& title, float y) {
  eng::Image* ribbon =
      ui::CreateImage(card, "ribbon", {.sprite = ui::Sprite("UI/unlock/ribbon"), .pos = {0, y}, .size = {520, 110}});
  // The ribbon is only decoration, so it is kept from catching taps.
  ribbon->raycastTarget = false;
  eng::Text* t =
      ui::CreateText(&ribbon->transform(), "title",
                     {.text = title, .fontSize = 42, .color = {1, 1, 1, 1}, .pos = {0, 8}, .size = {440, 70}});
  t->outlineColor = {0.62f, 0.13f, 0.4f, 1};
  t->outlineWidth = 3;
}

// A picture button with its word written underneath, inside the button so
// both press together.
eng::Button* PictureButton(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 pos,
                           eng::Vec2 size, const std::string& label, float labelY) {
  eng::Button* b = ui::CreateButton(parent, name, {.sprite = ui::Sprite(art), .pos = pos, .size = size});
  // The label hangs below the art. For a button 265 high the picture ends 132.5 below the centre,
  // and a label at -165, 50 high, starts at -140. It is 40 wider than the picture to give longer
  // words room.
  ui::CreateText(&b->transform(), name + "Label",
                 {.text = label, .fontSize = 30, .color = ui::kInk, .pos = {0, labelY}, .size = {size.x + 40, 50}});
  return b;
}

// The fields of `m` must be filled before UnlockManager::Start runs, because Start skips a button
// reference that is empty and doesn't bind it later.
void BuildOffer(eng::Transform* canvas, UnlockManager* m) {
  eng::GameObject* panel = DimLayer(canvas, "UnlockPanel");
  eng::Image* card = Card(&panel->transform(), "unlockCard", {0, 10}, {640, 700});
  eng::Transform* ct = &card->transform();
  Heading(ct, "Unlock it!", 330);
  ui::CreateImage(ct, "lockBadge", {.sprite = ui::Sprite("UI/unlock/lock_badge"), .pos = {0, 175}, .size = {150, 150}})
      ->raycastTarget = false;
  ui::CreateText(ct, "unlockText",
                 {.text = "Free it for good!", .fontSize = 32, .color = ui::kInk, .pos = {0, 70}, .size = {540, 60}});
  m->viewAdsBtn =
      PictureButton(ct, "viewAdsBtn", "UI/unlock/option_video", {-145, -120}, {230, 265}, "Watch a video", -165);
  m->gameBtn = PictureButton(ct, "gameBtn", "UI/unlock/option_game", {145, -120}, {230, 265}, "Play a game", -165);
  m->unlockPanelCloseBtn = ui::CreateButton(
      ct, "unlockPanelCloseBtn", {.sprite = ui::Sprite("UI/common/close"), .pos = {290, 320}, .size = {100, 100}});
  m->unlockPanel = panel;
  // Switched off last, once it is built; whoever offers an unlock turns it on through
  // `m->unlockPanel`.
  panel->SetActive(false);
}

void BuildChooser(eng::Transform* canvas, UnlockManager* m) {
  eng::GameObject* panel = DimLayer(canvas, "gameChooserPanel");
  eng::Image* card = Card(&panel->transform(), "chooserCard", {0, 0}, {640, 860});
  eng::Transform* ct = &card->transform();
  Heading(ct, "Pick a game!", 410);
  // With centres at -140 and 140, tiles 220 wide leave a gap of 60 between the columns.
  const eng::Vec2 tile{220, 220};
  m->memoryBtn = PictureButton(ct, "memoryBtn", "UI/unlock/game_memory", {-140, 170}, tile, "Memory", -140);
  m->flappyBirdBtn = PictureButton(ct, "flappyBirdBtn", "UI/unlock/game_flying", {140, 170}, tile, "Fly", -140);
  m->puzzleBtn = PictureButton(ct, "puzzleBtn", "UI/unlock/game_puzzle", {-140, -175}, tile, "Puzzle", -140);
  // One tile stands for three scenes: the handler in Start picks one of kBottleFlipScenes at
  // random for each tap.
  m->bottleFlipBtn =
      PictureButton(ct, "bottleFlipBtn", "UI/unlock/game_bottle", {140, -175}, tile, "Bottle flip", -140);
  m->gameChooserCloseBtn = ui::CreateButton(
      ct, "gameChooserCloseBtn", {.sprite = ui::Sprite("UI/common/close"), .pos = {290, 400}, .size = {100, 100}});
  m->gameChooserPanel = panel;
  panel->SetActive(false);
}

void BuildMessage(eng::Transform* canvas, UnlockManager* m) {
  eng::GameObject* panel = DimLayer(canvas, "infoPanel");
  // The card is the first child; the message is written on it.
  eng::Image* card = ui::CreateImage(&panel->transform(), "infoCard",
                                     {.sprite = ui::Sprite("UI/decorator/dialog"), .pos = {0, 30}, .size = {580, 360}});
  card->type = eng::Image::Type::Sliced;
  // Starts empty: ShowInfoMessagae looks for a Text beneath the card and replaces its words before
  // opening the panel.
  ui::CreateText(&card->transform(), "infoText",
                 {.text = "", .fontSize = 36, .color = ui::kInk, .pos = {0, -10}, .size = {480, 180}});
  // Sits on the panel itself, not on the card, because the controller opens and closes its own
  // object and reads the card as its child 0.
  auto* info = panel->AddComponent<InfoPanelController>();
  info->closeBtn = ui::CreateButton(&card->transform(), "infoCloseBtn",
                                    {.sprite = ui::Sprite("UI/common/close"), .pos = {250, 150}, .size = {96, 96}});
  // ShowMessage needs this reference to reach the controller while InfoPanelController::instance
  // is still empty, before the panel has first been shown.
  m->infoPanel = panel;
  panel->SetActive(false);
}

}  // namespace

eng::GameObject* EnsureUnlockPanelCanvas() {
  // Makes repeated calls harmless: a later scene gets the same canvas back, with its panels and
  // handlers.
  if (eng::GameObject* existing = eng::FindWithTag("UnlockPanelCanvas")) return existing;
  eng::Canvas* canvas = ui::CreateCanvas("UnlockPanelCanvas", nullptr, 200, true);
  eng::GameObject* root = &canvas->gameObject();
  // The lookup above depends on this tag; without it each call would build another canvas.
  root->SetTag("UnlockPanelCanvas");
  // Added before the builders run, since they write into it.
  auto* m = root->AddComponent<UnlockManager>();
  BuildOffer(&canvas->transform(), m);
  BuildChooser(&canvas->transform(), m);
  BuildMessage(&canvas->transform(), m);
  return root;
}

}  // namespace nail
