// Skins of the analog face (Skins/Skin1): dials of 129 x 129 pixels centred on
// pixel (64, 64). The face draws hands of 55, 45 and 35 pixels over them, so
// the inner dial holds only marks and numerals.

#include <cmath>
#include <cstdint>

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "clock/ClockData.h"
#include "drawing/KeyColour.h"
#include "drawing/Paint.h"

namespace langyu::assets::clock {
namespace {

using namespace drawing;

// An odd size gives the picture a middle pixel: 64 pixels lie on either side of pixel 64, whose
// own middle is at 64.5.
constexpr int kSize = 129;

// The list starts at twelve and runs clockwise, so index h belongs to the angle h * 30 degrees.
QStringList arabicNumerals() {
  return {"12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
}

// White porcelain dial in a polished steel bezel, serif numerals.
QImage porcelain() {
  QImage art = newArt(kSize, kSize);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;

  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#3c434b"));
  // Radius 64.4 just fits the half width of 64.5. The steel ring starts at 63.4, so one pixel of
  // this dark disc stays visible as the outer edge.
  p.drawEllipse(c, 64.4, 64.4);
  // Qt turns a conical gradient anticlockwise from three o'clock, so 45 puts the first highlight
  // at the upper right and the stop at 0.5 at the lower left. The stops at 0 and 1 share a colour;
  // otherwise a seam would show where the circle closes.
  QConicalGradient steel(c, 45);
  steel.setColorAt(0.0, QColor("#f7f9fb"));
  steel.setColorAt(0.25, QColor("#8d96a1"));
  steel.setColorAt(0.5, QColor("#eef1f4"));
  steel.setColorAt(0.75, QColor("#7e8792"));
  steel.setColorAt(1.0, QColor("#f7f9fb"));
  fillRing(p, c, 63.4, 56.5, steel);
  fillRing(p, c, 56.5, 55.2, QColor("#59616b"));

  // The centre of the gradient lies up and to the left of the dial's middle, so the light seems to
  // fall from that side.
  QRadialGradient face(QPointF(56, 50), 70);
  face.setColorAt(0.0, QColor("#ffffff"));
  face.setColorAt(0.7, QColor("#f6f7f9"));
  face.setColorAt(1.0, QColor("#dfe4ea"));
  p.setBrush(face);
  p.drawEllipse(c, 55.2, 55.2);

  drawTicks(p, c, 53, 3, QPen(QColor("#66707c"), 0.9), 60, 5);
  drawTicks(p, c, 53.5, 7.5, QPen(QColor("#1d2530"), 2.6, Qt::SolidLine, Qt::FlatCap), 12);
  drawNumerals(p, c, 39.5, arabicNumerals(), pixelFont(kSerifFamily, 12, QFont::Bold), QColor("#1c2a44"));
  drawCentredText(p, QStringLiteral("朗 屿"), QPointF(64.5, 45), pixelFont(kSansFamily, 7), QColor("#8a94a0"));
  p.setBrush(QColor("#1d2530"));
  p.drawEllipse(c, 2.2, 2.2);
  return art;
}

// A deep blue chapter ring with faint stars and Roman quarters in a gold
// bezel, around an ivory centre.
QImage midnight() {
  QImage art = newArt(kSize, kSize);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;

  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#4a3510"));
  p.drawEllipse(c, 64.4, 64.4);
  // Starting at 60 degrees, the brightest gold sits towards one o'clock. The first and last
  // colours match here too, which hides the seam.
  QConicalGradient gold(c, 60);
  gold.setColorAt(0.0, QColor("#fff3c4"));
  gold.setColorAt(0.2, QColor("#c8952c"));
  gold.setColorAt(0.45, QColor("#fbe18e"));
  gold.setColorAt(0.7, QColor("#a26f19"));
  gold.setColorAt(0.9, QColor("#f3d27a"));
  gold.setColorAt(1.0, QColor("#fff3c4"));
  fillRing(p, c, 63.4, 57.5, gold);
  fillRing(p, c, 57.5, 56.3, QColor("#2e2106"));

  QRadialGradient sky(QPointF(64.5, 48), 66);
  sky.setColorAt(0.0, QColor("#31479a"));
  sky.setColorAt(0.6, QColor("#1a2660"));
  sky.setColorAt(1.0, QColor("#0b1233"));
  p.setBrush(sky);
  p.drawEllipse(c, 56.3, 56.3);

  // Stars at fixed pseudo-random places on the blue chapter ring.
  std::uint32_t seed = 20240601u;
  // A linear congruential step on an unsigned 32-bit value, where overflow wraps by definition.
  // The lowest 8 bits are dropped because they repeat after short periods, and the next 16 are
  // scaled to 0 to 1, both ends included. The constant seed gives the same sequence on each call.
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) & 0xffff) / 65535.0;
  };
  for (int i = 0; i < 40; ++i) {
    // The radius lies between 41 and 55 and a star is at most 1 pixel in radius, so stars keep
    // between 40 and 56, inside the blue ring that stays visible from 39.8 to 56.3.
    const QPointF at = onDial(c, 41 + 14 * next(), 360 * next());
    const double size = 0.4 + 0.6 * next();
    p.setBrush(QColor(220, 228, 255, int(70 + 120 * next())));
    p.drawEllipse(at, size, size);
  }
  // A light centre keeps the hands readable in any colour.
  fillRing(p, c, 39.8, 38.6, QColor("#e0b654"));
  QRadialGradient ivory(QPointF(60, 58), 44);
  ivory.setColorAt(0, QColor("#fffdf6"));
  ivory.setColorAt(1, QColor("#eee3c6"));
  p.setBrush(ivory);
  p.drawEllipse(c, 38.6, 38.6);
  p.setPen(QPen(QColor(214, 178, 96, 90), 0.8));
  // 48 rays at 7.5 degrees make the full 360. They start 6 pixels out, clear of the centre pin,
  // and end at 36, short of the ivory edge at 38.6.
  for (int i = 0; i < 48; ++i) p.drawLine(onDial(c, 6, i * 7.5), onDial(c, 36, i * 7.5));
  p.setPen(Qt::NoPen);

