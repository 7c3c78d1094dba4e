#include "player/CaptionScroll.h"

#include <QList>

namespace langyu::clock {

QString CaptionScroll::tick() {
  // Characters, not UTF-16 units: a character outside the basic plane is never cut in half.
  const QList<uint> characters = text_.toUcs4();
  const int length = static_cast<int>(characters.size());
  const int shown = std::min<int>(position_, length);
  const QString caption = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), shown);
  ++position_;
  if (position_ > length) position_ = 0;
  return caption;
}

}  // namespace langyu::clock
