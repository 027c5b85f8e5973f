/*
 * Plays a time-sorted list of tweens and callbacks from a single playhead. The building calls
 * check that the sequence is still editable, take over the tween and insert it in order. Once it
 * runs, ApplyAt picks a forward or backward pass, which seeks each nested tween to its own local
 * time, and BeginLoop readies the items between loops. The remaining overrides hand the same call
 * down to the nested tweens, so sequences can nest.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng::tween {
namespace {
constexpr double kTimeEpsilon = 1e-6;  // as in Tween::Seek
}

bool Sequence::Editable(const char* what) const {
  if (started_ || killed_) {
    log::warn("Sequence::{} after the sequence started; ignored", what);
    return false;
  }
  return true;
}

bool Sequence::Adopt(const TweenHandle& tween) {
  if (!tween || tween.get() == this) return false;
  if (tween->nested_ || tween->started_ || tween->killed_) {
    log::warn("A tween that is nested, started or killed cannot join a sequence; ignored");
    return false;
  }
  tween->nested_ = true;  // from now on the world skips it and drops it
  return true;
}

// upper_bound puts a new item after those with the same time, so ties play in the order added.
// PlayForward stops at the first item beyond the playhead and so relies on this sorting. end_ only
// grows: a short item placed early leaves it alone.
void Sequence::Place(Item item, double end) {
  auto at = std::upper_bound(items_.begin(), items_.end(), item.at, [](double t, const Item& i) { return t < i.at; });
  items_.insert(at, std::move(item));
  end_ = std::max(end_, end);
}

std::shared_ptr<Sequence> Sequence::Insert(double atTime, TweenHandle tween) {
  // Editable must come first. Adopt marks the tween as nested, and the world would then drop it
  // although no sequence had taken it.
  if (!Editable("Insert") || !Adopt(tween)) return self();
  atTime = std::max(0.0, atTime);
  // The span is read once, before the handle is moved away. Whatever changes the tween's span
  // later does not move end_.
  const double end = atTime + tween->TotalSpan();
  Item item;
  item.at = atTime;
  item.tween = std::move(tween);
  Place(std::move(item), end);
  lastStart_ = atTime;
  return self();
}

std::shared_ptr<Sequence> Sequence::Append(TweenHandle tween) { return Insert(end_, std::move(tween)); }

std::shared_ptr<Sequence> Sequence::Join(TweenHandle tween) { return Insert(lastStart_, std::move(tween)); }

// lastStart_ stays put, so a Join after an interval still lines up with the item placed last, not
// with the end of the pause.
std::shared_ptr<Sequence> Sequence::AppendInterval(double seconds) {
  if (Editable("AppendInterval")) end_ += std::max(0.0, seconds);
  return self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(end_, std::move(fn));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(double atTime, std::function<void()> fn) {
  if (!Editable("InsertCallback") || !fn) return self();
  Item item;
  item.at = std::max(0.0, atTime);
  item.callback = std::move(fn);
  const double end = item.at;
  Place(std::move(item), end);
  lastStart_ = end;
  return self();
}

// Odd Yoyo loops mirror the time: 0.5 s into loop 1 of a 2 s sequence puts the playhead at 1.5.
void Sequence::ApplyAt(double loopTime, int loopIndex) {
  const bool backwards = loopType_ == LoopType::Yoyo && loopIndex % 2 == 1;
  if (backwards)
    PlayBackward(end_ - loopTime);
  else
    PlayForward(loopTime);
}

// The epsilon can admit an item just before its time, hence the clamp to 0 for the local time. The
// pass ends as soon as a callback or nested tween kills the sequence or changes epoch_, since the
// playhead is then out of date.
void Sequence::PlayForward(double playhead) {
  const unsigned epoch = epoch_;
  // items_ is frozen once the sequence has started, so indices stay valid
  // whatever the callbacks do.
  for (size_t i = 0; i < items_.size() && items_[i].at <= playhead + kTimeEpsilon; ++i) {
    Item& item = items_[i];
    if (item.tween) {
      // A nested tween whose target is gone kills itself here; the rest play on.
      if (!item.tween->killed_) item.tween->Seek(std::max(0.0, playhead - item.at));
    } else if (!item.fired) {
      // Set before the call, so a pass begun from inside the callback does not fire it again.
      item.fired = true;
      Fire(item.callback);
    }
    if (killed_ || epoch != epoch_) return;
  }
}

// Runs last to first, so where tweens share a target the earliest one writes last. With the
// playhead at 1, an item at 2 is held at its start and one at 0.25 seeks to 0.75. Tweens that
// never started are left alone.
void Sequence::PlayBackward(double playhead) {
  const unsigned epoch = epoch_;
  // Callbacks fire on forward passes only; backwards just shows the state.
  for (size_t i = items_.size(); i-- > 0;) {
    const TweenHandle& t = items_[i].tween;
    if (!t || t->killed_ || !t->started_) continue;
    t->Seek(std::max(0.0, playhead - items_[i].at));
    if (killed_ || epoch != epoch_) return;
  }
}

// A sequence made only of intervals is not emptied, as it never had tweens to lose.
bool Sequence::Emptied() const {
  bool hadTweens = false;
  for (const Item& item : items_) {
    if (item.callback) return false;
    if (item.tween && !item.tween->killed_) return false;
    hadTweens = hadTweens || item.tween != nullptr;
  }
  return hadTweens;
}

void Sequence::BeginLoop(int loopIndex) {
  (void)loopIndex;
  // An endless sequence whose tweens all died with their targets would spin
  // for the rest of the world's life doing nothing.
  if (loops_ < 0 && Emptied()) {
    killed_ = true;
    return;
  }
  for (Item& item : items_) item.fired = false;
  if (loopType_ == LoopType::Yoyo) return;
  // Restart puts the targets back before any tween is reset. Incremental leaves them where they
  // are and carries the started tweens forward, while Yoyo has already returned because its next
  // pass retraces the same values.
  if (loopType_ == LoopType::Restart) Rewind();
  for (Item& item : items_) {
    if (!item.tween || item.tween->killed_) continue;
    if (loopType_ == LoopType::Incremental && item.tween->started_) item.tween->CarryForward();
    // Started stays set: the next pass replays the captured values.
    item.tween->ResetState();
  }
}

void Sequence::Rewind() {
  // Last first, so what the earliest tween captured is what remains.
  for (size_t i = items_.size(); i-- > 0;) {
    const TweenHandle& t = items_[i].tween;
    if (t && !t->killed_ && t->started_) t->Rewind();
  }
}

void Sequence::ResetState() {
  Tween::ResetState();
  for (Item& item : items_) {
    item.fired = false;
    if (item.tween) item.tween->ResetState();
  }
}

void Sequence::CarryForward() {
  for (Item& item : items_)
    if (item.tween && item.tween->started_) item.tween->CarryForward();
}

void Sequence::ClearCarry() {
  for (Item& item : items_)
    if (item.tween) item.tween->ClearCarry();
}

// Nested tweens are not in the world's list, so this is where they die with their sequence.
// Dropping the callbacks also frees what they captured, which may include a handle to this very
// sequence.
void Sequence::ReleaseCallbacks() {
  Tween::ReleaseCallbacks();
  for (Item& item : items_) {
    item.callback = nullptr;
    if (item.tween) {
      item.tween->killed_ = true;
      item.tween->ReleaseCallbacks();
    }
  }
}

// Matches are flagged without callbacks and stay in items_, so a pass in progress keeps its
// indices. Two matching tweens here plus one inside a nested sequence return 3.
int Sequence::KillNestedOf(Handle owner) {
  int killed = 0;
  for (Item& item : items_) {
    if (!item.tween || item.tween->killed_) continue;
    if (item.tween->bound_ && item.tween->owner_ == owner) {
      item.tween->killed_ = true;
      ++killed;
    } else {
      killed += item.tween->KillNestedOf(owner);
    }
  }
  return killed;
}

}  // namespace eng::tween
