/*
 * Plays a controller's states on one object, layer by layer. Each Update applies the bool rules,
 * gives idle layers their default state, then samples, blends and writes every active layer. Play,
 * the rules and the defaults all switch through Enter, which keeps the last written pose as the
 * start of the blend. The carry mask follows channels that an earlier state drove and the new one
 * does not, until they have been written at rest. Layer states point into the controller, so it
 * must outlive them and stay unchanged.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

AnimState& AnimatorController::AddState(std::string name, float duration, bool loop, int layer) {
  layer = std::max(layer, 0);
  // The count is the highest layer plus one, so gaps count too: a single state on layer 2 makes
  // three layers, two of them without a default.
  layers_ = std::max(layers_, layer + 1);
  AnimState& s = states_.emplace_back();
  s.name = std::move(name);
  s.duration = duration;
  s.loop = loop;
  s.layer = layer;
  return s;
}

AnimatorController& AnimatorController::AddSwitch(std::string param, std::string whenTrue, std::string whenFalse,
                                                  float blendSeconds) {
  rules_.push_back({std::move(param), std::move(whenTrue), std::move(whenFalse), std::max(blendSeconds, 0.0f)});
  return *this;
}

AnimatorController& AnimatorController::SetDefault(std::string param, bool value) {
  for (auto& [name, v] : defaults_)
    if (name == param) {
      v = value;
      return *this;
    }
  defaults_.emplace_back(std::move(param), value);
  return *this;
}

const AnimState* AnimatorController::FindState(const std::string& name, int layer) const {
  for (const AnimState& s : states_)
    if (s.name == name && (layer < 0 || s.layer == layer)) return &s;
  return nullptr;
}

const AnimState* AnimatorController::DefaultState(int layer) const {
  // Insertion order decides the default, so reordering AddState calls changes where a layer
  // starts.
  for (const AnimState& s : states_)
    if (s.layer == layer) return &s;
  return nullptr;
}

Animator::Animator(AnimatorControllerPtr controller) { SetController(std::move(controller)); }

void Animator::SetController(AnimatorControllerPtr controller) {
  // Whatever the old states drove goes back to rest on the next Update.
  for (LayerRun& l : layers_) {
    l.carry |= l.last.channels;
    // These pointers lead into the old controller, which may be freed by the assignment below.
    l.state = nullptr;
  }
  controller_ = std::move(controller);
  // An empty choice marks a rule as not yet evaluated, so every rule of the new controller makes
  // an opening choice.
  ruleChoice_.assign(controller_ ? controller_->rules().size() : 0, std::string{});
  if (controller_)
    for (const auto& [name, value] : controller_->defaults())
      // &key = name: clang before 16 cannot capture a structured binding.
      if (std::none_of(params_.begin(), params_.end(), [&key = name](const auto& p) { return p.first == key; }))
        params_.emplace_back(name, value);
}

void Animator::SetBool(const std::string& name, bool value) {
  for (auto& p : params_)
    if (p.first == name) {
      p.second = value;
      return;
    }
  params_.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
  for (const auto& p : params_)
    if (p.first == name) return p.second;
  return false;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  const AnimState* s = controller_ ? controller_->FindState(state, layer) : nullptr;
  if (!s) {
    log::warn("Animator on '{}': no state '{}'", gameObject().name(), state);
    return;
  }
  // Uses the found state's own layer, since the argument may be -1. A normalizedTime of 0.25 in a
  // 2 s state starts at 0.5 s, before the next Update adds its own step.
  Enter(s->layer, s, static_cast<double>(std::clamp(normalizedTime, 0.0f, 1.0f)) * s->duration, 0);
}

std::string Animator::currentState(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[static_cast<size_t>(layer)].state) return {};
  return layers_[static_cast<size_t>(layer)].state->name;
}

float Animator::normalizedTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  const LayerRun& l = layers_[static_cast<size_t>(layer)];
  if (!l.state) return 0;
  return l.state->duration > 0 ? static_cast<float>(l.time / l.state->duration) : 1.0f;
}

void Animator::Enter(int layer, const AnimState* state, double time, float blend) {
  if (static_cast<int>(layers_.size()) <= layer) layers_.resize(static_cast<size_t>(layer) + 1);
  LayerRun& l = layers_[static_cast<size_t>(layer)];
  // The last written pose may itself be halfway through a blend; starting from it lets a switch be
  // interrupted without a jump.
  l.blendFrom = l.last;
  // Collects channels still returning to rest and those just driven, minus the ones the new state
  // keys. If the old state drove A and B and the new one keys A, only B is carried.
  l.carry = (l.carry | l.last.channels) & ~state->tracks.channels();
  l.state = state;
  l.time = time;
  l.blendDuration = blend;
  l.blendTime = 0;
}

void Animator::EvaluateRules() {
  const auto& rules = controller_->rules();
  for (size_t i = 0; i < rules.size(); ++i) {
    const auto& rule = rules[i];
    const std::string& choice = GetBool(rule.param) ? rule.whenTrue : rule.whenFalse;
    if (ruleChoice_[i] == choice) continue;
    bool first = ruleChoice_[i].empty();
    // Recorded before the lookup, so a missing state is logged once per change of choice and not
    // every frame.
    ruleChoice_[i] = choice;
    const AnimState* s = controller_->FindState(choice);
    if (!s) {
      log::warn("Animator on '{}': rule on '{}' names no state '{}'", gameObject().name(), rule.param, choice);
      continue;
    }
    if (static_cast<int>(layers_.size()) <= s->layer) layers_.resize(static_cast<size_t>(s->layer) + 1);
    const LayerRun& l = layers_[static_cast<size_t>(s->layer)];
    // A Play before the first Update wins over the rule's opening choice.
    if (l.state == s || (first && l.state)) continue;
    Enter(s->layer, s, 0, first ? 0 : rule.blend);
  }
}

void Animator::Advance(int layer, float dt) {
  LayerRun& l = layers_[static_cast<size_t>(layer)];
  const AnimState& s = *l.state;
  l.time += dt;
  double nt = s.duration > 0 ? l.time / s.duration : 1.0;
  // Loops keep the fraction and others stop at 1: a looping 0.8 s state at 1.0 s has nt 1.25 and
  // samples at 0.25.
  float t = static_cast<float>(s.loop ? nt - std::floor(nt) : std::min(nt, 1.0));

  // Sample gives rest values for undriven channels, which is where carried
  // channels are headed.
  PoseValues out = s.tracks.Sample(t);
  // Adding the carried bits makes the write below cover those channels as well, with the rest
  // values Sample gave them.
  out.channels |= l.carry;
  float f = 1;
  if (l.blendTime < l.blendDuration) {
    l.blendTime = std::min(l.blendTime + dt, l.blendDuration);
    // The blend advances by this frame's step before it is used. With 0.05 s of a 0.2 s blend, the
    // ratio 0.25 is shaped to about 0.16.
    f = detail::Shape(Interp::Smooth, l.blendTime / l.blendDuration);
    out = PoseValues::Blend(l.blendFrom, out, f);
  }
  rest_.Write(gameObject(), out);
  if (f >= 1) {
    // The carried channels have now been written at rest, so they are released. Left in last, they
    // would be picked up again by the next Enter.
    out.channels &= ~l.carry;
    l.carry = 0;
  }
  l.last = out;
  // Runs after the pose is written, so it can override it. It takes no part in the blend and acts
  // in full from the state's first frame.
  if (s.apply) s.apply(transform(), t);
}

void Animator::Update() {
  if (!controller_) return;
  if (!restCaptured_) {
    // Taken at the first Update rather than Awake, so layout code that runs
    // after AddComponent still sets the pose the animation is relative to.
    rest_ = RestPose::Capture(gameObject());
    restCaptured_ = true;
  }
  if (static_cast<int>(layers_.size()) < controller_->layerCount())
    layers_.resize(static_cast<size_t>(controller_->layerCount()));
  // Rules come before the defaults below, so a layer whose rule picks a state never shows its
  // default first.
  EvaluateRules();
  const World* w = World::current();
  // Without a current world no time passes, but the pose is still written.
  float dt = w ? static_cast<float>(w->time().deltaTime) * speed : 0.0f;
  for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
    LayerRun& l = layers_[static_cast<size_t>(i)];
    if (!l.state) {
      // The index is within layers_, so Enter does not resize the vector and the reference l stays
      // valid for this pass.
      if (const AnimState* d = controller_->DefaultState(i))
        Enter(i, d, 0, 0);
      else if (l.carry) {
        // No state is left to write these channels, so they are restored directly, once. Clearing
        // last keeps a later Enter from carrying them again.
        rest_.Restore(gameObject(), l.carry);
        l.carry = 0;
        l.last = {};
        continue;
      } else {
        continue;
      }
    }
    Advance(i, dt);
  }
}

AnimState& Animator::AddPulse(AnimatorController& c, std::string name, float peak, float period, int layer) {
  AnimState& s = c.AddState(std::move(name), period, true, layer);
  // The first and last keys match, so the loop wraps without a jump. With peak 1.12 and a period
  // of 1 s, the scale is 1.06 at 0.25 s and 1.12 at 0.5 s.
  s.tracks.scale.Key(0, {1, 1, 1}).Key(0.5f, {peak, peak, 1}, Interp::Smooth).Key(1, {1, 1, 1}, Interp::Smooth);
  return s;
}

namespace {
AnimatorControllerPtr MakeToggle(const std::string& param, const char* on, const char* off, float peak, float period) {
  auto c = std::make_shared<AnimatorController>();
  // The resting state comes first: it is where a new button starts.
  c->AddState(off, 1, true);
  Animator::AddPulse(*c, on, peak, period);
  c->AddSwitch(param, on, off, 0.2f);
  c->SetDefault(param, false);
  return c;
}
}  // namespace

AnimatorControllerPtr Animator::MakeSelectPulse(const std::string& param, float peak, float period) {
  return MakeToggle(param, "Selected", "Unselected", peak, period);
}

AnimatorControllerPtr Animator::MakeScaleIdle(const std::string& param, float peak, float period) {
  return MakeToggle(param, "Scale", "Idle", peak, period);
}

}  // namespace eng
