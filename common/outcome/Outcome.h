#pragma once
// How an operation of the suite reports that it failed, and why.
//
// - Failure: the reason, as text for a message box or a log, written by the
//   operation that failed. Where callers branch on what went wrong (a picture
//   that is missing, damaged or too large), it also carries a kind from the
//   operation's own enumeration.
// - Outcome<T>: the value the operation made, or the Failure that stopped it.
// - Outcome<void>: success (what a default-constructed one holds, so an
//   operation ends with `return {};`), or a Failure.
//
// Failures are values: operations that report them never throw for them.

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace langyu {

template <class Kind>
concept FailureKind = std::is_enum_v<Kind>;

class Failure {
 public:
  explicit Failure(std::string reason) : reason_(std::move(reason)) {}

  template <FailureKind Kind>
  Failure(Kind kind, std::string reason)
      : reason_(std::move(reason)), kind_(static_cast<std::intmax_t>(kind)), kindType_(&kindTag<Kind>) {}

  const std::string& reason() const { return reason_; }

  // The kind it was made with, when that was one of `Kind`; nothing for a
  // failure made without a kind or with another enumeration's.
  template <FailureKind Kind>
  std::optional<Kind> kind() const {
    if (kindType_ != &kindTag<Kind>) return std::nullopt;
    return static_cast<Kind>(kind_);
  }

  // The same failure (kind included) with `context` written before its reason.
  Failure prefixed(const std::string& context) const {
    Failure wider = *this;
    wider.reason_.insert(0, context);
    return wider;
  }

 private:
  template <FailureKind Kind>
  static constexpr char kindTag = 0;  // its address tells the enumerations apart

  std::string reason_;
  std::intmax_t kind_ = 0;
  const void* kindType_ = nullptr;
};

template <class T>
class [[nodiscard]] Outcome {
 public:
  Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Outcome(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    assert(ok());
    return std::get<0>(state_);
  }
  T& value() & {
    assert(ok());
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(state_));
  }

  const Failure& failure() const {
    assert(!ok());
    return std::get<1>(state_);
  }

 private:
  std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Outcome<void> {
 public:
  Outcome() = default;  // success
  Outcome(Failure failure) : failure_(std::move(failure)) {}

  bool ok() const { return !failure_.has_value(); }
  explicit operator bool() const { return ok(); }

  const Failure& failure() const {
    assert(!ok());
    return *failure_;
  }

 private:
  std::optional<Failure> failure_;
};

}  // namespace langyu
