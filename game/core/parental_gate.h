#pragma once
// The grown-ups' gate: every way out of the game (a store page, a web page,
// the share sheet) asks it first. It shows three numbers written out in
// words ("four, nine, two") and a keypad; only someone who reads can type
// them, and a child tapping at random gets through once in a thousand tries.
// The first wrong key closes the gate, and so does its close button. Nothing
// is remembered: the next way out asks again.
//
// Lifetime: the gate is a panel object "ParentalGate" on the canvas of the
// object that asked; it destroys itself when it closes. Main thread only.
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace nail {

class ParentalGate : public eng::Component {
 public:
  static constexpr int kDigits = 3;
  // The open gate, if any.
  static inline eng::Ref<ParentalGate> instance;

  // Opens the gate over the canvas that holds `asker`. `onPassed` runs once,
  // after the last right key, when the gate has closed; never otherwise.
  // While a gate is open a second request is ignored (returns nullptr).
  static ParentalGate* Ask(eng::Transform* asker, std::function<void()> onPassed);

  // The keypad's handler: one digit typed.
  void OnKey(int digit);
  // Closes without passing (the close button, a wrong key).
  void Close();
  // The numbers asked for, in order (tests and play scripts read them).
  const std::array<int, kDigits>& answer() const { return answer_; }

 protected:
  void OnDestroy() override;

 private:
  void ShowTyped();
  std::function<void()> onPassed_;
  std::array<int, kDigits> answer_{};
  int typed_ = 0;
  eng::Ref<eng::Text> typedText_;
};

// The one way a link leaves the game: after the gate, and only when the
// network is reachable ("No internet connection." in the log otherwise).
void OpenLinkForGrownUps(eng::Transform* asker, std::string link);

}  // namespace nail
