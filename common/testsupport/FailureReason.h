#pragma once
// The reason an outcome failed, or "" when it succeeded, so that one
// EXPECT_EQ checks both that an operation failed and the text it gave.

#include <string>

#include "outcome/Outcome.h"

namespace langyu::testing {

template <class T>
std::string failureReason(const Outcome<T>& outcome) {
  return outcome ? std::string() : outcome.failure().reason();
}

}  // namespace langyu::testing
