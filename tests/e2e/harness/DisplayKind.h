#pragma once
// The desktops the end-to-end tests run on: a bare X display, openbox, GNOME's
// mutter as the X11 window manager, and a Wayland session through XWayland.
// A test that means the same on each is parameterised over them
// (INSTANTIATE_TEST_SUITE_P(..., kEveryDisplayKind, displayKindName)).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "testsupport/VirtualDisplay.h"
#include "testsupport/Wait.h"

namespace langyu::e2e {

using langyu::testing::VirtualDisplay;
using langyu::testing::waitUntil;

enum class DisplayKind { Bare, Openbox, MutterX11, MutterWayland };

inline VirtualDisplay::Desktop desktopOf(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Bare:
      return VirtualDisplay::Desktop::Bare;
    case DisplayKind::Openbox:
      return VirtualDisplay::Desktop::Openbox;
    case DisplayKind::MutterX11:
      return VirtualDisplay::Desktop::MutterX11;
    case DisplayKind::MutterWayland:
      return VirtualDisplay::Desktop::MutterWayland;
  }
  return VirtualDisplay::Desktop::Bare;
}

inline VirtualDisplay::Options optionsFor(DisplayKind kind, VirtualDisplay::Options options = {}) {
  options.desktop = desktopOf(kind);
  return options;
}

inline const auto kEveryDisplayKind = ::testing::Values(DisplayKind::Bare, DisplayKind::Openbox,
                                                        DisplayKind::MutterX11, DisplayKind::MutterWayland);

// The desktops with a window manager: stacking layers, frames and moves.
inline const auto kEveryWindowManager =
    ::testing::Values(DisplayKind::Openbox, DisplayKind::MutterX11, DisplayKind::MutterWayland);

inline std::string nameOf(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Bare:
      return "Bare";
    case DisplayKind::Openbox:
      return "Openbox";
    case DisplayKind::MutterX11:
      return "MutterX11";
    case DisplayKind::MutterWayland:
      return "MutterWayland";
  }
  return "?";
}

inline void PrintTo(DisplayKind kind, std::ostream* out) { *out << nameOf(kind); }

inline std::string displayKindName(const ::testing::TestParamInfo<DisplayKind>& info) { return nameOf(info.param); }

}  // namespace langyu::e2e
