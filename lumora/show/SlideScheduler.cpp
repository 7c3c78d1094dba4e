/*
 * Keeps a picture index and a style number between ticks: next() advances them and waited() wraps
 * them round, so running in order needs a waited() between ticks.
 */
#include "show/SlideScheduler.h"

namespace langyu::lumora {

void SlideScheduler::start(int pictureCount, ShowRandom& random) {
  pictureCount_ = pictureCount;
  pictureIndex_ = 0;
  style_ = random.below(kStyleDraws);
  if (style_ == 0) style_ = random.below(kStyleDraws);
}

std::optional<SlideChoice> SlideScheduler::next(bool picturesInOrder, bool stylesInOrder, ShowRandom& random) {
  if (picturesInOrder) {
    if (pictureIndex_ >= pictureCount_) return std::nullopt;
  } else {
    pictureIndex_ = random.below(pictureCount_);
  }
  // In order, 149 gives 150; waited() turns that into 0, and the next tick makes it 1.
  style_ = stylesInOrder ? style_ + 1 : random.below(kStyleDraws);
  const SlideChoice choice{pictureIndex_, style_};
  ++pictureIndex_;
  return choice;
}

void SlideScheduler::waited(bool picturesInOrder) {
  if (picturesInOrder && pictureIndex_ == pictureCount_) pictureIndex_ = 0;
  if (style_ == kLastStyle) style_ = 0;
}

}  // namespace langyu::lumora
