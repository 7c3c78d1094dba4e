#include "faces/Form4.h"

#include <QPainter>

#include "imaging/PictureLoader.h"
#include "settings/SaveIni.h"

using namespace langyu::faces;

namespace langyu::clock {

namespace {

constexpr int kClockPeriodMs = 900;

}  // namespace

Form4::Form4(FaceHost& host, const QString& programFolder, const langyu::platform::TimeSource& time)
    : SkinnedFace(3, QStringLiteral("卡通数字时钟"), host, programFolder),
      timer1_(time, [this](const QDateTime& now) { Timer1Timer(now.time()); }) {
  cells_.fill(-1);
}

void Form4::loadAfterOpacity() {
  // Without a readable strip the face shows its skin with empty slots.
  strip_ = QPixmap();
  const QString name = langyu::clock::saveini::read(settings(), keys().font);
  if (name.isEmpty()) return;
  const auto picture = langyu::imaging::loadPicture((skinFolder() + QStringLiteral("/font/") + name).toStdString());
  if (picture) strip_ = QPixmap::fromImage(picture.value().toQImage());
}

void Form4::loadLast() {
  // The first tick comes one period after the load; until then the slots are
  // empty. Later ticks come as each second begins.
  timer1_.startAfter(kClockPeriodMs);
}

void Form4::Timer1Timer(const QTime& time) {
  const auto cells = digitCells(time);
  // Only the slots whose cell changed are painted again.
  QRegion changed;
  for (int slot = 1; slot <= kDigitSlotCount; ++slot) {
    if (cells[slot - 1] != cells_[slot - 1]) changed += slotArea(slot);
  }
  cells_ = cells;
  update(changed);
}

QRect Form4::slotArea(int slot) const {
  // A cell at its own size: a wide one reaches over the next slot.
  return QRect(digitSlotPosition(slot), stripCellRect(0, strip_.size()).size());
}

void Form4::paintBackground(QPainter& painter) {
  painter.fillRect(rect(), Qt::white);
  SkinnedFace::paintBackground(painter);
}

void Form4::paintContents(QPainter& painter) {
  if (strip_.isNull() || stripCellWidth(strip_.width()) == 0) return;
  for (int slot = 1; slot <= kDigitSlotCount; ++slot) {
    const int cell = cells_[slot - 1];
    if (cell < 0) continue;
    // Each cell at its own size, unstretched; wider cells overlap the next slot.
    painter.drawPixmap(digitSlotPosition(slot), strip_, stripCellRect(cell, strip_.size()));
  }
}

}  // namespace langyu::clock
