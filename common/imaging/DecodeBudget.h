#pragma once
// One budget per program for the memory that decoded pictures take, whatever
// the number of files and threads: a decode reserves, before it allocates
// anything, the most it will hold at once (its pixels and the decoder's
// working memory); when it ends it gives back all but its picture's pixels,
// and the picture gives back the rest when it is freed (or the QImage it was
// turned into, see Picture::intoQImage).
//
// A reservation that does not fit waits while other decodes are under way:
// they end soon and give back their working memory. It is refused at once
// when it is larger than the whole budget, or when only finished pictures
// hold the budget (nothing will come back soon): the decoder then reports
// the picture as TooLarge, and the program shows what it shows for any
// picture it cannot read.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "imaging/DecodeOptions.h"
#include "imaging/LoadFailure.h"

namespace langyu::imaging {

class DecodeBudget;

// What one decode, and then its picture, holds of a budget; given back when
// destroyed.
class BudgetShare {
 public:
  BudgetShare() = default;  // holds nothing
  BudgetShare(BudgetShare&& other) noexcept;
  BudgetShare& operator=(BudgetShare&& other) noexcept;
  ~BudgetShare();

  std::int64_t bytes() const { return bytes_; }

  // The decode found it needs `bytes` more: taken at once when they fit,
  // never waited for (the decode holds a share already). False when not.
  bool grow(std::int64_t bytes);

  // The decode is over: keep `keptBytes` (at most what is held) for the
  // picture and give back the rest.
  void finishDecode(std::int64_t keptBytes);

 private:
  friend class DecodeBudget;
  BudgetShare(DecodeBudget& budget, std::int64_t bytes) : budget_(&budget), bytes_(bytes), decoding_(true) {}
  void giveBack();

  DecodeBudget* budget_ = nullptr;
  std::int64_t bytes_ = 0;
  bool decoding_ = false;
};

class DecodeBudget {
 public:
  // Any program that sets no budget of its own (Clock's skins and Tocsin's
  // two pictures take a few MiB): a quarter of a GiB admits a 24-megapixel
  // photo decoded whole, progressive and with libjpeg's coefficients, or a
  // 20-megapixel bitmap.
  static constexpr std::int64_t kDefaultBytes = std::int64_t{256} << 20;

  explicit DecodeBudget(std::int64_t capacityBytes) : capacity_(capacityBytes) {}
  DecodeBudget(const DecodeBudget&) = delete;
  DecodeBudget& operator=(const DecodeBudget&) = delete;

  // The program's one budget, which every decode uses unless told otherwise.
  // It lives as long as the process, so that a picture freed during exit can
  // still give back its share.
  static DecodeBudget& program();

  // For the program's budget: set once at start, before any picture is decoded.
  void setCapacity(std::int64_t bytes);

  // Takes `bytes` of the budget for a decode, waiting as described above;
  // nothing when refused, or when `abandoned` answers true while it waits.
  std::optional<BudgetShare> reserve(std::int64_t bytes, const std::function<bool()>& abandoned = {});

  std::int64_t capacity() const;
  std::int64_t held() const;      // by decodes under way and by their pictures
  int waitingDecodes() const;     // reservations waiting for room

 private:
  friend class BudgetShare;
  bool takeNow(std::int64_t bytes);
  void giveBack(std::int64_t bytes, bool endsDecode);

  mutable std::mutex mutex_;
  std::condition_variable givenBack_;
  std::int64_t capacity_;
  std::int64_t held_ = 0;
  int decoding_ = 0;  // shares not yet finished: their working memory comes back soon
  int waiting_ = 0;
};

// For the decoders: `bytes` of the budget the options name (the program's
// when none), reserved before anything is allocated. Refused: TooLarge, or
// Abandoned when the options' `abandoned` said so while it waited.
Outcome<BudgetShare> reserveForDecode(std::int64_t bytes, const DecodeOptions& options);

}  // namespace langyu::imaging
