#pragma once
// Which picture and which transition style come next in the slide show.
//
// The show window calls start() each time it becomes active, next() on each
// picture tick (with the two order settings it has just read) and waited()
// when the waiting time is over. The scheduler only decides; the window loads
// the chosen picture and starts its transition.
//
// In order, pictures run 0, 1, ..., count - 1, 0, ... and styles run on by one
// from the starting style, 150 being followed by 1. At random, each tick draws
// the picture (below the picture count) before the style (below 150); a style
// of 0 is the image show's owner-drawn style.

#include <optional>

#include "picshow/ShowRandom.h"

namespace langyu::lumora {

struct SlideChoice {
  int pictureIndex = 0;  // a line of the picture list; may be past its end only when the list is empty
  int style = 0;         // 0 to 150
  bool operator==(const SlideChoice&) const = default;
};

class SlideScheduler {
 public:
  static constexpr int kStyleDraws = 150;  // random styles are draws below this: 0 to 149
  static constexpr int kLastStyle = 150;

  // Starts the list afresh at its first line and draws the starting style:
  // one draw, and a second one (kept whatever it is) when the first is 0.
  void start(int pictureCount, ShowRandom& random);

  // The picture tick. With pictures in order and the list done (the index not
  // below the count) nothing is chosen and nothing is drawn: the window ticks
  // again. Otherwise the choice is made, the style number becomes the chosen
  // style, and the picture index moves one past the chosen line.
  std::optional<SlideChoice> next(bool picturesInOrder, bool stylesInOrder, ShowRandom& random);

  // The end of the waiting time: an in-order list that is done starts again,
  // and style 150 is followed by style 1.
  void waited(bool picturesInOrder);

  int pictureCount() const { return pictureCount_; }
  int pictureIndex() const { return pictureIndex_; }
  int style() const { return style_; }

 private:
  int pictureCount_ = 0;
  int pictureIndex_ = 0;
  int style_ = 0;
};

}  // namespace langyu::lumora
