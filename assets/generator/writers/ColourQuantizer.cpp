/*
 * Turns a picture into a palette and one index per pixel. The distinct colours other than the
 * exact colour are counted first; if they fit, each gets its own entry, otherwise median cut
 * groups them into boxes whose averages become the palette and each colour takes its nearest
 * entry. Boxes are index ranges into one colour list that medianCut reorders, so averageOf has to
 * read that same list after the cut.
 */
#include "writers/IndexedPicture.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace langyu::assets {
namespace {

constexpr std::size_t kMaxColours = 256;

struct ColourCount {
  QRgb colour;
  std::uint32_t count;
};

int channel(QRgb c, int which) { return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c); }

// One box of median cut: a range of the colour list.
struct Box {
  std::size_t begin;
  std::size_t end;
};

struct Spread {
  int channel = 0;
  int range = 0;
};

Spread widestChannel(const std::vector<ColourCount>& colours, const Box& box) {
  Spread best;
  for (int ch = 0; ch < 3; ++ch) {
    int lo = 255;
    int hi = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
      lo = std::min(lo, channel(colours[i].colour, ch));
      hi = std::max(hi, channel(colours[i].colour, ch));
    }
    // On equal ranges the earlier channel wins, red before green before blue.
    if (hi - lo > best.range) best = {ch, hi - lo};
  }
  return best;
}

std::uint64_t weightOf(const std::vector<ColourCount>& colours, const Box& box) {
  std::uint64_t w = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) w += colours[i].count;
  return w;
}

// Splits boxes until there are `wanted` of them or none can be split. The box
// split next is the one whose widest channel range times its pixel count is
// largest, so busy areas of the picture get more colours.
std::vector<Box> medianCut(std::vector<ColourCount>& colours, std::size_t wanted) {
  std::vector<Box> boxes{{0, colours.size()}};
  while (boxes.size() < wanted) {
    std::size_t chosen = boxes.size();
    std::uint64_t bestScore = 0;
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      // A box with one colour cannot be divided; once only such boxes remain, nothing is chosen
      // and the loop ends early.
      if (boxes[b].end - boxes[b].begin < 2) continue;
      const auto score = static_cast<std::uint64_t>(widestChannel(colours, boxes[b]).range) *
                         weightOf(colours, boxes[b]);
      if (score > bestScore) {
        bestScore = score;
        chosen = b;
      }
    }
    if (chosen == boxes.size()) break;
    const Box box = boxes[chosen];
    const int ch = widestChannel(colours, box).channel;
    std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
              colours.begin() + static_cast<std::ptrdiff_t>(box.end),
              [ch](const ColourCount& a, const ColourCount& b) {
                const int ka = channel(a.colour, ch);
                const int kb = channel(b.colour, ch);
                // The colours are distinct, so comparing the whole value on ties gives one fixed
                // order, which std::sort alone does not promise for equal keys.
                return ka != kb ? ka < kb : (a.colour & 0xffffff) < (b.colour & 0xffffff);
              });
    // The cut halves the pixels, not the number of colours. With counts 5, 3, 2 the half is 5: the
    // first colour fits, adding 3 would pass it, so the boxes hold 5 and 5 pixels.
    const std::uint64_t half = weightOf(colours, box) / 2;
    std::uint64_t running = 0;
    std::size_t split = box.begin;
    while (split < box.end - 1 && running + colours[split].count <= half) running += colours[split++].count;
    // A first colour above half the weight, as with counts 9 and 1, would leave the left box
    // empty, and averageOf would then divide by zero.
    if (split == box.begin) split = box.begin + 1;
    boxes[chosen] = {box.begin, split};
    boxes.push_back({split, box.end});
  }
  return boxes;
}

QRgb averageOf(const std::vector<ColourCount>& colours, const Box& box) {
  std::array<std::uint64_t, 3> sum{};
  std::uint64_t weight = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    for (int ch = 0; ch < 3; ++ch) sum[static_cast<std::size_t>(ch)] += std::uint64_t(channel(colours[i].colour, ch)) * colours[i].count;
    weight += colours[i].count;
  }
  // Adding half the weight rounds to the nearest integer: values 10 and 13, one pixel each, give
  // (23 + 1) / 2 = 12.
  auto mean = [&](int ch) { return int((sum[static_cast<std::size_t>(ch)] + weight / 2) / weight); };
  return qRgb(mean(0), mean(1), mean(2));
}

// Weighted squared difference with green counting most. It is only compared, so no root is needed,
// and its maximum of 9 * 255 * 255 fits an int.
int distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b);
  const int dg = qGreen(a) - qGreen(b);
  const int db = qBlue(a) - qBlue(b);
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

IndexedPicture toIndexedPicture(const QImage& picture, QRgb exactColour) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  // RGB32 pixels have 0xff in the top byte, so the key needs it too for the comparison below to
  // match.
  exactColour |= 0xff000000u;
  IndexedPicture out;
  out.width = rgb.width();
  out.height = rgb.height();

  // Distinct colours in a fixed order (by value), so the palette never depends
  // on hashing.
  std::map<QRgb, std::uint32_t> counts;
  bool hasExact = false;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      if (line[x] == exactColour) {
        hasExact = true;
      } else {
        // Leaving the exact colour out of the counts keeps it from influencing the boxes and their
        // averages.
        ++counts[line[x]];
      }
    }
  }

  std::unordered_map<QRgb, std::uint8_t> indexOf;
  if (hasExact) {
    out.palette.push_back(exactColour);
    indexOf[exactColour] = 0;
  }
  const std::size_t room = kMaxColours - out.palette.size();
  if (counts.size() <= room) {
    for (const auto& [colour, count] : counts) {
      // The index is the palette size before the push, at most 255 here, so it fits a byte.
      indexOf[colour] = static_cast<std::uint8_t>(out.palette.size());
      out.palette.push_back(colour);
    }
  } else {
    std::vector<ColourCount> colours;
    colours.reserve(counts.size());
    for (const auto& [colour, count] : counts) colours.push_back({colour, count});
    for (const Box& box : medianCut(colours, room)) {
      QRgb mean = averageOf(colours, box);
      // Neighbouring colours can average to the exact colour, as 99 and 101 do to 100, which would
      // give it to pixels that never had it.
      if (mean == exactColour) mean = qRgb(qRed(mean) + 1, qGreen(mean) + 1, qBlue(mean) + 1);
      out.palette.push_back(mean);
    }
    // The search skips the reserved entry 0, so a colour close to the exact one still maps
    // elsewhere.
    const std::size_t first = hasExact ? 1 : 0;
    for (const auto& [colour, count] : counts) {
      std::size_t best = first;
      int bestDistance = distance(colour, out.palette[first]);
      for (std::size_t i = first + 1; i < out.palette.size(); ++i) {
        const int d = distance(colour, out.palette[i]);
        if (d < bestDistance) {
          bestDistance = d;
          best = i;
        }
      }
      indexOf[colour] = static_cast<std::uint8_t>(best);
    }
  }

  out.pixels.reserve(std::size_t(out.width) * std::size_t(out.height));
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // Each pixel's colour was either counted or is the exact colour, so at() finds an entry.
    for (int x = 0; x < rgb.width(); ++x) out.pixels.push_back(indexOf.at(line[x]));
  }
  return out;
}

}  // namespace langyu::assets
