/*
 * Plays picture transitions on a worker thread that draws into its own screen raster and reports
 * each frame through a callback. Callers set the options, then execute or clear queues a job; run
 * takes the jobs in order and, when there are none, prepares the transition of the current style
 * ahead of time. mutex_ guards options, jobs and flags, while screenMutex_ guards screen_ against
 * snapshot. Both callbacks run on the worker with neither mutex held, so they may call back into
 * the object.
 */
#include "picshow/PicShow.h"

#include <algorithm>

#include "picshow/Transition.h"
#include "picshow/TransitionStyles.h"

namespace langyu::lumora {

PicShow::PicShow(int width, int height, FrameCallback onFrame, DoneCallback onDone,
                 std::chrono::milliseconds frameDelay)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      onFrame_(std::move(onFrame)),
      onDone_(std::move(onDone)),
      frameDelay_(frameDelay),
      screen_(width_, height_, kBackground),
      from_(width_, height_, kBackground),
      to_(width_, height_, kBackground),
      worker_([this] { run(); }) {}

// stopping_ is set under the lock so that the worker cannot miss it between testing and sleeping.
// Jobs still queued are dropped, and a running transition ends after its current frame. The thread
// is joined here, so the object must not be destroyed from one of its callbacks.
PicShow::~PicShow() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

bool PicShow::setPicture(std::shared_ptr<const pixels::Raster> fitted) {
  if (!fitted || fitted->width() != width_ || fitted->height() != height_) return false;
  std::lock_guard lock(mutex_);
  picture_ = std::move(fitted);
  return true;
}

bool PicShow::hasPicture() const {
  std::lock_guard lock(mutex_);
  return picture_ != nullptr;
}

void PicShow::setStyle(int style) {
  if (style < 0 || style > kTransitionStyleCount) return;
  {
    std::lock_guard lock(mutex_);
    style_ = style;
  }
  wake_.notify_all();
}

int PicShow::style() const {
  std::lock_guard lock(mutex_);
  return style_;
}

void PicShow::setStep(int percent) {
  std::lock_guard lock(mutex_);
  // A step of 0 would never reach 100, and the animation would not end.
  step_ = std::clamp(percent, 1, 100);
}

int PicShow::step() const {
  std::lock_guard lock(mutex_);
  return step_;
}

void PicShow::setReverse(bool reverse) {
  std::lock_guard lock(mutex_);
  reverse_ = reverse;
}

bool PicShow::reverse() const {
  std::lock_guard lock(mutex_);
  return reverse_;
}

void PicShow::setFit(PictureFit fit) {
  std::lock_guard lock(mutex_);
  fit_ = fit;
}

PictureFit PicShow::fit() const {
  std::lock_guard lock(mutex_);
  return fit_;
}

bool PicShow::execute() {
  {
    std::lock_guard lock(mutex_);
    if (busy_ || !picture_) return false;
    busy_ = true;
    // The job takes its own copy of the options, so changes made during a transition count from
    // the next one on.
    jobs_.push_back({false, picture_, style_, step_, reverse_});
  }
  wake_.notify_all();
  return true;
}

bool PicShow::clear() {
  {
    std::lock_guard lock(mutex_);
    if (busy_) return false;
    jobs_.push_back({.clear = true, .picture = nullptr});
  }
  wake_.notify_all();
  return true;
}

bool PicShow::busy() const {
  std::lock_guard lock(mutex_);
  return busy_;
}

pixels::Raster PicShow::snapshot() const {
  std::lock_guard lock(screenMutex_);
  return screen_;
}

void PicShow::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    const auto unprepared = [this] { return !prepared_ || prepared_->style() != style_; };
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty() || unprepared(); });
    if (stopping_) return;
    if (jobs_.empty()) {
      prepare(lock);
      continue;
    }
    const Job job = jobs_.front();
    jobs_.erase(jobs_.begin());
    if (job.clear) {
      lock.unlock();
      {
        std::lock_guard screenLock(screenMutex_);
        std::fill(screen_.row(0), screen_.row(0) + static_cast<std::size_t>(width_) * height_, kBackground);
      }
      if (onFrame_) onFrame_(screen_, {pixels::PixelRect{0, 0, width_, height_}});
      lock.lock();
      continue;
    }
    animate(job, lock);
    if (stopping_) return;
    // Cleared before onDone_, so that the callback can call execute for the next picture.
    busy_ = false;
    lock.unlock();
    if (onDone_) onDone_();
    lock.lock();
  }
}

void PicShow::prepare(std::unique_lock<std::mutex>& lock) {
  const int style = style_;
  lock.unlock();
  // Made on from_ and to_, which are filled in when the transition starts.
  auto transition = std::make_unique<Transition>(from_, to_, style);
  lock.lock();
  // If the style changed meanwhile, run sees the mismatch and prepares again.
  prepared_ = std::move(transition);
}

void PicShow::animate(const Job& job, std::unique_lock<std::mutex>& lock) {
  std::unique_ptr<Transition> transition = std::move(prepared_);
  lock.unlock();
  {
    std::lock_guard screenLock(screenMutex_);
    from_ = screen_;
  }
  to_ = *job.picture;
  if (!transition || transition->style() != job.style) {
    transition = std::make_unique<Transition>(from_, to_, job.style);
  }
  auto due = std::chrono::steady_clock::now();
  // A step of 30 gives progress 30, 60, 90, 100, and reversed the percentages 70, 40, 10, 100.
  for (int done = job.step;; done += job.step) {
    const int progress = std::min(done, 100);
    // Reversed, the frames run back towards the old picture, but the last
    // one is the new picture: ending on the old one would keep every picture
    // of a show off the screen.
    const int percent = job.reverse && progress < 100 ? 100 - progress : progress;
    const std::vector<pixels::PixelRect>* changed = nullptr;
    {
      std::lock_guard screenLock(screenMutex_);
      changed = &transition->drawFrame(percent, screen_.view());
    }
    if (onFrame_) onFrame_(screen_, *changed);
    lock.lock();
    // The lock is held on every way out, as run expects.
    if (progress >= 100 || stopping_) return;
    // Counted from the last due time, not from now, so drawing time does not add to the delay.
    due += frameDelay_;
    if (waitUntil(due, lock)) return;
    lock.unlock();
  }
}

bool PicShow::waitUntil(std::chrono::steady_clock::time_point when, std::unique_lock<std::mutex>& lock) {
  return wake_.wait_until(lock, when, [this] { return stopping_; });
}

}  // namespace langyu::lumora
