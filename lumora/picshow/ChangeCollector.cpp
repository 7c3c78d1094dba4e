/*
 * Gathers changed spans into screen rectangles, growing a rectangle downwards while the next band
 * repeats its columns exactly. open_ carries the rectangles that may still grow from one addBand
 * to the next, and rects ends that growth when it has to join.
 */
#include "picshow/ChangeCollector.h"

namespace langyu::lumora {

void ChangeCollector::clear() {
  done_.clear();
  open_.clear();
  openBottom_ = -1;
}

void ChangeCollector::addBand(int y0, int y1, Span span) {
  static thread_local std::vector<Span> one(1);
  one[0] = span;
  addBand(y0, y1, one);
}

void ChangeCollector::addBand(int y0, int y1, const std::vector<Span>& spans) {
  if (y1 <= y0) return;
  if (y0 != openBottom_) open_.clear();
  nextOpen_.clear();
  std::size_t o = 0;
  for (const Span& s : spans) {
    if (s.x1 <= s.x0) continue;
    while (o < open_.size() && done_[open_[o]].x < s.x0) ++o;
    if (o < open_.size() && done_[open_[o]].x == s.x0 && done_[open_[o]].right() == s.x1) {
      done_[open_[o]].height += y1 - y0;
      nextOpen_.push_back(open_[o]);
      ++o;
    } else {
      done_.push_back({s.x0, y0, s.x1 - s.x0, y1 - y0});
      nextOpen_.push_back(done_.size() - 1);
    }
  }
  open_.swap(nextOpen_);
  openBottom_ = y1;
}

const std::vector<pixels::PixelRect>& ChangeCollector::rects() {
  // Neighbours are joined in pairs until the limit holds: 1025 rectangles become 513, then 257.
  // This moves indices, so open_ is emptied.
  while (done_.size() > kMaxRects) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < done_.size(); i += 2) {
      done_[out++] = i + 1 < done_.size() ? done_[i].united(done_[i + 1]) : done_[i];
    }
    done_.resize(out);
    open_.clear();
    openBottom_ = -1;
  }
  return done_;
}

}  // namespace langyu::lumora
