#pragma once
// "卡通数字时钟": the cartoon digital face, settings section Skin3, skins in
// Skins/Skin3. Eight slots over a white background and the skin show the time
// in cells of the digit strip named by Skin3/font (Skins/Skin3/font).

#include <array>

#include "faces/DigitCells.h"
#include "faces/SecondTimer.h"
#include "faces/SkinnedFace.h"

namespace langyu::clock {

class Form4 final : public SkinnedFace {
 public:
  Form4(FaceHost& host, const QString& programFolder, const langyu::platform::TimeSource& time);

  // The cell each slot shows (slot 1 first); -1 while the slot is empty.
  const std::array<int, langyu::faces::kDigitSlotCount>& shownCells() const { return cells_; }
  bool hasDigitStrip() const { return !strip_.isNull(); }

 protected:
  void loadAfterOpacity() override;
  void loadLast() override;
  void paintBackground(QPainter& painter) override;
  void paintContents(QPainter& painter) override;

 private:
  void Timer1Timer(const QTime& time);
  QRect slotArea(int slot) const;

  QPixmap strip_;
  std::array<int, langyu::faces::kDigitSlotCount> cells_;
  langyu::faces::SecondTimer timer1_;
};

}  // namespace langyu::clock
