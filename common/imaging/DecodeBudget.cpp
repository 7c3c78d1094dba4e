/*
 * Keeps count of the memory that decodes and their pictures hold, and makes a decode wait or
 * refuses it when there is no room. A share carries its bytes from reserve, through grow and
 * finishDecode, to its destruction, and returns them through DecodeBudget::giveBack, which wakes
 * the waiting reservations. The budget's counters are guarded by one mutex, while a share's own
 * fields have no lock.
 */
#include "imaging/DecodeBudget.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

namespace langyu::imaging {
namespace {

// How often a waiting reservation asks whether its decode was abandoned.
constexpr std::chrono::milliseconds kAbandonCheck{20};

}  // namespace

// The source is left holding nothing, so its destructor does not return the same bytes a second
// time.
BudgetShare::BudgetShare(BudgetShare&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)),
      bytes_(std::exchange(other.bytes_, 0)),
      decoding_(std::exchange(other.decoding_, false)) {}

BudgetShare& BudgetShare::operator=(BudgetShare&& other) noexcept {
  if (this != &other) {
    // The old share must go back before its fields are overwritten, or its bytes would stay
    // counted as held.
    giveBack();
    budget_ = std::exchange(other.budget_, nullptr);
    bytes_ = std::exchange(other.bytes_, 0);
    decoding_ = std::exchange(other.decoding_, false);
  }
  return *this;
}

BudgetShare::~BudgetShare() { giveBack(); }

void BudgetShare::giveBack() {
  if (budget_) budget_->giveBack(bytes_, decoding_);
  budget_ = nullptr;
  bytes_ = 0;
  decoding_ = false;
}

bool BudgetShare::grow(std::int64_t bytes) {
  if (!budget_ || !budget_->takeNow(bytes)) return false;
  bytes_ += bytes;
  return true;
}

// Of a share of 100, keeping 30 returns 70 and ends the decode. Clearing decoding_ makes a second
// call do nothing, and the destructor then returns the 30 without lowering the count of decodes
// again.
void BudgetShare::finishDecode(std::int64_t keptBytes) {
  if (!budget_ || !decoding_) return;
  const std::int64_t kept = std::clamp<std::int64_t>(keptBytes, 0, bytes_);
  budget_->giveBack(bytes_ - kept, true);
  bytes_ = kept;
  decoding_ = false;
}

DecodeBudget& DecodeBudget::program() {
  static DecodeBudget* const budget = new DecodeBudget(kDefaultBytes);  // never destroyed, see the header
  return *budget;
}

void DecodeBudget::setCapacity(std::int64_t bytes) {
  std::lock_guard lock(mutex_);
  capacity_ = bytes;
}

std::optional<BudgetShare> DecodeBudget::reserve(std::int64_t bytes, const std::function<bool()>& abandoned) {
  std::unique_lock lock(mutex_);
  ++waiting_;
  for (;;) {
    // With a capacity of 100, 70 held and one decode under way, 30 fits, 40 waits and 101 is
    // refused at once. The callback is asked last, with the mutex held, so it must not call into
    // this budget.
    const bool fits = bytes <= capacity_ - held_;
    if (fits || bytes > capacity_ || decoding_ == 0 || (abandoned && abandoned())) {
      --waiting_;
      if (!fits) return std::nullopt;
      break;
    }
    // Abandoning a decode does not signal the condition, so a caller with a callback wakes
    // regularly to ask it.
    if (abandoned) {
      givenBack_.wait_for(lock, kAbandonCheck);
    } else {
      givenBack_.wait(lock);
    }
  }
  // Still under the lock that covered the check, so no other thread can take the room in between.
  held_ += bytes;
  ++decoding_;
  return BudgetShare(*this, bytes);
}

// Leaves decoding_ alone, because the share that grows was counted when it was reserved.
bool DecodeBudget::takeNow(std::int64_t bytes) {
  std::lock_guard lock(mutex_);
  if (bytes > capacity_ - held_) return false;
  held_ += bytes;
  return true;
}

void DecodeBudget::giveBack(std::int64_t bytes, bool endsDecode) {
  {
    std::lock_guard lock(mutex_);
    held_ -= bytes;
    if (endsDecode) --decoding_;
  }
  // Wakes all waiters: they need different amounts, and when the last decode ends, those that
  // still do not fit must wake to be refused.
  givenBack_.notify_all();
}

std::int64_t DecodeBudget::capacity() const {
  std::lock_guard lock(mutex_);
  return capacity_;
}

std::int64_t DecodeBudget::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

int DecodeBudget::waitingDecodes() const {
  std::lock_guard lock(mutex_);
  return waiting_;
}

Outcome<BudgetShare> reserveForDecode(std::int64_t bytes, const DecodeOptions& options) {
  DecodeBudget& budget = options.budget ? *options.budget : DecodeBudget::program();
  std::optional<BudgetShare> share = budget.reserve(bytes, options.abandoned);
  if (share) return std::move(*share);
  // An empty result does not say why, so the callback is asked again to tell an abandoned decode
  // from one without room.
  if (options.abandoned && options.abandoned()) return Failure(LoadFailure::Abandoned, "decode abandoned");
  return Failure(LoadFailure::TooLarge, "picture needs " + std::to_string(bytes >> 20) +
                                            " MiB, beyond the program's picture budget of " +
                                            std::to_string(budget.capacity() >> 20) + " MiB");
}

}  // namespace langyu::imaging
