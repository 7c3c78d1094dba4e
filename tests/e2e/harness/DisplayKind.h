#pragma once
// The two desktops the end-to-end tests run on: a bare X display, and one with
// a window manager, as every user has. A test that means the same on both is
// parameterised over them (INSTANTIATE_TEST_SUITE_P(..., kBothDisplayKinds,
// displayKindName)).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "testsupport/VirtualDisplay.h"
#include "testsupport/Wait.h"

namespace langyu::e2e {

using langyu::testing::VirtualDisplay;
using langyu::testing::waitUntil;

enum class DisplayKind { Bare, WindowManager };

inline VirtualDisplay::Options optionsFor(DisplayKind kind, VirtualDisplay::Options options = {}) {
  options.windowManager = kind == DisplayKind::WindowManager;
  return options;
}

inline const auto kBothDisplayKinds = ::testing::Values(DisplayKind::Bare, DisplayKind::WindowManager);

inline std::string nameOf(DisplayKind kind) { return kind == DisplayKind::Bare ? "Bare" : "WindowManager"; }

inline void PrintTo(DisplayKind kind, std::ostream* out) { *out << nameOf(kind); }

inline std::string displayKindName(const ::testing::TestParamInfo<DisplayKind>& info) { return nameOf(info.param); }

}  // namespace langyu::e2e
