#pragma once
// A Sequence is a timeline of tweens and callbacks, placed at times in
// seconds. It owns the tweens put in it: they stop running on their own and
// play when the sequence's playhead reaches them, capturing their start
// values then. Build it completely before it starts (the frame after
// tween::NewSequence()); later changes are refused with a log line.
//
//   auto s = tween::NewSequence();
//   s->Insert(0, tween::Move(hand, {0.14f, 2.76f, 0}, 1.5));
//   s->Insert(1.4, tween::Scale(hand, 1, 1.5));
//   s->AppendCallback([] { ShowNextButton(); });
//
// Main thread only. Callbacks may kill or create tweens, the sequence too.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_object.h"

namespace eng::tween {

class Sequence final : public Chainable<Sequence> {
 public:
  // Prefer tween::NewSequence(), which also registers it with the world.
  Sequence() = default;

  // Places a tween at a time; the sequence takes it over (a tween can be in
  // one sequence only, and must not have started). Infinite loops inside a
  // sequence play once. An endless sequence ends by itself, silently, once
  // every tween in it has died with its target and it holds no callbacks.
  std::shared_ptr<Sequence> Insert(double atTime, TweenHandle tween);
  // At the current end of the sequence.
  std::shared_ptr<Sequence> Append(TweenHandle tween);
  // At the same time as the item placed last.
  std::shared_ptr<Sequence> Join(TweenHandle tween);
  // Lengthens the sequence by a pause.
  std::shared_ptr<Sequence> AppendInterval(double seconds);
  std::shared_ptr<Sequence> AppendCallback(std::function<void()> fn);
  std::shared_ptr<Sequence> InsertCallback(double atTime, std::function<void()> fn);

  int itemCount() const { return static_cast<int>(items_.size()); }

 protected:
  void ApplyAt(double loopTime, int loopIndex) override;
  void BeginLoop(int loopIndex) override;
  double LoopDuration() const override { return end_; }
  void Rewind() override;
  void ResetState() override;
  void CarryForward() override;
  void ClearCarry() override;
  void ReleaseCallbacks() override;
  int KillNestedOf(Handle owner) override;

 private:
  struct Item {
    double at = 0;
    TweenHandle tween;  // or
    std::function<void()> callback;
    bool fired = false;  // the callback, in the current loop
  };
  bool Editable(const char* what) const;
  // Had tweens, all of them are dead, and there are no callbacks to keep.
  bool Emptied() const;
  bool Adopt(const TweenHandle& tween);
  void Place(Item item, double end);
  void PlayForward(double playhead);
  void PlayBackward(double playhead);

  std::vector<Item> items_;  // by time; equal times keep the order added
  double end_ = 0;
  double lastStart_ = 0;
};

using SequenceHandle = std::shared_ptr<Sequence>;

}  // namespace eng::tween
