// Skins of the cartoon analog face (Skins/Skin2): animals and plants around a
// dial centred on pixel (64, 64). The face's hands are 45, 35 and 25 pixels
// long; the features drawn inside that circle stay small and light so that
// the hands read clearly over them.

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

// The width is common to the five skins, while the cat and the sunflower are taller. The extra
// height is added at the bottom, so the dial centre stays in the same place. mirrored() relies on
// this width as well.
constexpr int kWidth = 129;

// Blank entries keep the list at twelve, so that "3" stays at index 3 and lands at 90 degrees.
QStringList quarterNumerals() { return {"12", "", "", "3", "", "", "6", "", "", "9", "", ""}; }

// Quarter numerals and a dot at every other hour.
void drawCartoonDial(QPainter& p, double numeralRadius, double dotRadius, const QColor& ink, const QColor& dot,
                     int numeralPixels = 14) {
  drawNumerals(p, kDialCentre, numeralRadius, quarterNumerals(), pixelFont(kSansFamily, numeralPixels, QFont::Bold),
               ink);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(dot);
  for (int h = 0; h < 12; ++h) {
    // Skipping the multiples of three leaves eight dots, the first at 30 degrees. The radius
    // passed in is that of the dot's middle; the dot reaches 2.1 pixels further.
    if (h % 3 != 0) p.drawEllipse(onDial(kDialCentre, dotRadius, h * 30.0), 2.1, 2.1);
  }
  p.restore();
}

// Saves and restores the painter, as the other small helpers do, so callers can draw a feature
// without losing their own pen and brush.
void drawRoundEye(QPainter& p, QPointF at, double rx, double ry) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#2b1a10"));
  p.drawEllipse(at, rx, ry);
  p.setBrush(Qt::white);
  // Both radii of the glint come from rx, which keeps it round in an oval eye. For an eye of 4.2
  // by 5.4 it is about 1.6 in radius and sits about 1.5 left of and 2.2 above the middle.
  p.drawEllipse(at + QPointF(-rx * 0.35, -ry * 0.4), rx * 0.38, rx * 0.38);
  p.restore();
}

void drawBlush(QPainter& p, QPointF at, double rx, double ry) {
  p.save();
  p.setPen(Qt::NoPen);
  // An alpha of 120 out of 255 lets the face colour show through, so the blush has to be drawn
  // after the dial disc.
  p.setBrush(QColor(255, 120, 140, 120));
  p.drawEllipse(at, rx, ry);
  p.restore();
}

// A happy closed eye: an arc bulging upwards.
void drawHappyEye(QPainter& p, QPointF at, double halfWidth, const QColor& ink) {
  QPainterPath arc;
  arc.moveTo(at + QPointF(-halfWidth, halfWidth * 0.35));
  // A quadratic curve passes halfway between its control point and the chord, not through the
  // control point. With a half width of 5 the ends lie 1.75 below the given point and the control
  // point 4.5 above it, so the arc peaks about 1.4 above.
  arc.quadTo(at + QPointF(0, -halfWidth * 0.9), at + QPointF(halfWidth, halfWidth * 0.35));
  p.save();
  p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  p.restore();
}

QPainterPath mirrored(const QPainterPath& path) {
  // Maps x to 129 - x and leaves y alone, so 10 becomes 119 and the middle at 64.5 stays put. It
  // fits just those pictures that are kWidth wide.
  QTransform flip(-1, 0, 0, 1, kWidth, 0);
  return flip.map(path);
}

