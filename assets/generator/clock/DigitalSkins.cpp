// Skins of the cartoon digital face (Skins/Skin3). The face puts eight digit
// cells of 16 x 24 pixels in a row at x = 8 + 16 * (slot - 1), y = 120; every
// skin has a dark display panel there, with a margin of four pixels.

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

// The slots' area (x 8..136, y 120..144) and four pixels around it.
const QRectF kPanel(3.5, 115.5, 137, 33);

// Paints the frame one pixel outside kPanel and the glass one pixel inside it. Its coordinates are
// the same in every skin, because the face puts the digits at fixed positions, so the art has to
// be laid out around it: with the 1.4 pen the frame covers x 1.8 to 142.2 and y 113.8 to 150.2.
// The skins call it after the artwork beneath it, as later shapes in that area would cover it.
void drawSlotPanel(QPainter& p, const QColor& base, const QColor& frame) {
  p.save();
  p.setPen(QPen(frame, 1.4));
  p.setBrush(base);
  p.drawRoundedRect(kPanel.adjusted(-1, -1, 1, 1), 6, 6);
  QLinearGradient glass(0, kPanel.top(), 0, kPanel.bottom());
  glass.setColorAt(0, base.lighter(160));
  glass.setColorAt(0.5, base);
  glass.setColorAt(1, base.darker(140));
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawRoundedRect(kPanel.adjusted(1, 1, -1, -1), 4, 4);
  p.restore();
}

void drawEye(QPainter& p, QPointF at, double r) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#22252b"));
  p.drawEllipse(at, r, r * 1.2);
  p.setBrush(Qt::white);
  p.drawEllipse(at + QPointF(-r * 0.35, -r * 0.45), r * 0.4, r * 0.4);
  p.restore();
}

void drawBlush(QPainter& p, QPointF at) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 120, 140, 130));
  p.drawEllipse(at, 7, 4);
  p.restore();
}

