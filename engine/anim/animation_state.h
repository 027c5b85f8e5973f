#pragma once
// AnimationState: which skeleton animation plays on each track, what is
// queued after it and when, and the start/complete/end callbacks of each
// entry. Pure timing: it knows animations, not objects; SkeletonAnimation
// samples it and writes the bones. Higher tracks win where they key the same
// bone channel, so track 1 can wave an arm over an idle on track 0.
//
// Callbacks are queued while the state changes and fired after it, in order
// (a completing entry's complete, then its end, then the next one's start),
// so a callback may set, add or clear animations freely; what it starts is
// sampled in the same frame. Entries set or added outside Update get their
// start callback at the next Update, after the caller had time to set it.
// Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace eng {

class TrackEntry {
 public:
  // Callbacks: kept on the entry, so they die with it. Complete fires each
  // time a loop ends (once for a non-looping entry); end fires when the entry
  // is replaced, cleared or followed by the next queued one.
  std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
  float timeScale = 1;

  const std::string& name() const { return clip_->name; }
  const SkeletonClip& animation() const { return *clip_; }
  bool loop() const { return loop_; }
  int track() const { return track_; }
  float duration() const { return clip_->duration; }
  // Seconds played so far (not wrapped), excluding any delay.
  float trackTime() const { return static_cast<float>(time_); }
  // Where in the animation the bones are: wrapped for loops, held at the end
  // otherwise.
  float animationTime() const;
  // True once the first (or only) cycle has completed.
  bool isComplete() const { return completed_ > 0; }
  bool started() const { return delayLeft_ <= 0; }

 private:
  friend class AnimationState;
  const SkeletonClip* clip_ = nullptr;
  bool loop_ = false;
  int track_ = 0;
  double time_ = 0;
  double delayLeft_ = 0;  // still waiting before it starts (from an empty track)
  double startAt_ = 0;    // on the previous entry's timeline, when queued
  int completed_ = 0;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  explicit AnimationState(SkeletonDataPtr data);

  // Plays `name` on `track` now, ending what played there and dropping what
  // was queued. nullptr (and a log line) for an unknown animation.
  TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
  // Queues `name` after the last entry of `track`. delay > 0: seconds after
  // that entry starts; delay <= 0: when it completes (for a looping one, its
  // next loop end), plus delay. On an empty track it starts after `delay`.
  TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  // Ends the track's entry and drops its queue; what only it drove goes back
  // to the bound pose on the next apply.
  void ClearTrack(int track);
  void ClearTracks();

  // The playing (or delayed) entry of a track; nullptr when empty.
  TrackEntryPtr GetCurrent(int track) const;
  // Its animation name, "" when the track is empty.
  std::string currentName(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  float timeScale = 1;

  // Advances every track by dt (times timeScale) and fires the callbacks due.
  void Update(double dt);
  // Calls f for each started entry, lowest track first.
  void ForEachPlaying(const std::function<void(const TrackEntry&)>& f) const;

  const SkeletonData& data() const { return *data_; }

 private:
  enum class EventType { Start, Complete, End };
  struct Event {
    TrackEntryPtr entry;
    EventType type;
  };
  struct Track {
    TrackEntryPtr current;
    std::deque<TrackEntryPtr> queue;
  };
  TrackEntryPtr MakeEntry(int track, const std::string& name, bool loop);
  Track& TrackAt(int track);
  void AdvanceTrack(Track& t, double dt);
  void Drain();

  SkeletonDataPtr data_;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
  bool draining_ = false;
};

}  // namespace eng
