#pragma once
// What the style families share: the pictures and size a style is built for,
// and small helpers for proportions, slats and random orders.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "picshow/CellOrder.h"
#include "picshow/RowLayout.h"
#include "picshow/ShowRandom.h"

namespace langyu::lumora::styles {

struct StyleContext {
  const pixels::Raster& from;
  const pixels::Raster& to;
  int width;
  int height;
  int number;  // the style's number; seeds its random choices

  ShowRandom random() const { return ShowRandom(static_cast<std::uint32_t>(number) * 2654435761u); }
};

using StyleBuilder = std::function<std::unique_ptr<StyleDrawing>(const StyleContext&)>;

struct StyleEntry {
  std::string_view family;
  std::string_view name;
  StyleBuilder build;
};

inline std::unique_ptr<StyleDrawing> rows(const StyleContext& c, RowPainter painter) {
  return std::make_unique<RowLayout>(c.from, c.to, std::move(painter));
}
inline std::unique_ptr<StyleDrawing> cells(const StyleContext& c, CellGrid grid, std::vector<std::uint16_t> levels,
                                           int softBand = 0) {
  return std::make_unique<CellOrder>(c.from, c.to, grid, std::move(levels), softBand);
}

// Row `row.y() - dy` of a picture, moved dx to the right: the picture moved by (dx, dy).
inline Source to(const Row& row, int dx = 0, int dy = 0) { return Source::picture(Layer::To, row.y() - dy, dx); }
inline Source from(const Row& row, int dx = 0, int dy = 0) { return Source::picture(Layer::From, row.y() - dy, dx); }

inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Of n pixels, those covered at t: none at 0, all n at 1 (rounded up between).
inline int grow(double t, int n) { return std::clamp(static_cast<int>(std::ceil(t * n - 1e-9)), 0, n); }
// A distance of t * n, rounded: for moves, which end exactly at n.
inline int share(double t, int n) { return std::clamp(static_cast<int>(std::lround(t * n)), 0, n); }
// The local progress of a part that starts at `delay` and takes `span`.
inline double stagger(double t, double delay, double span) { return clamp01((t - delay) / span); }

// Pixel columns whose centres lie left of a, and strictly between a and b.
inline int centresBefore(double a) { return static_cast<int>(std::ceil(a - 0.5)); }
inline int centresAfter(double a) { return static_cast<int>(std::floor(a - 0.5)) + 1; }

// atan2 to about 1e-5 radians, several times faster than the library's: the
// sweeps work it out for every pixel when they start.
inline double fastAtan2(double y, double x) {
  constexpr double kPi = 3.14159265358979323846;
  const double ax = std::abs(x), ay = std::abs(y);
  if (ax == 0 && ay == 0) return 0;
  const double z = std::min(ax, ay) / std::max(ax, ay), z2 = z * z;
  double a = z * (0.99997726 + z2 * (-0.33262347 + z2 * (0.19354346 + z2 * (-0.11643287 + z2 * (0.05265332 - 0.01172120 * z2)))));
  if (ay > ax) a = kPi / 2 - a;
  if (x < 0) a = kPi - a;
  return y < 0 ? -a : a;
}

inline double distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// n slats over `size` pixels with whole-pixel borders: slat k covers start(k) to start(k + 1) - 1.
struct Slats {
  int n;
  int size;
  int start(int k) const { return static_cast<int>((static_cast<long long>(k) * size + n - 1) / n); }
  int end(int k) const { return start(k + 1); }
  int of(int p) const { return static_cast<int>(static_cast<long long>(p) * n / size); }
};

// 0 ... n - 1 in a random order.
inline std::vector<int> shuffled(int n, ShowRandom& random) {
  std::vector<int> order(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) order[i] = i;
  for (int i = n - 1; i > 0; --i) std::swap(order[i], order[random.below(i + 1)]);
  return order;
}

// A level for the k-th of n moments spread evenly over the transition.
inline std::uint16_t levelOf(int k, int n) {
  return static_cast<std::uint16_t>(static_cast<long long>(k) * CellOrder::kLevels / std::max(n, 1));
}
// A level for a fraction 0 ... 1 of the transition.
inline std::uint16_t levelAt(double fraction) {
  return static_cast<std::uint16_t>(std::clamp(static_cast<int>(fraction * CellOrder::kLevels), 0, CellOrder::kLevels - 1));
}

// The style lists of each family, in their fixed order.
std::vector<StyleEntry> wipeStyles();
std::vector<StyleEntry> slideStyles();   // slides, reveals, doors
std::vector<StyleEntry> barStyles();     // bars and shreds
std::vector<StyleEntry> pushStyles();
std::vector<StyleEntry> blindStyles();
std::vector<StyleEntry> fadeStyles();
std::vector<StyleEntry> circleStyles();
std::vector<StyleEntry> diagonalStyles();
std::vector<StyleEntry> checkerStyles();
std::vector<StyleEntry> dissolveStyles();
std::vector<StyleEntry> zoomStyles();
std::vector<StyleEntry> sweepStyles();   // clock hands, fans, spirals, rain, interlace

}  // namespace langyu::lumora::styles
