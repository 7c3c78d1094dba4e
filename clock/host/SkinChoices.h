#pragma once
// The skins the control panel offers for a face: the files of a skin folder
// whose names match "*.bmp;*.gif;*.skn" (case does not matter, hidden files
// are left out), in the order its list shows them (text::fileNameLess), and
// the random draw of "随机皮肤" and of the random-skin start-up.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

namespace langyu::clock {

class SkinChoices {
 public:
  // The entries of `folder` in list order; none for an empty or missing folder.
  static QStringList list(const QString& folder);

  // Starts the draws afresh from `seed`. Unseeded, the draws follow the
  // generator's fixed default seed.
  void seed(std::uint32_t seed);

  // A list position from 0 to count - 1; -1, and no draw taken, for an empty list.
  int draw(int count);

 private:
  std::mt19937 random_;
};

}  // namespace langyu::clock
