#include "engine/render/background_copy.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace eng {

struct BackgroundCopy::Job {
  enum class State { Queued, Running, Done, GivenUp };
  std::function<Image()> make;
  State state = State::Queued;
  Image result;
};

namespace {

// Two threads started once and kept for the program's life (pictures held
// in static stores may give up their copies while the program ends): one big
// copy does not hold up the small ones queued behind it.
class CopyThreads {
 public:
  static CopyThreads& get() {
    static CopyThreads* threads = new CopyThreads;
    return *threads;
  }
  void Add(std::shared_ptr<BackgroundCopy::Job> job) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
    }
    wake_.notify_one();
  }
  Image Take(const std::shared_ptr<BackgroundCopy::Job>& job) {
    using State = BackgroundCopy::Job::State;
    std::unique_lock lock(mutex_);
    if (job->state == State::Queued) {
      // Not started yet: made here rather than after the ones before it.
      job->state = State::Running;
      lock.unlock();
      Image made = job->make();
      lock.lock();
      job->make = nullptr;
      job->state = State::GivenUp;
      return made;
    }
    done_.wait(lock, [&] { return job->state == State::Done; });
    job->state = State::GivenUp;
    return std::move(job->result);
  }
  void GiveUp(const std::shared_ptr<BackgroundCopy::Job>& job) {
    std::lock_guard lock(mutex_);
    job->state = BackgroundCopy::Job::State::GivenUp;
    job->result = {};
  }

 private:
  CopyThreads() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int count = cores > 2 ? 2 : 1;
    for (int i = 0; i < count; ++i) std::thread([this] { Loop(); }).detach();
  }
  void Loop() {
    using State = BackgroundCopy::Job::State;
    for (;;) {
      std::shared_ptr<BackgroundCopy::Job> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return !queue_.empty(); });
        job = std::move(queue_.front());
        queue_.pop_front();
        if (job->state != State::Queued) continue;  // given up, or taken by the main thread
        job->state = State::Running;
      }
      Image made = job->make();
      {
        std::lock_guard lock(mutex_);
        job->make = nullptr;
        if (job->state == State::Running) {
          job->result = std::move(made);
          job->state = State::Done;
        }
      }
      done_.notify_all();
    }
  }
  std::deque<std::shared_ptr<BackgroundCopy::Job>> queue_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
};

}  // namespace

BackgroundCopy::BackgroundCopy(std::function<Image()> make) : job_(std::make_shared<Job>()) {
  job_->make = std::move(make);
  CopyThreads::get().Add(job_);
}

BackgroundCopy::~BackgroundCopy() {
  if (job_) CopyThreads::get().GiveUp(job_);
}

Image BackgroundCopy::Take() {
  if (!job_) return {};
  Image made = CopyThreads::get().Take(job_);
  job_.reset();
  return made;
}

}  // namespace eng
