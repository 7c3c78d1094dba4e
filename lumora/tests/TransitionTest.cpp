#include "picshow/Transition.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "picshow/TransitionStyles.h"

namespace langyu::lumora {
namespace {

using pixels::PixelRect;
using pixels::Raster;

// A pixel pattern in which neighbours differ, in a channel range: the old
// picture's channels lie in 16 ... 95, the new one's in 160 ... 239, so every
// pixel of one differs from every pixel of the other, and mixing or fading by
// a visible amount always changes a pixel.
Raster pattern(int w, int h, std::uint32_t salt, int low) {
  Raster r(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t v = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^ salt;
      v *= 2654435761u;
      const std::uint32_t red = low + (v >> 8) % 80, green = low + (v >> 16) % 80, blue = low + (v >> 24) % 80;
      r.setPixel(x, y, 0xFF000000u | red << 16 | green << 8 | blue);
    }
  }
  return r;
}

struct Pictures {
  Raster from, to;
  Pictures(int w, int h) : from(pattern(w, h, 0x1234u, 16)), to(pattern(w, h, 0xBEEFu, 160)) {}
};

std::string label(int style) {
  const TransitionStyleName n = transitionStyleName(style);
  return "style " + std::to_string(style) + " (" + std::string(n.family) + ": " + std::string(n.name) + ")";
}

// The frame at `percent` drawn in one go from the old picture.
Raster drawnAtOnce(const Pictures& p, int style, int percent) {
  Raster frame = p.from;
  Transition transition(p.from, p.to, style);
  transition.drawFrame(percent, frame.view());
  return frame;
}

bool inAny(const std::vector<PixelRect>& rects, int x, int y) {
  for (const PixelRect& r : rects) {
    if (x >= r.x && x < r.right() && y >= r.y && y < r.bottom()) return true;
  }
  return false;
}

// Checks one frame against the one before: every changed pixel lies in a
// reported rectangle, and every rectangle lies inside the frame with changed
// pixels on each of its four sides (none is larger than the change needs).
void checkChanges(const Raster& before, const Raster& after, const std::vector<PixelRect>& rects) {
  const int w = after.width(), h = after.height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) {
        ASSERT_TRUE(inAny(rects, x, y)) << "pixel " << x << "," << y << " changed outside the rectangles";
      }
    }
  }
  auto changed = [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); };
  for (const PixelRect& r : rects) {
    ASSERT_FALSE(r.empty());
    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.right() <= w && r.bottom() <= h) << "rectangle outside the frame";
    bool top = false, bottom = false, left = false, right = false;
    for (int x = r.x; x < r.right(); ++x) top |= changed(x, r.y), bottom |= changed(x, r.bottom() - 1);
    for (int y = r.y; y < r.bottom(); ++y) left |= changed(r.x, y), right |= changed(r.right() - 1, y);
    EXPECT_TRUE(top && bottom && left && right)
        << "rectangle " << r.x << "," << r.y << " " << r.width << "x" << r.height << " reaches past the change";
  }
}

// Runs a transition along a path of progress values; at every frame the
// changed rectangles are checked, and the frame must equal the one drawn at
// that progress in one go.
void runPath(const Pictures& p, int style, const std::vector<int>& path) {
  Raster frame = p.from;
  Transition transition(p.from, p.to, style);
  for (int percent : path) {
    SCOPED_TRACE("at " + std::to_string(percent) + " %");
    const Raster before = frame;
    const std::vector<PixelRect> rects = transition.drawFrame(percent, frame.view());
    checkChanges(before, frame, rects);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(frame, drawnAtOnce(p, style, percent)) << "stepping there draws another frame than going there at once";
  }
}

std::vector<int> stepping(int from, int to, int step) {
  std::vector<int> path;
  for (int v = from;; v += step) {
    if ((step > 0 && v >= to) || (step < 0 && v <= to)) break;
    path.push_back(v);
  }
  path.push_back(to);
  return path;
}

struct Size {
  int w, h;
};
const Size kSizes[] = {{96, 64}, {37, 23}, {5, 3}, {1, 1}};