  const QColor goldInk("#f0cc6e");
  for (int i = 0; i < 60; ++i) {
    // Multiples of five are the hour places, which the diamonds and numerals take, so 48 dots
    // remain.
    if (i % 5 == 0) continue;
    p.setBrush(goldInk);
    p.drawEllipse(onDial(c, 54, i * 6.0), 0.85, 0.85);
  }
  for (int h = 0; h < 12; ++h) {
    if (h % 3 == 0) continue;
    const QPointF at = onDial(c, 48, h * 30.0);
    QPainterPath diamond;
    // The hour point now serves as the centre for onDial. Going along the hour's own angle leads
    // outwards, a negative radius leads back towards the dial centre, and 90 degrees either way
    // leads sideways. At one o'clock the tips lie at radii 51.2 and 44.8, so each diamond points
    // away from the centre.
    const QPointF out = onDial(at, 3.2, h * 30.0);
    const QPointF in = onDial(at, -3.2, h * 30.0);
    const QPointF left = onDial(at, 1.8, h * 30.0 - 90);
    const QPointF right = onDial(at, 1.8, h * 30.0 + 90);
    // The corners must be joined in the order they lie round the shape; swapping two neighbours
    // would make the outline cross itself.
    diamond.moveTo(out);
    diamond.lineTo(right);
    diamond.lineTo(in);
    diamond.lineTo(left);
    diamond.closeSubpath();
    p.drawPath(diamond);
  }
  QLinearGradient inkGold(0, 0, 0, kSize);
  inkGold.setColorAt(0, QColor("#fff0b0"));
  inkGold.setColorAt(1, QColor("#d9a640"));
  // The empty strings hold the places of the other hours: III has to stay at index 3 to land at 3
  // * 30 = 90 degrees.
  drawNumerals(p, c, 47.5, {"XII", "", "", "III", "", "", "VI", "", "", "IX", "", ""},
               pixelFont(kSerifFamily, 12, QFont::Bold), inkGold);
  p.setBrush(QColor("#1a2660"));
  p.drawEllipse(c, 2.2, 2.2);
  return art;
}

