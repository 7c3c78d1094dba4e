#pragma once
// The song player's scrolling caption: at each tick the caption shows one
// more character of the song's file name, from none to the whole name, and
// then starts again from none; a cycle lasts (length + 1) ticks. Changing the
// text keeps the position, so a new song continues the running cycle.

#include <QString>

#include <cstdint>

namespace langyu::clock {

class CaptionScroll {
 public:
  void setText(const QString& text) { text_ = text; }
  const QString& text() const { return text_; }
  int position() const { return position_; }

  // The caption for this tick; advances the position.
  QString tick();

 private:
  QString text_;
  std::int16_t position_ = 0;
};

}  // namespace langyu::clock
