/*
 * Runs worker threads that take jobs from one queue under mutex_ and decode them with the lock
 * released. The atomic current_ lets a decode notice, without the lock, that its page was dropped.
 */
#include "config/ThumbnailLoader.h"

#include <algorithm>

namespace langyu::lumora {

// hardware_concurrency() may answer 0 when the count is unknown; the clamp makes that 1, and 16
// becomes 4.
int ThumbnailLoader::defaultThreads() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
}

ThumbnailLoader::ThumbnailLoader(Ready ready, int threads) : ready_(std::move(ready)) {
  for (int i = 0; i < std::max(threads, 1); ++i) workers_.emplace_back([this] { run(); });
}

ThumbnailLoader::~ThumbnailLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    current_ = 0;
    waiting_.clear();
  }
  // The lock is released before the join, because each worker must take the mutex again to see
  // stopping_ and return.
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::uint64_t ThumbnailLoader::loadPage(const ThumbnailPaths& paths) {
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    ticket = ++lastTicket_;
    current_ = ticket;
    waiting_.clear();
    for (int slot = 0; slot < kThumbnailsPerPage; ++slot) {
      if (!paths[slot].isEmpty()) waiting_.push_back({ticket, slot, paths[slot]});
    }
  }
  wake_.notify_all();
  return ticket;
}

void ThumbnailLoader::cancel() {
  std::lock_guard lock(mutex_);
  current_ = 0;
  waiting_.clear();
}

void ThumbnailLoader::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    const auto dropped = [this, page = job.page] { return current_.load() != page; };
    std::optional<QImage> thumbnail = loadThumbnail(job.path, dropped);
    // Called without the mutex, so the other workers go on meanwhile.
    if (!dropped() && ready_) ready_(job.page, job.slot, std::move(thumbnail));
    lock.lock();
  }
}

}  // namespace langyu::lumora