// Red lacquer ring with gold lines around a rice-paper dial, numerals in
// brush script at the quarters and a small seal.
QImage lacquerRed() {
  QImage art = newArt(kSize, kSize);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;
  const QColor red("#a3121a");
  const QColor gold("#e9c46a");

  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#4d070b"));
  p.drawEllipse(c, 64.4, 64.4);
  QRadialGradient lacquer(QPointF(52, 44), 80);
  lacquer.setColorAt(0.0, QColor("#e23a35"));
  lacquer.setColorAt(0.7, QColor("#b3161e"));
  lacquer.setColorAt(1.0, QColor("#7a0c12"));
  fillRing(p, c, 63.4, 55.5, lacquer);
  // Both gold lines are painted over the lacquer, so they have to follow it. The inner one ends at
  // 55.5, where the paper dial begins.
  fillRing(p, c, 62.2, 61.4, gold);
  fillRing(p, c, 56.6, 55.5, gold);
  for (int h = 0; h < 12; ++h) {
    p.setBrush(gold);
    // The extra 15 degrees puts each stud midway between two hours, the first at 15 and the last
    // at 345. Radius 59.1 is about the middle of the band between the gold lines, 56.6 to 61.4.
    p.drawEllipse(onDial(c, 59.1, h * 30.0 + 15.0), 1.1, 1.1);
  }

  QRadialGradient paper(QPointF(60, 54), 62);
  paper.setColorAt(0.0, QColor("#fbf5e6"));
  paper.setColorAt(1.0, QColor("#ecdcb8"));
  p.setBrush(paper);
  p.drawEllipse(c, 55.5, 55.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor("#d8c096"), 0.8));
  p.drawEllipse(c, 48.5, 48.5);

  drawTicks(p, c, 54, 3, QPen(QColor("#b0403c"), 0.8), 60, 5);
  p.setPen(Qt::NoPen);
  for (int h = 0; h < 12; ++h) {
    if (h % 3 == 0) continue;
    p.setBrush(red);
    const QPointF at = onDial(c, 50.5, h * 30.0);
    // Translation and rotation add up in the painter, so without save and restore each square
    // would be placed relative to the one before.
    p.save();
    p.translate(at);
    // The rectangle is centred on the origin and therefore turns about its own middle. The extra
    // 45 degrees stands it on a corner, with a diagonal along the line to the dial centre.
    p.rotate(h * 30.0 + 45);
    p.drawRect(QRectF(-2, -2, 4, 4));
    p.restore();
  }
  const QFont kai = pixelFont(kKaiFamily, 15, QFont::Bold);
  // Two characters are wider than one and their outer corners reach nearer to the ring, so this
  // numeral sits one pixel further in than the other three.
  drawCentredText(p, QStringLiteral("十二"), onDial(c, 42, 0), kai, red);
  drawCentredText(p, QStringLiteral("三"), onDial(c, 43, 90), kai, red);
  drawCentredText(p, QStringLiteral("六"), onDial(c, 43, 180), kai, red);
  drawCentredText(p, QStringLiteral("九"), onDial(c, 43, 270), kai, red);

  // Seal below the centre.
  p.setBrush(QColor("#c0262c"));
  // The square's middle is (58.5 + 6, 80.5 + 6) = (64.5, 86.5), the point on which the character
  // below is centred; move the two together.
  p.drawRoundedRect(QRectF(58.5, 80.5, 12, 12), 1.5, 1.5);
  drawCentredText(p, QStringLiteral("时"), QPointF(64.5, 86.5), pixelFont(kKaiFamily, 10), QColor("#fbf5e6"));
  p.setBrush(red);
  p.drawEllipse(c, 2.2, 2.2);
  return art;
}

// A black chapter ring with white bars and one orange mark at twelve, around
// a pale grey centre.
QImage minimalBlack() {
  QImage art = newArt(kSize, kSize);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;

  p.setPen(Qt::NoPen);
  QLinearGradient bezel(0, 0, 0, kSize);
  bezel.setColorAt(0, QColor("#70767e"));
  bezel.setColorAt(0.5, QColor("#2f3338"));
  bezel.setColorAt(1, QColor("#15171a"));
  p.setBrush(bezel);
  p.drawEllipse(c, 64.4, 64.4);
  // This gradient runs upwards, against the bezel's: the lip is light at the bottom and dark at
  // the top, which makes the face look sunk into the case.
  QLinearGradient lip(0, kSize, 0, 0);
  lip.setColorAt(0, QColor("#4d535a"));
  lip.setColorAt(1, QColor("#0c0d0f"));
  p.setBrush(lip);
  p.drawEllipse(c, 60.5, 60.5);
  QRadialGradient face(c, 59);
  face.setColorAt(0, QColor("#24282d"));
  face.setColorAt(1, QColor("#0f1113"));
  p.setBrush(face);
  p.drawEllipse(c, 59, 59);
  QRadialGradient centre(QPointF(58, 56), 50);
  centre.setColorAt(0, QColor("#fbfbfc"));
  centre.setColorAt(1, QColor("#dcdfe3"));
  p.setBrush(centre);
  // Covers the middle of the dark face, leaving the black chapter ring between radii 42 and 59.
  p.drawEllipse(c, 42, 42);

  drawTicks(p, c, 57, 4, QPen(QColor(255, 255, 255, 160), 1.0), 60, 5);
  drawTicks(p, c, 57, 11, QPen(QColor("#f2f2f2"), 3.0, Qt::SolidLine, Qt::FlatCap), 12, 12);
  drawTicks(p, c, 40, 3, QPen(QColor("#9097a0"), 1.0), 12);
  QPen accent(QColor("#ff8a1f"), 2.6, Qt::SolidLine, Qt::FlatCap);
  p.setPen(accent);
  // The two bars stand 2.2 pixels either side of 64.5, which leaves a gap of 1.8 between strokes
  // 2.6 wide. Their outer end at y 7.5 is 57 pixels above the centre, level with the hour bars.
  p.drawLine(QPointF(62.3, 7.5), QPointF(62.3, 19.5));
  p.drawLine(QPointF(66.7, 7.5), QPointF(66.7, 19.5));
  p.setPen(Qt::NoPen);
  drawCentredText(p, QStringLiteral("LANGYU"), QPointF(64.5, 88), pixelFont(kSansFamily, 7, QFont::Bold),
                  QColor("#8b9097"));
  p.setBrush(QColor("#ff8a1f"));
  p.drawEllipse(c, 2.0, 2.0);
  return art;
}

