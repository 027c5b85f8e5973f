#pragma once
// Animator: small procedural state machines for UI feedback (a selected
// button pulsing, a particle object's one-shot animation). A controller holds
// the states and the rules and is shared by every animator made from it; an
// animator holds one object's bool parameters and where each layer is.
//
//   button->AddComponent<eng::Animator>(eng::Animator::MakeSelectPulse("isSelected"));
//   button->GetComponent<eng::Animator>()->SetBool("isSelected", true);
//
// Timing follows the tweens: a state entered in a frame (by a rule or by Play)
// is advanced by that frame's whole deltaTime, so 15 frames of 1/60 s after
// SetBool sample a state at 0.25 s. Poses are written in Update and are
// relative to the object's rest pose (see pose.h). Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/pose.h"
#include "engine/core/component.h"

namespace eng {

// One procedural animation. Tracks are keyed in normalised time (0..1 over
// `duration` seconds); `apply`, when set, runs after the tracks with the same
// normalised time and may write anything on the transform.
struct AnimState {
  std::string name;
  float duration = 1;
  bool loop = false;
  int layer = 0;
  PoseTracks tracks;
  std::function<void(Transform&, float)> apply;
};

// States, rules and parameter defaults. Build it fully, then share it as a
// const pointer; animators point into it and never change it.
class AnimatorController {
 public:
  // The first state added to a layer is the one the layer starts in. The
  // reference stays valid as long as the controller.
  AnimState& AddState(std::string name, float duration, bool loop, int layer = 0);

  // While `param` is true the state `whenTrue` plays, else `whenFalse`. A rule
  // switches only when its choice changes (and once at the start), so Play
  // can override it until the parameter next flips. Switching blends over
  // `blendSeconds` from the pose on screen; channels the new state leaves
  // alone glide back to rest.
  AnimatorController& AddSwitch(std::string param, std::string whenTrue, std::string whenFalse,
                                float blendSeconds = 0.2f);
  AnimatorController& SetDefault(std::string param, bool value);

  // layer -1 searches every layer. nullptr when missing.
  const AnimState* FindState(const std::string& name, int layer = -1) const;
  const AnimState* DefaultState(int layer) const;
  int layerCount() const { return layers_; }

  struct Rule {
    std::string param, whenTrue, whenFalse;
    float blend = 0.2f;
  };
  const std::vector<Rule>& rules() const { return rules_; }
  const std::vector<std::pair<std::string, bool>>& defaults() const { return defaults_; }

 private:
  std::deque<AnimState> states_;  // stable addresses: animators point into it
  std::vector<Rule> rules_;
  std::vector<std::pair<std::string, bool>> defaults_;
  int layers_ = 0;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class Animator final : public Component {
 public:
  explicit Animator(AnimatorControllerPtr controller = nullptr);

  // Replaces the controller; layers restart from their default states on the
  // next Update (channels the old states drove go back to rest).
  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& controller() const { return controller_; }

  // Parameters: an unknown name reads false; setting one creates it.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Restarts `state` at normalizedTime (0..1) with no blend; layer -1 finds
  // the state on any layer. Unknown states are logged and ignored.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0);

  // Name of the layer's state ("" before the first Update or without one).
  std::string currentState(int layer = 0) const;
  bool IsInState(const std::string& name, int layer = 0) const { return currentState(layer) == name; }
  // Seconds over duration, not wrapped: 2.25 is a quarter into the third loop.
  float normalizedTime(int layer = 0) const;

  float speed = 1;  // multiplies deltaTime

  // Ready-made controllers for buttons. Selected/Unselected switch on
  // `param`: a looping pulse of scale 1 -> peak -> 1 every `period` seconds,
  // and a smooth return to rest. MakeScaleIdle is the same with states named
  // "Scale" and "Idle".
  static AnimatorControllerPtr MakeSelectPulse(const std::string& param, float peak = 1.12f, float period = 1.0f);
  static AnimatorControllerPtr MakeScaleIdle(const std::string& param, float peak = 1.12f, float period = 1.0f);
  // Adds a looping pulse state (scale 1 -> peak -> 1, smooth) to a controller.
  static AnimState& AddPulse(AnimatorController& c, std::string name, float peak, float period, int layer = 0);

 protected:
  void Update() override;

 private:
  struct LayerRun {
    const AnimState* state = nullptr;
    double time = 0;       // seconds into the state
    PoseValues last;       // what was written last frame
    PoseValues blendFrom;  // the pose at the switch
    unsigned carry = 0;    // channels to bring back to rest
    float blendTime = 0, blendDuration = 0;
    bool pending = false;  // entered since the last Update
  };
  void Enter(int layer, const AnimState* state, double time, float blend);
  void EvaluateRules();
  void Advance(int layer, float dt);

  AnimatorControllerPtr controller_;
  std::vector<std::pair<std::string, bool>> params_;
  std::vector<LayerRun> layers_;
  std::vector<std::string> ruleChoice_;  // last choice per rule; "" before the first
  RestPose rest_;
  bool restCaptured_ = false;
};

}  // namespace eng