// A rounded blue card with a little island under the sun.
QImage islandCard() {
  QImage art = newArt(144, 160);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient card(0, 0, 0, 160);
  card.setColorAt(0, QColor("#63c9f4"));
  card.setColorAt(0.55, QColor("#2479c8"));
  card.setColorAt(1, QColor("#173f8a"));
  p.setPen(QPen(QColor("#0f3468"), 1.6));
  p.setBrush(card);
  // Half the 1.6 pen falls outside the rectangle, so an inset of 0.8 puts the stroke's outer edge
  // right on the image's edge: 0.8 + 142.4 + 0.8 = 144.
  p.drawRoundedRect(QRectF(0.8, 0.8, 142.4, 158.4), 18, 18);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 50));
  // The window painted next covers most of this sheen; what stays visible is a 6-pixel rim along
  // the window's top and sides.
  p.drawRoundedRect(QRectF(4, 4, 136, 40), 15, 15);

  const QRectF window(10, 10, 124, 96);
  QPainterPath clip;
  clip.addRoundedRect(window, 10, 10);
  p.save();
  // Sky and sea are filled as plain rectangles, and the clip gives them the window's round
  // corners. The restore after the boat lifts it again, so the window's outline is stroked at full
  // width and the slot panel is not cut away.
  p.setClipPath(clip);
  QLinearGradient sky(0, 10, 0, 80);
  sky.setColorAt(0, QColor("#bde8ff"));
  sky.setColorAt(1, QColor("#f1fbff"));
  p.fillRect(window, sky);
  // Sun with short rays.
  p.setPen(QPen(QColor("#ffb300"), 1.6, Qt::SolidLine, Qt::RoundCap));
  const QPointF sunAt(110, 30);
  for (int i = 0; i < 12; ++i) p.drawLine(onDial(sunAt, 11.5, i * 30.0), onDial(sunAt, 15, i * 30.0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#ffd23a"));
  p.drawEllipse(sunAt, 9, 9);
  // Clouds.
  p.setBrush(Qt::white);
  for (const QPointF puff : {QPointF(30, 30), QPointF(38, 26), QPointF(46, 30), QPointF(70, 44), QPointF(77, 41),
                             QPointF(84, 44)}) {
    p.drawEllipse(puff, 6.5, 5.5);
  }
  // Sea and waves.
  QLinearGradient sea(0, 74, 0, 106);
  sea.setColorAt(0, QColor("#3aa6e6"));
  sea.setColorAt(1, QColor("#1a62b0"));
  p.fillRect(QRectF(10, 74, 124, 32), sea);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
  for (const QPointF w : {QPointF(88, 86), QPointF(110, 94), QPointF(24, 98), QPointF(66, 100)}) {
    QPainterPath wave;
    // Each point is the left end of a wave 12 wide made of two humps. A quadratic curve rises to
    // half the height of its control point, so 2.5 gives humps of 1.25.
    wave.moveTo(w);
    wave.quadTo(w + QPointF(3, -2.5), w + QPointF(6, 0));
    wave.quadTo(w + QPointF(9, -2.5), w + QPointF(12, 0));
    p.drawPath(wave);
  }
  // The islet with a palm.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#f3d38a"));
  p.drawEllipse(QPointF(50, 80), 27, 7);
  p.setBrush(QColor("#7dc353"));
  p.drawEllipse(QPointF(40, 77), 9, 3);
  p.setPen(QPen(QColor("#8a5a2b"), 3.2, Qt::SolidLine, Qt::RoundCap));
  // The trunk is an open curve; with a brush set, drawPath would close and fill it.
  p.setBrush(Qt::NoBrush);
  QPainterPath trunk;
  trunk.moveTo(54, 78);
  trunk.quadTo(52, 62, 60, 50);
  p.drawPath(trunk);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#2f9a3e"));
  for (const double deg : {-80.0, -35.0, 15.0, 60.0, 105.0}) {
    p.save();
    // Each frond is drawn along the x axis from the origin and turned about the trunk's upper end
    // at (60, 50). The save and restore around it keep the turns from adding up.
    p.translate(60, 50);
    p.rotate(deg);
    QPainterPath frond;
    frond.moveTo(0, 0);
    frond.quadTo(6, -6, 15, -1);
    frond.quadTo(7, -1, 0, 0);
    p.drawPath(frond);
    p.restore();
  }
  // A small sailing boat.
  p.setBrush(QColor("#d9462f"));
  QPainterPath hull;
  hull.moveTo(94, 80);
  hull.lineTo(112, 80);
  hull.lineTo(108, 84);
  hull.lineTo(97, 84);
  hull.closeSubpath();
  p.drawPath(hull);
  p.setBrush(Qt::white);
  QPainterPath sail;
  sail.moveTo(103, 79);
  sail.lineTo(103, 64);
  sail.lineTo(111, 78);
  sail.closeSubpath();
  p.drawPath(sail);
  p.restore();
  p.setPen(QPen(QColor("#0f3468"), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(window, 10, 10);

  drawCentredText(p, QStringLiteral("朗屿时钟"), QPointF(44, 24), pixelFont(kSansFamily, 12, QFont::Bold),
                  QColor("#1a4f94"));
  drawSlotPanel(p, QColor("#0c1a2c"), QColor("#0a2446"));
  return art;
}

// A retro television with test-card colour bars, two knobs and antennas.
QImage television() {
  QImage art = newArt(168, 172);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);

  p.setPen(QPen(QColor("#3b3b3b"), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(84, 24), QPointF(54, 4));
  p.drawLine(QPointF(84, 24), QPointF(118, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#e04040"));
  p.drawEllipse(QPointF(54, 4), 3.2, 3.2);
  // Centred half a pixel below the antenna's tip: at y = 3 a radius of 3.2 would cross the image's
  // top edge.
  p.drawEllipse(QPointF(118, 3.5), 3.2, 3.2);
  p.setBrush(QColor("#555555"));
  p.drawEllipse(QRectF(72, 17, 24, 12));

  QLinearGradient wood(0, 22, 0, 164);
  wood.setColorAt(0, QColor("#e39a55"));
  wood.setColorAt(1, QColor("#a4561f"));
  p.setPen(QPen(QColor("#5a2e0e"), 1.6));
  p.setBrush(wood);
  // Covers the lower part of the cap at the antennas' foot, so the order matters: antennas, cap,
  // cabinet.
  p.drawRoundedRect(QRectF(0.8, 24, 166.4, 140), 16, 16);
  // Feet.
  p.setBrush(QColor("#5a2e0e"));
  p.drawRoundedRect(QRectF(20, 160, 18, 11), 3, 3);
  p.drawRoundedRect(QRectF(130, 160, 18, 11), 3, 3);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#2b2b2e"));
  // The bezel spans x 1.5 to 143.5, so the slot panel's frame, 1.8 to 142.2, lies on it although
  // it is wider than the screen.
  p.drawRoundedRect(QRectF(0.5 + 1, 29, 142, 130), 12, 12);
  const QRectF screen(6, 34, 133, 119);
  QPainterPath clip;
  clip.addRoundedRect(screen, 9, 9);
  p.save();
  p.setClipPath(clip);
  p.fillRect(screen, QColor("#101014"));
  const QColor bars[] = {QColor("#c0c0c0"), QColor("#c0c000"), QColor("#00c0c0"), QColor("#00c000"),
                         QColor("#c000c0"), QColor("#c00000"), QColor("#0000c0")};
  const double barWidth = screen.width() / 7.0;
  // Each bar is 133 / 7 = 19 wide, and half a pixel is added to cover seams; the next bar paints
  // over the extra, and the clip cuts it off after the last one.
  for (int i = 0; i < 7; ++i) p.fillRect(QRectF(screen.left() + i * barWidth, 34, barWidth + 0.5, 52), bars[i]);
  const QColor under[] = {QColor("#0000c0"), QColor("#131313"), QColor("#c000c0"), QColor("#131313"),
                          QColor("#00c0c0"), QColor("#131313"), QColor("#c0c0c0")};
  for (int i = 0; i < 7; ++i) p.fillRect(QRectF(screen.left() + i * barWidth, 86, barWidth + 0.5, 8), under[i]);
  p.restore();
  drawCentredText(p, QStringLiteral("朗屿电视台 · 报时"), QPointF(72.5, 104.5), pixelFont(kSansFamily, 10, QFont::Bold),
                  QColor("#f2f2f2"));
  drawSlotPanel(p, QColor("#0b0d10"), QColor("#000000"));

  // Knobs and the speaker grille.
  for (const double y : {52.0, 80.0}) {
    QRadialGradient knob(QPointF(153, y - 2), 9);
    knob.setColorAt(0, QColor("#f5f5f5"));
    knob.setColorAt(1, QColor("#8d8d8d"));
    p.setPen(QPen(QColor("#3b3b3b"), 1.2));
    p.setBrush(knob);
    p.drawEllipse(QPointF(155, y), 7.5, 7.5);
    p.setPen(QPen(QColor("#3b3b3b"), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The test on y only tells the two knobs apart: the upper one, at 52, points to 40 degrees and
    // the lower one, at 80, to 300.
    p.drawLine(QPointF(155, y), onDial(QPointF(155, y), 5.5, y < 60 ? 40 : 300));
  }
  p.setPen(QPen(QColor("#6e3812"), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 7; ++i) p.drawLine(QPointF(148, 100 + i * 7), QPointF(162, 100 + i * 7));
  return art;
}

// A smiling white cloud, the sun peeking out behind it.
QImage cloud() {
  QImage art = newArt(148, 172);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);

  // A solid halo under the rays: it meets the cloud in one place only, so no
  // pocket of background is trapped between rays and cloud.
  const QPointF sunAt(124, 22);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#fff1b3"));
  p.drawEllipse(sunAt, 22, 22);
  p.setPen(QPen(QColor("#f08c00"), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) p.drawLine(onDial(sunAt, 16.5, i * 30.0), onDial(sunAt, 21.5, i * 30.0));
  QRadialGradient sunFill(sunAt, 15);
  sunFill.setColorAt(0, QColor("#fff3a0"));
  sunFill.setColorAt(1, QColor("#ffc21a"));
  p.setPen(QPen(QColor("#f08c00"), 1.2));
  p.setBrush(sunFill);
  p.drawEllipse(sunAt, 14, 14);

  QPainterPath shape;
  shape.addRoundedRect(QRectF(0.8, 58, 146.4, 112), 32, 32);
  for (const auto& [centre, radius] : {std::pair{QPointF(32, 66), 28.0}, std::pair{QPointF(74, 48), 40.0},
                                       std::pair{QPointF(115, 66), 30.0}}) {
    QPainterPath puff;
    puff.addEllipse(centre, radius, radius);
    // Joining the puffs to the body before drawing gives one outline; drawn one by one, their
    // strokes would run across the cloud.
    shape = shape.united(puff);
  }
  QLinearGradient white(0, 8, 0, 170);
  white.setColorAt(0, QColor("#ffffff"));
  white.setColorAt(1, QColor("#d7e9f8"));
  p.setPen(QPen(QColor("#7fa9d1"), 1.8));
  p.setBrush(white);
  // Painted over the sun: the halo and the right-hand puff have centres about 44.9 apart and radii
  // of 22 and 30, so the cloud hides part of the halo and the two stay joined.
  p.drawPath(shape);

  drawEye(p, QPointF(56, 74), 4.5);
  drawEye(p, QPointF(92, 74), 4.5);
  drawBlush(p, QPointF(44, 88));
  drawBlush(p, QPointF(104, 88));
  QPainterPath smile;
  smile.moveTo(66, 88);
  smile.quadTo(74, 96, 82, 88);
  p.setPen(QPen(QColor("#3a4a63"), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);

  drawSlotPanel(p, QColor("#17284a"), QColor("#5f8fc0"));
  return art;
}

// A red twin-bell alarm clock with a face on its dial.
QImage alarmClock() {
  QImage art = newArt(148, 176);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient chrome(0, 0, 0, 34);
  chrome.setColorAt(0, QColor("#ffffff"));
  chrome.setColorAt(1, QColor("#9aa3ad"));
  p.setPen(QPen(QColor("#4f5963"), 1.4));
  p.setBrush(chrome);
  for (const auto& [centre, tilt] : {std::pair{QPointF(28, 30), -35.0}, std::pair{QPointF(120, 30), 35.0}}) {
    p.save();
    p.translate(centre);
    p.rotate(tilt);
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // is the upper half of the ellipse. The body painted later hides the lower parts of the tilted
    // bells.
    p.drawChord(QRectF(-24, -22, 48, 44), 0, 180 * 16);
    p.restore();
  }
  p.setPen(QPen(QColor("#4f5963"), 3.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(74, 26), QPointF(74, 10));
  p.setPen(QPen(QColor("#4f5963"), 1.2));
  p.drawEllipse(QPointF(74, 8), 5, 5);

  // Legs.
  p.setPen(QPen(QColor("#3a3f45"), 1.2));
  p.setBrush(QColor("#5b636c"));
  QPainterPath leg;
  leg.moveTo(26, 156);
  leg.lineTo(16, 172);
  leg.lineTo(30, 172);
  leg.lineTo(38, 156);
  leg.closeSubpath();
  p.drawPath(leg);
  // Mirrors the leg: x becomes 148 - x, with 148 the image's width, so the foot's corner at 16
  // lands at 132. A new width needs a new number here.
  p.drawPath(QTransform(-1, 0, 0, 1, 148, 0).map(leg));

  QLinearGradient body(0, 22, 0, 164);
  body.setColorAt(0, QColor("#ff6a5e"));
  body.setColorAt(1, QColor("#c41c2c"));
  p.setPen(QPen(QColor("#6e0a12"), 1.6));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(0.8, 24, 146.4, 140), 34, 34);
  p.setPen(QPen(QColor("#b6bec7"), 2.2));
  p.setBrush(QColor("#fff8ec"));
  // The dial ends at y = 111, or 112.1 with its pen, just above the slot panel's frame at 113.8; a
  // taller dial would run under the panel.
  p.drawRoundedRect(QRectF(8, 31, 132, 80), 26, 26);

  drawEye(p, QPointF(54, 64), 5);
  drawEye(p, QPointF(94, 64), 5);
  drawBlush(p, QPointF(40, 80));
  drawBlush(p, QPointF(108, 80));
  QPainterPath smile;
  smile.moveTo(62, 80);
  smile.quadTo(74, 92, 86, 80);
  p.setPen(QPen(QColor("#8a1a22"), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);
  drawCentredText(p, QStringLiteral("早睡早起"), QPointF(74, 44), pixelFont(kKaiFamily, 12), QColor("#c41c2c"));

  // The panel sits on the red body, slightly off the left edge of the face;
  // a keyline around it keeps it tidy.
  drawSlotPanel(p, QColor("#1a1012"), QColor("#6e0a12"));
  return art;
}

// A graphite card with the brand and a label over the time.
QImage graphite() {
  QImage art = newArt(144, 156);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient card(0, 0, 0, 156);
  card.setColorAt(0, QColor("#474c54"));
  card.setColorAt(1, QColor("#1b1d21"));
  p.setPen(QPen(QColor("#0b0c0e"), 1.6));
  p.setBrush(card);
  p.drawRoundedRect(QRectF(0.8, 0.8, 142.4, 154.4), 12, 12);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(2.5, 2.5, 139, 151), 10, 10);

  // The text lines and the rule share the centre x = 72, half the card's width, and are placed
  // above the panel's frame, which begins at y = 113.8.
  drawCentredText(p, QStringLiteral("朗屿时钟"), QPointF(72, 34), pixelFont(kSansFamily, 18, QFont::Bold),
                  QColor("#f3f5f7"));
  drawCentredText(p, QStringLiteral("L A N G Y U   C L O C K"), QPointF(72, 54), pixelFont(kSansFamily, 7),
                  QColor("#9aa1aa"));
  p.setPen(QPen(QColor("#27c3e8"), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(46, 68), QPointF(98, 68));
  drawCentredText(p, QStringLiteral("北京时间"), QPointF(72, 102), pixelFont(kSansFamily, 11), QColor("#c7ccd3"));
  drawSlotPanel(p, QColor("#0a0c0e"), QColor("#000000"));
  return art;
}

}  // namespace

// Every skin takes the same path: paint the full picture, pass it through cutOutOnKey, then write
// it. The cut-out comes after all the blending, so it works on the finished edges.
void writeDigitalSkins(OutputFolder& out) {
  const std::string folder(kDigitalSkinFolder);
  out.writeBmp(folder + std::string(kFirstDigitalSkin), cutOutOnKey(islandCard()));
  out.writeGif(folder + "电视机.gif", cutOutOnKey(television()));
  out.writeBmp(folder + "白云.bmp", cutOutOnKey(cloud()));
  // Goes through writeGif although the name ends in .skn, so the extension does not tell the
  // format.
  out.writeGif(folder + "闹钟.skn", cutOutOnKey(alarmClock()));
  out.writeBmp(folder + "石墨.bmp", cutOutOnKey(graphite()));
}

}  // namespace langyu::assets::clock
