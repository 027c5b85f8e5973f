/*
 * Moves one playhead per track and turns what happens along the way into queued start, complete
 * and end events. SetAnimation, AddAnimation and ClearTrack edit the tracks at once but only
 * append to events_. Update drains that list, advances each track by the scaled step, then drains
 * again for what the step produced. Times are kept as doubles and compared with kTimeSlack, so
 * sums of frame times land on the intended boundary. Entries hold a plain pointer to a clip found
 * through data_.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {
// Frame times are sums of 1/60: thirty of them must reach 0.5 s.
constexpr double kTimeSlack = 1e-6;
// A very short looping animation on a long frame must not flood callbacks.
constexpr int kMaxCompletesPerStep = 8;
}  // namespace

float TrackEntry::animationTime() const {
  double d = clip_->duration;
  if (d <= 0) return 0;
  if (!loop_) return static_cast<float>(std::min(time_, d));
  // The slack can round up into the next cycle just before it is reached. With a 0.5 s loop at
  // 0.9999999 s this gives 2 cycles and a remainder slightly below zero, which the max turns into
  // 0.
  double cycles = std::floor((time_ + kTimeSlack) / d);
  return static_cast<float>(std::max(time_ - cycles * d, 0.0));
}

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {
  if (!data_) data_ = std::make_shared<const SkeletonData>();
}

// Growing the vector may move every track, so a returned reference must not be kept across another
// call. Negative indices land on track 0, the same clamp MakeEntry stores in the entry.
AnimationState::Track& AnimationState::TrackAt(int track) {
  size_t i = static_cast<size_t>(std::max(track, 0));
  if (tracks_.size() <= i) tracks_.resize(i + 1);
  return tracks_[i];
}

TrackEntryPtr AnimationState::MakeEntry(int track, const std::string& name, bool loop) {
  const SkeletonClip* clip = data_->FindAnimation(name);
  if (!clip) {
    log::warn("AnimationState: no animation '{}'", name);
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->clip_ = clip;
  e->loop_ = loop;
  e->track_ = std::max(track, 0);
  return e;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  // The name is looked up before the track is touched, so an unknown animation leaves the current
  // entry and its queue as they were.
  TrackEntryPtr e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  Track& t = TrackAt(track);
  if (t.current) events_.push_back({t.current, EventType::End});
  // Dropped entries get no end event, because they never became current.
  t.queue.clear();
  t.current = e;
  events_.push_back({e, EventType::Start});
  return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  TrackEntryPtr e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  Track& t = TrackAt(track);
  const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
  if (!last) {
    // startAt_ needs a previous entry's timeline. With none, the wait is counted down in
    // delayLeft_, and AdvanceTrack queues the start event when it runs out.
    e->delayLeft_ = std::max(delay, 0.0f);
    t.current = e;
    if (e->delayLeft_ <= 0) events_.push_back({e, EventType::Start});
    return e;
  }
  if (delay > 0) {
    e->startAt_ = delay;
  } else {
    double d = last->duration();
    double end = d;
    // Finds the next loop boundary after the last entry's present time. A 0.5 s loop at 0.7 s
    // gives (1 + 1) * 0.5 = 1.0, and a delay of -0.2 then makes startAt_ 0.8. An entry still
    // waiting in the queue is at time 0, so it plays one loop.
    if (last->loop_ && d > 0) end = (std::floor((last->time_ + kTimeSlack) / d) + 1) * d;
    e->startAt_ = std::max(end + delay, 0.0);
  }
  t.queue.push_back(e);
  return e;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= trackCount()) return;
  Track& t = tracks_[static_cast<size_t>(track)];
  if (t.current) events_.push_back({t.current, EventType::End});
  // The emptied slot stays, so trackCount does not shrink and other tracks keep their indices.
  t.current = nullptr;
  t.queue.clear();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= trackCount()) return nullptr;
  return tracks_[static_cast<size_t>(track)].current;
}

std::string AnimationState::currentName(int track) const {
  TrackEntryPtr e = GetCurrent(track);
  return e ? e->name() : std::string{};
}

// Each pass spends dt on the current entry; a hand-over loops again with what is left, so one long
// step can run through several queued entries. No callback runs in here, which keeps the reference
// to the track valid.
void AnimationState::AdvanceTrack(Track& t, double dt) {
  while (t.current) {
    TrackEntryPtr cur = t.current;
    TrackEntry& e = *cur;
    double d = dt * e.timeScale;
    if (e.delayLeft_ > 0) {
      // The step pays off the delay first and only the rest plays. With 0.1 s left and a step of
      // 0.25 s, the entry starts and is already at 0.15 s.
      double take = std::min(d, e.delayLeft_);
      e.delayLeft_ -= take;
      d -= take;
      if (e.delayLeft_ > kTimeSlack) return;
      e.delayLeft_ = 0;
      events_.push_back({cur, EventType::Start});
    }
    double prev = e.time_;
    e.time_ += d;
    double dur = e.duration();
    // A clip without length completes once, even when looping; dividing by its duration below
    // would be meaningless.
    if (dur <= 0) {
      if (e.completed_ == 0) {
        e.completed_ = 1;
        events_.push_back({cur, EventType::Complete});
      }
    } else if (e.loop_) {
      double loopsNow = std::floor((e.time_ + kTimeSlack) / dur);
      double loopsBefore = std::floor((prev + kTimeSlack) / dur);
      // Completions past the cap are dropped, not postponed, since time_ has already moved the
      // whole way. A 0.01 s loop over a 0.2 s step reports 8 of its 20 passes.
      int n = std::min(static_cast<int>(loopsNow - loopsBefore), kMaxCompletesPerStep);
      for (int i = 0; i < n; ++i) {
        ++e.completed_;
        events_.push_back({cur, EventType::Complete});
      }
    } else if (e.completed_ == 0 && e.time_ + kTimeSlack >= dur) {
      e.completed_ = 1;
      events_.push_back({cur, EventType::Complete});
    }

    if (t.queue.empty()) return;
    TrackEntryPtr next = t.queue.front();
    if (e.time_ + kTimeSlack < next->startAt_) return;
    // The time past the hand-over belongs to the next entry, so a chain of
    // entries keeps exact timing whatever the frame length.
    double overflow = std::max(e.time_ - next->startAt_, 0.0);
    t.queue.pop_front();
    events_.push_back({cur, EventType::End});
    t.current = next;
    events_.push_back({next, EventType::Start});
    // Overflow is in the old entry's scaled time and is converted back before the next entry
    // applies its own scale. At timeScale 2, an overrun of 0.1 s passes on 0.05 s.
    dt = e.timeScale != 0 ? overflow / e.timeScale : 0.0;
  }
}

void AnimationState::Drain() {
  if (draining_) return;  // the outer drain reaches events added meanwhile
  draining_ = true;
  for (size_t i = 0; i < events_.size(); ++i) {
    Event ev = events_[i];  // callbacks may add events and move the vector
    std::function<void(TrackEntry&)> fn;
    // The callback is read only now, so one assigned after SetAnimation returned is still found.
    // It is copied out so that a callback may replace itself on the entry while running.
    switch (ev.type) {
      case EventType::Start: fn = ev.entry->onStart; break;
      case EventType::Complete: fn = ev.entry->onComplete; break;
      case EventType::End: fn = ev.entry->onEnd; break;
    }
    if (fn) fn(*ev.entry);
  }
  events_.clear();
  draining_ = false;
}

void AnimationState::Update(double dt) {
  // Start callbacks from earlier calls fire before time moves. They may add tracks and so
  // reallocate tracks_, which is why this happens outside the loop over it.
  Drain();
  double step = std::max(dt, 0.0) * timeScale;
  for (Track& t : tracks_) AdvanceTrack(t, step);
  Drain();
}

void AnimationState::ForEachPlaying(const std::function<void(const TrackEntry&)>& f) const {
  for (const Track& t : tracks_)
    if (t.current && t.current->started()) f(*t.current);
}

}  // namespace eng
