/*
 * Builds a modal panel that asks for a drawn row of digits and runs a callback once they have been
 * tapped in order. Ask creates the panel, draws the answer and wires the keys to OnKey, which
 * either advances, closes on a wrong key, or closes and then runs the callback. The static
 * instance is the shared state: Ask refuses while it is set, and both Close and OnDestroy clear
 * it. OpenLinkForGrownUps puts the opening of a link behind this sequence.
 */
#include "game/core/parental_gate.h"

#include <random>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/reachability.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"

namespace nail {
namespace {

constexpr const char* kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr eng::Color kDim{0.22f, 0.05f, 0.28f, 0.72f};
constexpr eng::Color kAccent{0.91f, 0.22f, 0.55f, 1};

// The numbers come from a stream of their own, seeded by the game's seed,
// so nothing else that draws random numbers changes them (a play script run
// with --seed types the same keys every time).
std::array<int, ParentalGate::kDigits> DrawAnswer() {
  static std::uint64_t asked = 0;
  // The counter goes up before each draw, so successive gates in one run seed different streams,
  // while the same game seed repeats the same series of answers.
  std::mt19937_64 gen(eng::Random::seed() * 0x9E3779B97F4A7C15ull + ++asked);
  std::array<int, ParentalGate::kDigits> answer{};
  // The remainder is 0 to 9, which is also the index range of kWords. Digits may repeat within one
  // answer.
  for (int& d : answer) d = static_cast<int>(gen() % 10);
  return answer;
}

// Walks up to the nearest object with a Canvas. Without one it gives the topmost ancestor, and a
// null start gives null, which Ask turns into a refusal.
eng::Transform* CanvasOf(eng::Transform* t) {
  eng::Transform* last = t;
  for (; t; t = t->parent()) {
    if (t->gameObject().GetComponent<eng::Canvas>()) return t;
    last = t;
  }
  return last;
}

std::string Spoken(const std::array<int, ParentalGate::kDigits>& answer) {
  std::string words;
  for (int d : answer) words += (words.empty() ? "" : ", ") + std::string(kWords[d]);
  return words;
}

}  // namespace

ParentalGate* ParentalGate::Ask(eng::Transform* asker, std::function<void()> onPassed) {
  if (instance) return nullptr;
  eng::Transform* canvas = CanvasOf(asker);
  if (!canvas) return nullptr;

  // The dim layer covers the screen and takes every tap outside the card.
  eng::GameObject* panel = ui::CreatePanel(canvas, "ParentalGate");
  panel->AddComponent<eng::Image>()->SetColor(kDim);
  auto* gate = panel->AddComponent<ParentalGate>();
  gate->onPassed_ = std::move(onPassed);
  gate->answer_ = DrawAnswer();
  instance = gate;
  // The button callbacks hold this Ref and test it on each tap; a captured raw pointer would
  // dangle once Close has destroyed the panel.
  eng::Ref<ParentalGate> ref(gate);
  eng::Transform* pt = &panel->transform();

  ui::CreateImage(pt, "gateCard", {.sprite = ui::Sprite("UI/gate/card"), .size = {620, 940}});
  ui::CreateText(pt, "gateTitle",
                 {.text = "Ask a grown-up", .fontSize = 44, .color = ui::kCream, .pos = {0, 390}, .size = {440, 70}});
  ui::CreateText(
      pt, "gateHint",
      {.text = "Tap these numbers in order:", .fontSize = 28, .color = ui::kInk, .pos = {0, 300}, .size = {500, 80}});
  ui::CreateText(pt, "gateQuestion",
                 {.text = Spoken(gate->answer_), .fontSize = 42, .color = kAccent, .pos = {0, 228}, .size = {520, 64}});
  gate->typedText_ = ui::CreateText(
      pt, "gateTyped", {.text = "", .fontSize = 52, .color = ui::kInk, .pos = {0, 152}, .size = {300, 70}});
  gate->ShowTyped();

  // 1 2 3 / 4 5 6 / 7 8 9 / 0, like a phone.
  const eng::Vec2 keySize{132, 112};
  for (int digit = 0; digit <= 9; ++digit) {
    // Index 0 to 8 fills the three rows, and 0 takes index 10 to land in the middle of the fourth.
    // Key 7 has index 6, column 0 and row 2, so it sits at (-156, -208); key 0 sits at (0, -332).
    const int index = digit == 0 ? 10 : digit - 1;
    const eng::Vec2 pos{(index % 3 - 1) * 156.0f, 40.0f - (index / 3) * 124.0f};
    auto* key =
        ui::CreateButton(pt, "key" + std::to_string(digit),
                         {.sprite = ui::Sprite("UI/gate/key"), .pos = pos, .size = keySize, .onClick = [ref, digit] {
                            if (ref) ref->OnKey(digit);
                          }});
    ui::CreateText(
        &key->transform(), "label",
        {.text = std::to_string(digit), .fontSize = 54, .color = ui::kCream, .pos = {0, 4}, .size = keySize});
  }
  ui::CreateButton(pt, "closeGateBtn",
                   {.sprite = ui::Sprite("UI/common/close"), .pos = {284, 446}, .size = {100, 100}, .onClick = [ref] {
                      if (ref) ref->Close();
                    }});
  eng::log::info("Parental gate open");
  return gate;
}

void ParentalGate::OnKey(int digit) {
  // Keeps answer_[typed_] in range if another key arrives after the last right one.
  if (typed_ >= kDigits) return;
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  if (digit != answer_[typed_]) {
    eng::log::info("Parental gate: wrong number, closed");
    Close();
    return;
  }
  ++typed_;
  ShowTyped();
  if (typed_ < kDigits) return;
  eng::log::info("Parental gate passed");
  // Moved to a local first because Close empties onPassed_. Running it after Close also means
  // instance is already clear, so the callback may open a gate of its own.
  auto passed = std::move(onPassed_);
  Close();
  if (passed) passed();
}

void ParentalGate::Close() {
  // With the callback dropped, a key that still reaches this gate cannot run it.
  onPassed_ = nullptr;
  if (instance.get() == this) instance = {};
  eng::Destroy(&gameObject());
}

void ParentalGate::OnDestroy() {
  // Covers a panel destroyed without Close, for instance along with its canvas. The comparison
  // keeps a gate that goes late from clearing a newer one.
  if (instance.get() == this) instance = {};
}

void ParentalGate::ShowTyped() {
  if (!typedText_) return;
  std::string shown;
  for (int i = 0; i < kDigits; ++i) {
    if (i) shown += "  ";
    // Only right keys advance typed_, so the answer's own digits stand for the typed ones: answer
    // 4, 9, 2 with one key typed shows "4  _  _".
    shown += i < typed_ ? std::to_string(answer_[i]) : "_";
  }
  typedText_->text = shown;
}

void OpenLinkForGrownUps(eng::Transform* asker, std::string link) {
  // The lambda owns the link because it runs long after this call returns. The network is tested
  // at that moment, not when the gate opens.
  ParentalGate::Ask(asker, [link = std::move(link)] {
    if (!eng::IsInternetReachable()) {
      eng::log::info("No internet connection.");
      return;
    }
    eng::OpenLink(link);
  });
}

}  // namespace nail
