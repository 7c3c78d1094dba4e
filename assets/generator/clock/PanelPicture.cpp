// The decorative picture on the control panel's first page ("基本设置"): a
// clock on a night-blue ground with the program's name in 楷体 below it.

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "clock/HostArtwork.h"
#include "drawing/Paint.h"

namespace langyu::assets::clock {
namespace {

using namespace drawing;

// The picture's size in pixels: the ground, the rule and the horizontal centring follow from it,
// while the glows and the vertical positions are fixed numbers chosen to fit it.
constexpr int kWidth = 216;
constexpr int kHeight = 212;

// The sky must be painted first and cover the whole picture, because a new QImage starts with
// undefined pixels.
void background(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, QColor("#0c2340"));
  sky.setColorAt(0.65, QColor("#1b5a7a"));
  sky.setColorAt(1.0, QColor("#2b8a9a"));
  p.fillRect(QRect(0, 0, kWidth, kHeight), sky);
  // Soft discs of light, as out of focus.
  const struct {
    QPointF at;
    double r;
    int alpha;
  } glows[] = {{{24, 30}, 26, 34}, {{190, 50}, 34, 26}, {{176, 170}, 22, 30}, {{36, 150}, 18, 24}, {{110, 16}, 12, 28}};
  p.setPen(Qt::NoPen);
  for (const auto& g : glows) {
    QRadialGradient glow(g.at, g.r);
    glow.setColorAt(0, QColor(190, 230, 255, g.alpha));
    // Alpha reaches 0 exactly at the radius of the ellipse, so a disc has no visible rim.
    glow.setColorAt(1, QColor(190, 230, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(g.at, g.r, g.r);
  }
}

void clockFace(QPainter& p, QPointF c, double r) {
  // Shadow, steel bezel, dial.
  QRadialGradient shadow(c + QPointF(3, 5), r + 8);
  // With r = 70 the shadow's radius is 78: it stays at full strength out to 66.3 and fades from
  // there to the edge.
  shadow.setColorAt(0.85, QColor(0, 0, 0, 90));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(c + QPointF(3, 5), r + 8, r + 8);
  QConicalGradient steel(c, 45);
  // The first and last stops share one colour, or a seam would show where the sweep closes.
  steel.setColorAt(0.0, QColor("#f7f9fb"));
  steel.setColorAt(0.25, QColor("#8d96a1"));
  steel.setColorAt(0.5, QColor("#eef1f4"));
  steel.setColorAt(0.75, QColor("#7e8792"));
  steel.setColorAt(1.0, QColor("#f7f9fb"));
  // One unit wider than the ring, this disc leaves a thin dark outline around the steel.
  p.setBrush(QColor("#2d343c"));
  p.drawEllipse(c, r + 1, r + 1);
  fillRing(p, c, r, r - 7, steel);
  QRadialGradient dial(c - QPointF(r / 4, r / 3), r * 1.3);
  dial.setColorAt(0, Qt::white);
  dial.setColorAt(0.75, QColor("#f3f5f8"));
  dial.setColorAt(1, QColor("#d7dee6"));
  p.setBrush(dial);
  p.drawEllipse(c, r - 7, r - 7);

  // Skipping every fifth of the 60 ticks leaves 48 and keeps the hour places free for the next
  // call.
  drawTicks(p, c, r - 9, 3, QPen(QColor("#7a8592"), 1.0), 60, 5);
  drawTicks(p, c, r - 9, 8, QPen(QColor("#1d2530"), 2.8, Qt::SolidLine, Qt::FlatCap), 12);
  drawNumerals(p, c, r - 27, {"12", "", "", "3", "", "", "6", "", "", "9", "", ""},
               pixelFont(kSerifFamily, 15, QFont::Bold), QColor("#1c2a44"));

  // Ten past ten and a little, the hands of a shop window.
  const auto hand = [&](double degrees, double length, double tail, double width, const QColor& colour) {
    // A negative length puts the tail on the opposite side of the centre.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(onDial(c, -tail, degrees), onDial(c, length, degrees));
  };
  // The angles agree with each other: 304 = 10 * 30 + 4 is eight minutes past ten, 48 = 8 * 6 the
  // eighth minute, and 216 = 36 * 6 the 36th second.
  hand(304, r * 0.48, 6, 5.0, QColor("#1d2530"));
  hand(48, r * 0.70, 8, 3.4, QColor("#1d2530"));
  hand(216, r * 0.76, 12, 1.4, QColor("#d32f2f"));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#d32f2f"));
  p.drawEllipse(c, 3.6, 3.6);
  p.setBrush(QColor("#f5f5f5"));
  p.drawEllipse(c, 1.2, 1.2);
}

void title(QPainter& p) {
  const QFont font = pixelFont(kKaiFamily, 30, QFont::Bold);
  drawCentredText(p, QStringLiteral("朗屿时钟"), QPointF(kWidth / 2.0 + 1.5, 185.5), font, QColor(0, 0, 0, 110));
  // Drawn after its offset dark copy, so that the copy shows only as a shadow.
  drawCentredText(p, QStringLiteral("朗屿时钟"), QPointF(kWidth / 2.0, 184), font, QColor("#fdf6e3"));
  p.setPen(QPen(QColor(253, 246, 227, 120), 1));
  p.drawLine(QPointF(40, 203.5), QPointF(kWidth - 40, 203.5));
}

}  // namespace

void writePanelPicture(OutputFolder& out) {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  background(p);
  clockFace(p, QPointF(kWidth / 2.0, 86), 70);
  title(p);
  p.end();
  out.writeBmp("Skins/Panel/panel.bmp", picture);
}

}  // namespace langyu::assets::clock