// A rounded square of brushed aluminium with four screws around a white dial.
QImage brushedSquare() {
  QImage art = newArt(kSize, kSize);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;

  QLinearGradient metal(0, 0, kSize, kSize);
  metal.setColorAt(0, QColor("#f1f3f5"));
  metal.setColorAt(0.5, QColor("#c3cad1"));
  metal.setColorAt(1, QColor("#9aa3ad"));
  p.setPen(QPen(QColor("#4f5963"), 1.4));
  p.setBrush(metal);
  // The inset of 0.7 is half the pen width, so the whole outline falls inside the picture instead
  // of being cut in half at its edges.
  p.drawRoundedRect(QRectF(0.7, 0.7, kSize - 1.4, kSize - 1.4), 26, 26);
  // Fine brushing lines.
  p.setClipRect(QRectF(2, 2, kSize - 4, kSize - 4));
  for (int i = 0; i < kSize; i += 2) {
    // Since i is even, the test holds for multiples of ten: rows 0, 10, 20 and so on get the
    // stronger alpha of 40, one line in five. This breaks up the even pattern.
    p.setPen(QPen(QColor(255, 255, 255, (i * 37) % 5 == 0 ? 40 : 18), 0.6));
    p.drawLine(QPointF(2, i + 0.5), QPointF(kSize - 2, i + 0.5));
  }
  p.setClipping(false);
  // The screws lie 47.5 pixels from the middle in both directions, about 67 along the diagonal, so
  // with their radius of 4 they clear the dial disc of 55.5.
  for (const QPointF screw : {QPointF(17, 17), QPointF(112, 17), QPointF(17, 112), QPointF(112, 112)}) {
    QRadialGradient head(screw - QPointF(1, 1), 5);
    head.setColorAt(0, QColor("#ffffff"));
    head.setColorAt(1, QColor("#8a939d"));
    p.setPen(QPen(QColor("#5b646e"), 0.8));
    p.setBrush(head);
    p.drawEllipse(screw, 4, 4);
    // The slot reaches about 3 pixels either way from the middle, within the head's radius of 4.
    p.drawLine(screw + QPointF(-2.6, 1.5), screw + QPointF(2.6, -1.5));
  }

  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#7d8792"));
  // Shows as a rim 1.5 pixels wide once the face of radius 54 covers its middle.
  p.drawEllipse(c, 55.5, 55.5);
  QRadialGradient face(QPointF(58, 52), 66);
  face.setColorAt(0, QColor("#ffffff"));
  face.setColorAt(1, QColor("#e6eaee"));
  p.setBrush(face);
  p.drawEllipse(c, 54, 54);

  const QColor ink("#24303c");
  drawTicks(p, c, 52, 2.5, QPen(ink, 0.8), 60, 5);
  drawTicks(p, c, 52, 6, QPen(ink, 2.2, Qt::SolidLine, Qt::FlatCap), 12, 3);
  drawNumerals(p, c, 42.5, {"12", "", "", "3", "", "", "6", "", "", "9", "", ""},
               pixelFont(kSansFamily, 16, QFont::Bold), ink);
  p.setBrush(QColor("#1f6fd1"));
  p.drawEllipse(c, 2.2, 2.2);
  return art;
}

}  // namespace

// The encoder follows from the method called, not from the file name: the .skn file holds GIF
// data. Each picture passes through cutOutOnKey before it is encoded. The first name comes from
// the shared settings constants, so a rename there also moves this file, which is written as a
// bitmap whatever its extension. An exception from a write ends the run here and leaves the later
// skins unwritten.
void writeAnalogSkins(OutputFolder& out) {
  const std::string folder(kAnalogSkinFolder);
  out.writeBmp(folder + std::string(kFirstAnalogSkin), cutOutOnKey(porcelain()));
  out.writeGif(folder + "午夜蓝.gif", cutOutOnKey(midnight()));
  out.writeGif(folder + "中国红.skn", cutOutOnKey(lacquerRed()));
  out.writeBmp(folder + "极简黑.bmp", cutOutOnKey(minimalBlack()));
  out.writeGif(folder + "方圆.gif", cutOutOnKey(brushedSquare()));
}

}  // namespace langyu::assets::clock