// An orange tabby with a bell on its collar.
QImage cat() {
  // The extra seven rows make room for the bell, whose outline ends at about 134.6.
  QImage art = newArt(kWidth, 136);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;
  const QColor outline("#6b3a12");

  // The ears are painted before the head, which then covers their lower ends so that they seem to
  // grow out of the fur. Only the left ear is described; the right one is its mirror image.
  QPainterPath ear;
  ear.moveTo(10, 52);
  ear.quadTo(10, 14, 18, 4);
  ear.quadTo(24, 2, 56, 14);
  ear.closeSubpath();
  QPainterPath innerEar;
  innerEar.moveTo(18, 42);
  innerEar.quadTo(18, 20, 22, 13);
  innerEar.quadTo(30, 12, 46, 19);
  innerEar.closeSubpath();
  p.setPen(QPen(outline, 1.6));
  p.setBrush(QColor("#f39a36"));
  p.drawPath(ear);
  p.drawPath(mirrored(ear));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#ffb9b0"));
  p.drawPath(innerEar);
  p.drawPath(mirrored(innerEar));

  QRadialGradient fur(QPointF(56, 48), 72);
  fur.setColorAt(0, QColor("#ffc06e"));
  fur.setColorAt(1, QColor("#ee8420"));
  p.setPen(QPen(outline, 1.6));
  p.setBrush(fur);
  p.drawEllipse(c, 56, 55);

  // Tabby stripes on the forehead and the cheeks.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#cf6510"));
  // Each stripe is a triangle pointing down to y 19.5, one pixel above the top of the dial disc at
  // 20.5.
  for (const double dx : {-9.0, 0.0, 9.0}) {
    QPainterPath stripe;
    stripe.moveTo(64.5 + dx - 3, 10.5);
    stripe.lineTo(64.5 + dx + 3, 10.5);
    stripe.lineTo(64.5 + dx, 19.5);
    stripe.closeSubpath();
    p.drawPath(stripe);
  }

  // Collar and bell.
  p.setPen(QPen(QColor("#d81e36"), 5.5, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so negative
  // values go clockwise. The arc runs from -58 to -122 degrees, centred on six o'clock. At radius
  // 52 with a pen of 5.5 it fills 49.25 to 54.75, between the dial disc and the edge of the head.
  p.drawArc(QRectF(c.x() - 52, c.y() - 52, 104, 104), -58 * 16, -64 * 16);
  QRadialGradient brass(QPointF(61, 121), 10);
  brass.setColorAt(0, QColor("#fff4b0"));
  brass.setColorAt(1, QColor("#e0a419"));
  p.setPen(QPen(QColor("#8a5a06"), 1.2));
  p.setBrush(brass);
  p.drawEllipse(QPointF(64.5, 125), 9, 9);
  p.drawLine(QPointF(56.5, 124), QPointF(72.5, 124));
  p.setBrush(QColor("#5a3a04"));
  p.drawEllipse(QPointF(64.5, 129), 1.8, 1.8);

  p.setPen(QPen(QColor("#e6a062"), 1.2));
  p.setBrush(QColor("#fff6e6"));
  p.drawEllipse(c, 44, 44);

  // Whiskers on the fur beside the dial.
  p.setPen(QPen(outline, 1.1, Qt::SolidLine, Qt::RoundCap));
  for (const double dy : {-4.0, 1.0, 6.0}) {
    // The outer end spreads more than the inner one, so the whiskers fan out: for dy -4 the line
    // rises from 65.6 to 62.8, for dy 6 it falls from 71.6 to 75.8.
    p.drawLine(QPointF(19, 68 + dy * 0.6), QPointF(11, 68 + dy * 1.3));
    p.drawLine(QPointF(kWidth - 19, 68 + dy * 0.6), QPointF(kWidth - 11, 68 + dy * 1.3));
  }

  // The x values of a left and right pair add up to 129, here 46 + 83, which keeps the face
  // symmetrical about 64.5. The same holds for the blushes and for the other animals' eyes.
  drawRoundEye(p, QPointF(46, 52), 4.2, 5.4);
  drawRoundEye(p, QPointF(83, 52), 4.2, 5.4);
  drawBlush(p, QPointF(35, 71), 6, 3.5);
  drawBlush(p, QPointF(94, 71), 6, 3.5);
  QPainterPath nose;
  nose.moveTo(61, 74);
  nose.lineTo(68, 74);
  nose.lineTo(64.5, 78);
  nose.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#ff7f8f"));
  p.drawPath(nose);
  QPainterPath mouth;
  mouth.moveTo(58.5, 80);
  mouth.quadTo(61.5, 84, 64.5, 79.5);
  mouth.quadTo(67.5, 84, 70.5, 80);
  p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);

  // Drawn last so that numerals and dots lie on top of the face. The dots reach 38 + 2.1 = 40.1,
  // inside the disc of 44.
  drawCartoonDial(p, 35.5, 38, QColor("#9a5418"), QColor("#f5a04a"));
  return art;
}

// A brown bear with round ears.
QImage bear() {
  QImage art = newArt(kWidth, kWidth);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;
  const QColor outline("#4a2c10");

  p.setPen(QPen(outline, 1.6));
  p.setBrush(QColor("#93602f"));
  // The head is painted later and hides the inner part of both ears, so the order of these steps
  // gives the overlap.
  for (const QPointF ear : {QPointF(20, 21), QPointF(109, 21)}) p.drawEllipse(ear, 17, 17);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#edc193"));
  for (const QPointF ear : {QPointF(21, 22), QPointF(108, 22)}) p.drawEllipse(ear, 9, 9);

  QRadialGradient fur(QPointF(56, 46), 74);
  fur.setColorAt(0, QColor("#b47a42"));
  fur.setColorAt(1, QColor("#7b4b1f"));
  p.setPen(QPen(outline, 1.6));
  p.setBrush(fur);
  p.drawEllipse(c, 57, 57);

  p.setPen(QPen(QColor("#c99a66"), 1.2));
  p.setBrush(QColor("#f8e8cc"));
  p.drawEllipse(c, 45, 45);

  drawRoundEye(p, QPointF(47, 51), 3.6, 4.2);
  drawRoundEye(p, QPointF(82, 51), 3.6, 4.2);
  drawBlush(p, QPointF(37, 68), 6, 3.5);
  drawBlush(p, QPointF(92, 68), 6, 3.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#4a2c10"));
  p.drawEllipse(QPointF(64.5, 76), 5, 3.4);
  QPainterPath mouth;
  mouth.moveTo(64.5, 79);
  mouth.lineTo(64.5, 82);
  // A second moveTo starts a new piece of the path. Without it a line would join the short stem
  // under the nose to the left end of the mouth.
  mouth.moveTo(59, 82);
  mouth.quadTo(61.75, 85, 64.5, 82);
  mouth.quadTo(67.25, 85, 70, 82);
  p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);

  drawCartoonDial(p, 37, 40, QColor("#6b4020"), QColor("#c28a52"));
  return art;
}

// A sunflower on its stem, with a ladybird on a leaf.
QImage sunflower() {
  // The flower head fills the top 129 rows like the other skins, and the rest holds stem and
  // leaves. These are painted first so that the petals cover the top of the stem, which starts at
  // y 112.
  QImage art = newArt(kWidth, 172);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;

  const QColor leafInk("#2f6b1e");
  p.setPen(QPen(leafInk, 1.2));
  p.setBrush(QColor("#5aa832"));
  p.drawRoundedRect(QRectF(60.5, 112, 8, 59), 3, 3);
  QPainterPath leaf;
  leaf.moveTo(61, 150);
  leaf.quadTo(44, 126, 18, 132);
  leaf.quadTo(34, 154, 61, 150);
  p.drawPath(leaf);
  QPainterPath rightLeaf;
  rightLeaf.moveTo(68, 152);
  rightLeaf.quadTo(88, 130, 112, 136);
  rightLeaf.quadTo(96, 160, 68, 152);
  p.drawPath(rightLeaf);
  p.setPen(QPen(leafInk, 0.9));
  p.drawLine(QPointF(58, 147), QPointF(25, 133));
  p.drawLine(QPointF(71, 150), QPointF(106, 137));

  // Ladybird on the left leaf.
  const QPointF bug(36, 137);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#1c1c1c"));
  // The head goes down before the red body, which overlaps it and leaves just the front showing.
  p.drawEllipse(bug + QPointF(-5, -2), 2.6, 2.6);
  p.setBrush(QColor("#e02424"));
  p.drawEllipse(bug, 5, 4.2);
  p.setPen(QPen(QColor("#1c1c1c"), 0.8));
  p.drawLine(bug + QPointF(-3.5, 0), bug + QPointF(5, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#1c1c1c"));
  for (const QPointF spot : {QPointF(-1, -2), QPointF(2.5, -1.8), QPointF(0, 2), QPointF(3, 2)}) {
    p.drawEllipse(bug + spot, 0.9, 0.9);
  }

  // Draws one ring of 16 petals, 22.5 degrees apart. Each petal is described pointing straight up
  // from an origin at the dial centre and then rotated. Its shading is set in the same turned
  // coordinates, so the dark end stays at the base in each direction. The tip at 63.5 keeps within
  // the half width of 64.5.
  auto petals = [&](double offset, const QColor& light, const QColor& dark) {
    for (int i = 0; i < 16; ++i) {
      const double deg = offset + i * 22.5;
      p.save();
      p.translate(c);
      p.rotate(deg);
      QPainterPath petal;
      petal.moveTo(0, -40);
      petal.cubicTo(9, -46, 7, -58, 0, -63.5);
      petal.cubicTo(-7, -58, -9, -46, 0, -40);
      QLinearGradient shade(0, -40, 0, -64);
      shade.setColorAt(0, dark);
      shade.setColorAt(1, light);
      p.setPen(QPen(QColor("#c96f00"), 0.9));
      p.setBrush(shade);
      p.drawPath(petal);
      p.restore();
    }
  };
  // The back ring is turned by half a step, 11.25 degrees, so its darker petals show in the gaps
  // of the front ring. It must be drawn first.
  petals(11.25, QColor("#ffc21a"), QColor("#f08c00"));
  petals(0, QColor("#ffe45c"), QColor("#ffb300"));

  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#6b3d14"));
  p.drawEllipse(c, 46, 46);
  p.setBrush(QColor("#9a5b22"));
  for (int ring = 0; ring < 2; ++ring) {
    // 36 seeds at 10 degrees fill a ring. The second ring lies 2.2 further in and is turned by 5
    // degrees, which sets its seeds between those of the first. Both rings have their middles
    // between the pale heart at 40.5 and the brown edge at 46.
    for (int i = 0; i < 36; ++i) p.drawEllipse(onDial(c, 43.4 - ring * 2.2, i * 10.0 + ring * 5.0), 0.9, 0.9);
  }
  QRadialGradient heart(QPointF(60, 56), 48);
  heart.setColorAt(0, QColor("#fffbe8"));
  heart.setColorAt(1, QColor("#fff0b8"));
  p.setBrush(heart);
  p.drawEllipse(c, 40.5, 40.5);

  drawHappyEye(p, QPointF(50, 56), 5, QColor("#7a4a1a"));
  drawHappyEye(p, QPointF(79, 56), 5, QColor("#7a4a1a"));
  drawBlush(p, QPointF(41, 67), 5, 3);
  drawBlush(p, QPointF(88, 67), 5, 3);
  p.setPen(QPen(QColor("#7a4a1a"), 1.6, Qt::SolidLine, Qt::RoundCap));
  // Runs clockwise from -20 to -160 degrees, the lower part of the ellipse, and so gives a smile
  // centred on x 64.5.
  p.drawArc(QRectF(57, 68, 15, 10), -20 * 16, -140 * 16);

  // The pale disc is smaller here, 40.5, so numerals and dots move inwards and the numerals are 13
  // pixels high instead of the default 14.
  drawCartoonDial(p, 32, 34.5, QColor("#7a4514"), QColor("#f0a020"), 13);
  return art;
}

// A smiling sun with twelve rays.
QImage sun() {
  QImage art = newArt(kWidth, kWidth);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;

  for (int i = 0; i < 16; ++i) {
    const double deg = i * 22.5;
    // Long and short rays alternate, which needs an even number of them; with 16 the pattern
    // closes without two equal neighbours.
    const double tip = i % 2 == 0 ? 63.5 : 57;
    QPainterPath ray;
    // The base spans 18 of the 22.5 degrees between rays, leaving a gap of 4.5. It starts at
    // radius 44, beneath the face disc of 47.5 painted later, so the base line is hidden.
    ray.moveTo(onDial(c, 44, deg - 9));
    ray.lineTo(onDial(c, tip, deg));
    ray.lineTo(onDial(c, 44, deg + 9));
    ray.closeSubpath();
    QRadialGradient glow(c, 64);
    // The first stop lies at 0.6 * 64 = 38.4, inside the base of the rays, so nearly the whole
    // change of colour falls on the visible part.
    glow.setColorAt(0.6, QColor("#ffb21c"));
    glow.setColorAt(1.0, QColor("#ff7a12"));
    // The round join matters at the tips: a mitred corner would run past the point, and the long
    // tips end just one pixel from the picture's edge.
    p.setPen(QPen(QColor("#e05a00"), 1.1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(glow);
    p.drawPath(ray);
  }
  QRadialGradient face(QPointF(58, 52), 56);
  face.setColorAt(0, QColor("#fff7b8"));
  face.setColorAt(0.75, QColor("#ffdd55"));
  face.setColorAt(1, QColor("#ffc22e"));
  p.setPen(QPen(QColor("#ee8500"), 1.6));
  p.setBrush(face);
  p.drawEllipse(c, 47.5, 47.5);

  const QColor ink("#9a3f00");
  drawHappyEye(p, QPointF(49, 55), 5.5, ink);
  drawHappyEye(p, QPointF(80, 55), 5.5, ink);
  drawBlush(p, QPointF(39, 68), 6, 3.5);
  drawBlush(p, QPointF(90, 68), 6, 3.5);
  QPainterPath smile;
  smile.moveTo(55, 76);
  smile.quadTo(64.5, 86, 74, 76);
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);

  drawCartoonDial(p, 38.5, 40.5, QColor("#d9480f"), QColor("#ff9a1c"));
  return art;
}

// A green frog with its eyes on top of its head.
QImage frog() {
  QImage art = newArt(kWidth, kWidth);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = kDialCentre;
  const QColor outline("#2c6620");
  QRadialGradient skin(QPointF(56, 46), 78);
  skin.setColorAt(0, QColor("#9ee06a"));
  skin.setColorAt(1, QColor("#4e9f35"));

  p.setPen(QPen(outline, 1.6));
  // The eye bulges and the head share one gradient fixed to the picture, so their colours match
  // where they meet. The head follows the bulges and covers their lower parts.
  p.setBrush(skin);
  for (const QPointF eye : {QPointF(33, 20), QPointF(96, 20)}) p.drawEllipse(eye, 18, 18);
  p.drawEllipse(QPointF(64.5, 68), 60, 54);
  p.setPen(Qt::NoPen);
  for (const QPointF eye : {QPointF(33, 20), QPointF(96, 20)}) {
    p.setBrush(Qt::white);
    p.drawEllipse(eye, 12, 12);
    // The whites come after the head, so the eyes sit on top of it. Both pupils shift the same
    // way, one right and two down, so that the eyes look in one direction instead of mirroring
    // each other.
    drawRoundEye(p, eye + QPointF(1, 2), 6, 6.5);
  }

  p.setPen(QPen(QColor("#7cbf58"), 1.2));
  p.setBrush(QColor("#f2fbe4"));
  // The disc slightly overlaps the whites: an eye's middle is about 54.5 from the dial centre, so
  // its white reaches in to 42.5.
  p.drawEllipse(c, 44, 44);

  drawBlush(p, QPointF(38, 72), 6, 3.5);
  drawBlush(p, QPointF(91, 72), 6, 3.5);
  QPainterPath smile;
  smile.moveTo(50, 79);
  smile.quadTo(64.5, 90, 79, 79);
  p.setPen(QPen(outline, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);
  // Two dots for nostrils.
  p.setPen(Qt::NoPen);
  p.setBrush(outline);
  p.drawEllipse(QPointF(60.5, 70), 1.1, 1.1);
  p.drawEllipse(QPointF(68.5, 70), 1.1, 1.1);

  drawCartoonDial(p, 35.5, 38, QColor("#2c6620"), QColor("#7cc04e"));
  return art;
}

}  // namespace

// As with the analog skins, the method called decides the format, so the .skn file is a GIF. The
// cat takes its name from the settings constants and is written as a bitmap, so a new name there
// should suit that format.
void writeCartoonSkins(OutputFolder& out) {
  const std::string folder(kCartoonSkinFolder);
  out.writeBmp(folder + std::string(kFirstCartoonSkin), cutOutOnKey(cat()));
  out.writeGif(folder + "小熊.gif", cutOutOnKey(bear()));
  out.writeBmp(folder + "向日葵.bmp", cutOutOnKey(sunflower()));
  out.writeGif(folder + "太阳公公.skn", cutOutOnKey(sun()));
  out.writeGif(folder + "小青蛙.gif", cutOutOnKey(frog()));
}

}  // namespace langyu::assets::clock
