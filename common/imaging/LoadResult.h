#pragma once
// What a loader returns: the value, or the reason it could not produce one.
// Loaders never throw and never end the program on bad input.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace langyu::imaging {

struct LoadError {
  enum class Kind {
    NotFound,     // no such file, or not a regular readable file
    Unsupported,  // empty, or not a picture format we read
    Corrupt,      // a known format whose data is damaged or cut short
    TooLarge,     // beyond the size or memory limits; refused before allocating
  };
  Kind kind;
  std::string message;
};

template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(LoadError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    assert(ok());
    return std::get<T>(state_);
  }
  T& value() & {
    assert(ok());
    return std::get<T>(state_);
  }
  T&& value() && {
    assert(ok());
    return std::get<T>(std::move(state_));
  }

  const LoadError& error() const {
    assert(!ok());
    return std::get<LoadError>(state_);
  }

 private:
  std::variant<T, LoadError> state_;
};

}  // namespace langyu::imaging