TEST(TransitionStyles, EveryStyleStartsWithTheOldPictureAndEndsWithTheNew) {
  for (const Size s : kSizes) {
    const Pictures p(s.w, s.h);
    for (int style = 0; style <= kTransitionStyleCount; ++style) {
      SCOPED_TRACE(label(style) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
      Raster frame = p.from;
      Transition transition(p.from, p.to, style);
      EXPECT_TRUE(transition.drawFrame(0, frame.view()).empty());
      EXPECT_EQ(frame, p.from);
      transition.drawFrame(100, frame.view());
      EXPECT_EQ(frame, p.to);
      // And back: a reversed run ends with the old picture.
      transition.drawFrame(0, frame.view());
      EXPECT_EQ(frame, p.from);
    }
  }
}

TEST(TransitionStyles, ChangedRectanglesCoverExactlyWhatChangedFrameByFrame) {
  // Forwards by the show's default step, backwards as a reversed run goes,
  // and in jumps.
  const std::vector<std::vector<int>> paths = {
      stepping(6, 100, 6), stepping(94, 0, -6), {50, 25, 100, 0, 75, 1, 99}};
  for (const Size s : kSizes) {
    const Pictures p(s.w, s.h);
    for (int style = 0; style <= kTransitionStyleCount; ++style) {
      SCOPED_TRACE(label(style) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
      for (const std::vector<int>& path : paths) {
        runPath(p, style, path);
        if (HasFatalFailure()) return;
      }
    }
  }
}

TEST(TransitionStyles, NoTwoStylesDrawTheSameMiddleFrame) {
  // Screens of 3 : 2 and 16 : 9.
  for (const Size s : {Size{96, 64}, Size{160, 90}}) {
    const Pictures p(s.w, s.h);
    std::map<std::vector<std::uint32_t>, int> seen;
    for (int style = 0; style <= kTransitionStyleCount; ++style) {
      SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
      const Raster middle = drawnAtOnce(p, style, 50);
      std::vector<std::uint32_t> pixels;
      for (int y = 0; y < middle.height(); ++y) pixels.insert(pixels.end(), middle.row(y), middle.row(y) + middle.width());
      const auto [where, fresh] = seen.emplace(pixels, style);
      EXPECT_TRUE(fresh) << label(style) << " draws the middle frame of " << label(where->second);
      if (style != 0) {
        EXPECT_NE(middle, p.from) << label(style);
        EXPECT_NE(middle, p.to) << label(style);
      }
    }
  }
}

TEST(TransitionStyles, OwnerDrawnStyleKeepsTheOldPictureUntilTheEnd) {
  const Pictures p(8, 6);
  for (int percent : {1, 50, 99}) EXPECT_EQ(drawnAtOnce(p, 0, percent), p.from) << percent;
  EXPECT_EQ(drawnAtOnce(p, 0, 100), p.to);
}

TEST(TransitionStyles, PicturesOrFramesOfAnotherSizeAreLeftAlone) {
  const Pictures p(8, 6);
  const Raster small(4, 3);
  for (int style : {1, 57, 117}) {
    Raster frame = p.from;
    Transition mismatched(p.from, small, style);
    EXPECT_TRUE(mismatched.drawFrame(50, frame.view()).empty());
    EXPECT_EQ(frame, p.from);
    Raster other(4, 3);
    Transition transition(p.from, p.to, style);
    EXPECT_TRUE(transition.drawFrame(50, other.view()).empty());
    EXPECT_EQ(other, Raster(4, 3));
  }
}

TEST(TransitionStyles, EveryNumberedStyleHasItsOwnName) {
  std::set<std::string> names;
  for (int style = 1; style <= kTransitionStyleCount; ++style) {
    const TransitionStyleName n = transitionStyleName(style);
    ASSERT_FALSE(n.family.empty()) << "style " << style;
    EXPECT_TRUE(names.insert(std::string(n.family) + ": " + std::string(n.name)).second) << label(style);
  }
  EXPECT_TRUE(transitionStyleName(kTransitionStyleCount + 1).family.empty());
  EXPECT_TRUE(transitionStyleName(-1).family.empty());
}

}  // namespace
}  // namespace langyu::lumora
