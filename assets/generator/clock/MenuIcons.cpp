// The image list of Clock's pop-up menu: 30 small pictures whose keys are menu
// texts, each drawn on a 32-unit square and written as an icon holding a 16
// and a 32 pixel image. Shapes are bold enough to read at 16 pixels.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "clock/HostArtwork.h"
#include "drawing/Paint.h"
#include "writers/PictureEncoders.h"

namespace langyu::assets::clock {
namespace {

using namespace drawing;
using Draw = std::function<void(QPainter&)>;

// The stops lie at top and bottom in the 32-unit drawing space, so callers pass roughly the y
// range of the shape they fill; outside that range Qt keeps the end colours. A box from y 4 to 23
// takes 4 and 23.
QLinearGradient vertical(double top, double bottom, const QColor& a, const QColor& b) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  return g;
}

QPen outline(const QColor& colour, double width = 1.2) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Leaves its pen and brush on the painter, so a caller that draws on sets its own first. Half of
// the 1.2 outline falls inside r, so the title bars laid on such boxes below start 0.6 in to leave
// it uncovered.
void roundBox(QPainter& p, const QRectF& r, double radius, const QBrush& fill, const QColor& edge) {
  p.setPen(outline(edge));
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
}

// A round clock face with hands at ten past ten.
void clockFace(QPainter& p, QPointF c, double r, const QBrush& rim, const QColor& hands, bool secondHand = true) {
  p.setPen(outline(QColor("#27313c"), 1.0));
  p.setBrush(rim);
  p.drawEllipse(c, r, r);
  QRadialGradient face(c - QPointF(r / 3, r / 3), r * 1.6);
  face.setColorAt(0, Qt::white);
  face.setColorAt(1, QColor("#dfe6ee"));
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  // The dial takes 0.78 of the radius and leaves the rest as rim: with r = 14 the ring is about
  // 3.1 wide.
  p.drawEllipse(c, r * 0.78, r * 0.78);
  p.setPen(QPen(hands, 2.4, Qt::SolidLine, Qt::RoundCap));
  // Degrees run clockwise from twelve: 300 points to ten, and the 60 of the longer hand to two,
  // which is ten minutes past.
  p.drawLine(c, onDial(c, r * 0.42, 300));
  p.setPen(QPen(hands, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, onDial(c, r * 0.62, 60));
  if (secondHand) {
    p.setPen(QPen(QColor("#e53935"), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, onDial(c, r * 0.66, 165));
  }
}

// A monitor with a screen filled by `screen`, stand below.
QRectF monitor(QPainter& p, const QBrush& screen) {
  roundBox(p, QRectF(3, 4, 26, 19), 2.5, vertical(4, 23, QColor("#5f6b7a"), QColor("#2e3640")), QColor("#1e242b"));
  // The screen lies 2.5 inside the case on all sides. It is returned so that callers can place
  // their picture by offsets from its edges.
  const QRectF inner(5.5, 6.5, 21, 14);
  p.setPen(Qt::NoPen);
  p.setBrush(screen);
  p.drawRect(inner);
  p.setBrush(QColor("#4a5562"));
  p.drawRect(QRectF(13, 23, 6, 4));
  p.drawRoundedRect(QRectF(8, 26.5, 16, 3), 1.5, 1.5);
  return inner;
}

void soundWaves(QPainter& p, QPointF from, const QColor& colour) {
  p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Both arcs start at -50 degrees and run 100 anticlockwise, so they bulge to the right around
  // the given centre. With the centre at x = 21 the outer one reaches 31, and half its 2.0 pen
  // takes it to 32, the edge of the square.
  p.drawArc(QRectF(from.x() - 5, from.y() - 5, 10, 10), -50 * 16, 100 * 16);
  p.drawArc(QRectF(from.x() - 10, from.y() - 10, 20, 20), -50 * 16, 100 * 16);
}

// Paints from back to front: shoulders, long hair if wanted, face, fringe. The long hair has to
// come before the face, or it would cover it. Nothing goes past x = 21, which leaves the right
// third free for sound waves.
void head(QPainter& p, const QColor& skin, const QColor& hair, const QColor& body, bool longHair) {
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawChord(QRectF(1, 19, 20, 20), 0, 180 * 16);
  if (longHair) {
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(3.5, 5, 15, 17), 7, 7);
  }
  p.setBrush(skin);
  p.drawEllipse(QPointF(11, 12), 6, 6.5);
  p.setBrush(hair);
  p.drawChord(QRectF(4.5, 5, 13, 11), 10 * 16, 160 * 16);
}

void bigLetter(QPainter& p, const QString& letter, const QColor& colour) {
  drawCentredText(p, letter, QPointF(16, 16), pixelFont(kSansFamily, 21, QFont::Black), colour);
}

void globe(QPainter& p, QPointF c, double r) {
  QRadialGradient sea(c - QPointF(r / 3, r / 3), r * 1.5);
  sea.setColorAt(0, QColor("#7cc4ff"));
  sea.setColorAt(1, QColor("#1f5fb8"));
  p.setPen(outline(QColor("#173f78"), 1.0));
  p.setBrush(sea);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
  // Without this the sea gradient would still be the brush, and the meridian ellipse would be
  // filled instead of just outlined.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r * 0.45, r);
  p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#53b34f"));
  // Offsets and sizes of the land are fractions of r, so it fits the globe of 11 as well as that
  // of 13.5; it is painted last, over the grid lines.
  p.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.3), r * 0.3, r * 0.22);
  p.drawEllipse(QPointF(c.x() + r * 0.3, c.y() + r * 0.35), r * 0.25, r * 0.3);
}

void triangle(QPainter& p, QPointF a, QPointF b, QPointF c, const QBrush& fill) {
  QPainterPath path;
  path.moveTo(a);
  path.lineTo(b);
  path.lineTo(c);
  path.closeSubpath();
  p.setPen(outline(QColor("#15406e"), 1.0));
  p.setBrush(fill);
  p.drawPath(path);
}

// Pairs each menu text with the function that draws its picture. The table is built on the first
// call and kept until the program ends, so the returned reference stays valid. A key becomes a
// file name unchanged, so even the two blanks within 秒  表 matter. A new entry here is enough to
// get one more icon written.
const std::vector<std::pair<const char*, Draw>>& iconArt() {
  static const std::vector<std::pair<const char*, Draw>> art{
      {"更换面板",
       [](QPainter& p) {
         QPainterPath palette;
         palette.addEllipse(QRectF(3, 5, 26, 22));
         QPainterPath thumb;
         thumb.addEllipse(QRectF(17, 17, 6, 5));
         p.setPen(outline(QColor("#8a5a2b")));
         p.setBrush(vertical(5, 27, QColor("#f6d8a8"), QColor("#d9a865")));
         // Subtracting the paths leaves a real hole: the background shows through it and the
         // outline follows its edge.
         p.drawPath(palette.subtracted(thumb));
         p.setPen(Qt::NoPen);
         const std::pair<QPointF, const char*> dots[] = {
             {{9, 12}, "#e53935"}, {{15, 9.5}, "#fbc02d"}, {{21.5, 11}, "#43a047"}, {{9, 19.5}, "#1e88e5"}};
         for (const auto& [at, colour] : dots) {
           p.setBrush(QColor(colour));
           p.drawEllipse(at, 2.8, 2.8);
         }
       }},
      {"锁定电脑",
       [](QPainter& p) {
         p.setPen(QPen(QColor("#7b8794"), 3.2, Qt::SolidLine, Qt::FlatCap));
         p.setBrush(Qt::NoBrush);
         p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
         // The arc is the upper half of an ellipse centred on (16, 11), so it ends at x 9 and 23,
         // where these straight legs begin. They run on to y = 15, under the body painted next,
         // whose top is at 14.
         p.drawLine(QPointF(9, 11), QPointF(9, 15));
         p.drawLine(QPointF(23, 11), QPointF(23, 15));
         roundBox(p, QRectF(5, 14, 22, 15), 2.5, vertical(14, 29, QColor("#ffd54f"), QColor("#e0a100")),
                  QColor("#9a6b00"));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#6d4c00"));
         p.drawEllipse(QPointF(16, 20), 2.3, 2.3);
         p.drawRect(QRectF(15, 20, 2, 5));
       }},
      {"弹出",
       [](QPainter& p) {
         triangle(p, {16, 4}, {28, 18}, {4, 18}, vertical(4, 18, QColor("#64b5f6"), QColor("#1565c0")));
         roundBox(p, QRectF(4, 22, 24, 5), 1.2, vertical(22, 27, QColor("#64b5f6"), QColor("#1565c0")),
                  QColor("#15406e"));
       }},
      {"关闭",
       [](QPainter& p) {
         roundBox(p, QRectF(4, 5, 24, 5), 1.2, vertical(5, 10, QColor("#64b5f6"), QColor("#1565c0")),
                  QColor("#15406e"));
         triangle(p, {4, 14}, {28, 14}, {16, 28}, vertical(14, 28, QColor("#64b5f6"), QColor("#1565c0")));
       }},
      {"抓图",
       [](QPainter& p) {
         roundBox(p, QRectF(2.5, 9, 27, 19), 3, vertical(9, 28, QColor("#6b7785"), QColor("#2f3842")), QColor("#1b2129"));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#3b4550"));
         p.drawRoundedRect(QRectF(10, 5, 12, 6), 1.5, 1.5);
         QRadialGradient lens(QPointF(14.5, 16.5), 8);
         lens.setColorAt(0, QColor("#b3e5fc"));
         lens.setColorAt(1, QColor("#0d47a1"));
         p.setPen(outline(QColor("#cfd8dc"), 1.6));
         p.setBrush(lens);
         p.drawEllipse(QPointF(16, 18.5), 6, 6);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#ffeb3b"));
         p.drawRect(QRectF(23, 11.5, 4, 2.5));
       }},
      {"秒  表",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#37474f"));
         p.drawRoundedRect(QRectF(13, 1.5, 6, 4), 1, 1);
         // Crown and stem come first so that the case, whose top is at y = 6, covers the stem's
         // lower end.
         p.drawRect(QRectF(15, 4, 2, 4));
         QRadialGradient rim(QPointF(12, 12), 20);
         rim.setColorAt(0, QColor("#81c784"));
         rim.setColorAt(1, QColor("#2e7d32"));
         p.setPen(outline(QColor("#1b5e20")));
         p.setBrush(rim);
         p.drawEllipse(QPointF(16, 18), 12, 12);
         p.setPen(Qt::NoPen);
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(16, 18), 9, 9);
         p.setBrush(QColor(46, 125, 50, 70));
         // drawPie counts anticlockwise from three o'clock, so it starts at 90, the top, and runs
         // -130, which is clockwise. The hand below is set to 130 on onDial's clockwise scale and
         // so lies on the sector's edge; the two numbers belong together.
         p.drawPie(QRectF(7, 9, 18, 18), 90 * 16, -130 * 16);
         p.setPen(QPen(QColor("#c62828"), 2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(16, 18), onDial(QPointF(16, 18), 8, 130));
       }},
      {"时钟设置",
       [](QPainter& p) {
         QPainterPath gear;
         const QPointF c(16, 16);
         for (int i = 0; i < 8; ++i) {
           QPainterPath tooth;
           // One tooth pointing up, from 7 to 15 units out from the origin. Its inner end lies
           // under the hub of radius 10.5, so 4.5 stick out.
           tooth.addRoundedRect(QRectF(-2.6, -15, 5.2, 8), 1, 1);
           QTransform t;
           t.translate(c.x(), c.y());
           // Qt applies the last step first: the tooth turns about the origin and is then moved to
           // the centre. With the two calls swapped, the gear's centre itself would swing about
           // the corner.
           t.rotate(i * 45);
           gear.addPath(t.map(tooth));
         }
         QPainterPath body;
         body.addEllipse(c, 10.5, 10.5);
         // addPath only collects the teeth; united merges them with the hub, so no tooth's base is
         // stroked across it.
         gear = gear.united(body);
         QPainterPath hole;
         hole.addEllipse(c, 4.5, 4.5);
         p.setPen(outline(QColor("#263645")));
         p.setBrush(vertical(1, 31, QColor("#90a4ae"), QColor("#455a64")));
         p.drawPath(gear.subtracted(hole));
       }},
      {"还原显示",
       [](QPainter& p) {
         roundBox(p, QRectF(10, 4, 19, 15), 1.5, Qt::white, QColor("#1e4f8c"));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#2f6fc1"));
         p.drawRect(QRectF(10.6, 4.6, 17.8, 4));
         // The front window comes second, with an opaque fill, so that it hides the corner of the
         // one behind.
         roundBox(p, QRectF(3, 12, 19, 15), 1.5, Qt::white, QColor("#1e4f8c"));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#2f6fc1"));
         p.drawRect(QRectF(3.6, 12.6, 17.8, 4));
       }},
      {"网络对时",
       [](QPainter& p) {
         globe(p, QPointF(13, 13), 11);
         // The clock overlaps the globe's lower right and so comes after it. At a radius of 8 it
         // leaves out the second hand.
         clockFace(p, QPointF(22, 22), 8, QColor("#fb8c00"), QColor("#263238"), false);
       }},
      {"靓仔报时",
       [](QPainter& p) {
         head(p, QColor("#ffd7b5"), QColor("#3e2723"), QColor("#1e88e5"), false);
         soundWaves(p, QPointF(21, 14), QColor("#1565c0"));
       }},
      {"靓女报时",
       [](QPainter& p) {
         head(p, QColor("#ffd7b5"), QColor("#5d4037"), QColor("#ec407a"), true);
         soundWaves(p, QPointF(21, 14), QColor("#d81b60"));
       }},
      {"万年历",
       [](QPainter& p) {
         roundBox(p, QRectF(3, 5, 26, 24), 2.5, Qt::white, QColor("#5f6b78"));
         p.setPen(Qt::NoPen);
         p.setBrush(vertical(5, 12, QColor("#ef5350"), QColor("#c62828")));
         p.drawRoundedRect(QRectF(3.6, 5.6, 24.8, 7), 2, 2);
         p.setBrush(QColor("#37474f"));
         p.drawRoundedRect(QRectF(8, 2, 2.6, 6), 1, 1);
         p.drawRoundedRect(QRectF(21.4, 2, 2.6, 6), 1, 1);
         for (int row = 0; row < 3; ++row) {
           for (int col = 0; col < 4; ++col) {
             // Twelve day boxes, one of them red: row 1, column 2 starts at x = 6.5 + 10.4 = 16.9
             // and y = 15 + 4.3 = 19.3. The last box ends at 25.5 and 26.4, inside the page.
             p.setBrush(row == 1 && col == 2 ? QColor("#e53935") : QColor("#90a4ae"));
             p.drawRect(QRectF(6.5 + col * 5.2, 15 + row * 4.3, 3.4, 2.8));
           }
         }
       }},
      {"最小化",
       [](QPainter& p) {
         roundBox(p, QRectF(3, 5, 26, 22), 2, Qt::white, QColor("#1e4f8c"));
         p.setPen(Qt::NoPen);
         p.setBrush(vertical(5, 11, QColor("#5c9ce6"), QColor("#2a65b8")));
         p.drawRect(QRectF(3.6, 5.6, 24.8, 5));
         p.setBrush(QColor("#1e4f8c"));
         p.drawRect(QRectF(9, 20, 14, 3));
       }},
      {"世界时间", [](QPainter& p) { globe(p, QPointF(16, 16), 13.5); }},
      {"小闹钟",
       [](QPainter& p) {
         p.setPen(outline(QColor("#7f1d1d")));
         p.setBrush(QColor("#e53935"));
         // Chords of 180 degrees starting at 30 and -30 turn the domes up and outwards, left and
         // right. The face drawn last covers their inner edges and the tops of the legs.
         p.drawChord(QRectF(2, 2, 11, 11), 30 * 16, 180 * 16);
         p.drawChord(QRectF(19, 2, 11, 11), -30 * 16, 180 * 16);
         p.setPen(QPen(QColor("#37474f"), 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(9, 26), QPointF(6, 30));
         p.drawLine(QPointF(23, 26), QPointF(26, 30));
         clockFace(p, QPointF(16, 17), 11.5, vertical(5, 29, QColor("#ef5350"), QColor("#b71c1c")), QColor("#263238"));
       }},
      {"歌词搜索",
       [](QPainter& p) {
         p.setPen(QPen(QColor("#6a1b9a"), 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(10, 5), QPointF(10, 18));
         p.drawLine(QPointF(10, 5), QPointF(17, 7));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#6a1b9a"));
         p.drawEllipse(QPointF(7.5, 18.5), 3.6, 2.8);
         p.setPen(outline(QColor("#37474f"), 2.4));
         p.setBrush(QColor(179, 229, 252, 160));
         p.drawEllipse(QPointF(19, 17), 7, 7);
         p.setPen(QPen(QColor("#37474f"), 3.6, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(24, 22.5), QPointF(29, 28));
       }},
      {"关于",
       [](QPainter& p) {
         QRadialGradient ball(QPointF(12, 10), 20);
         ball.setColorAt(0, QColor("#64b5f6"));
         ball.setColorAt(1, QColor("#0d47a1"));
         p.setPen(outline(QColor("#0b3a80")));
         p.setBrush(ball);
         p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
         p.setPen(Qt::NoPen);
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(16, 9.5), 2.4, 2.4);
         // Dot and stem are shapes, not text, so the sign does not depend on a font.
         p.drawRoundedRect(QRectF(13.8, 13.5, 4.4, 11.5), 1.2, 1.2);
       }},
      {"语音报时",
       [](QPainter& p) {
         QPainterPath speaker;
         speaker.moveTo(3, 12);
         speaker.lineTo(9, 12);
         speaker.lineTo(16, 5);
         speaker.lineTo(16, 27);
         speaker.lineTo(9, 20);
         speaker.lineTo(3, 20);
         speaker.closeSubpath();
         p.setPen(outline(QColor("#263238")));
         p.setBrush(vertical(5, 27, QColor("#78909c"), QColor("#37474f")));
         p.drawPath(speaker);
         soundWaves(p, QPointF(18, 16), QColor("#1e88e5"));
       }},
      {"退出",
       [](QPainter& p) {
         roundBox(p, QRectF(4, 3, 15, 26), 1.5, vertical(3, 29, QColor("#a1887f"), QColor("#5d4037")), QColor("#3e2723"));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#ffd54f"));
         p.drawEllipse(QPointF(15.5, 16.5), 1.4, 1.4);
         QPainterPath arrow;
         // The arrow starts inside the door, whose right edge is at x = 19, and is painted over
         // it, so it seems to lead out. Its points mirror about y = 16.
         arrow.moveTo(13, 13.5);
         arrow.lineTo(21, 13.5);
         arrow.lineTo(21, 9);
         arrow.lineTo(30, 16);
         arrow.lineTo(21, 23);
         arrow.lineTo(21, 18.5);
         arrow.lineTo(13, 18.5);
         arrow.closeSubpath();
         p.setPen(outline(QColor("#8e0000"), 1.0));
         p.setBrush(vertical(9, 23, QColor("#ff7043"), QColor("#d32f2f")));
         p.drawPath(arrow);
       }},
      {"动态桌面",
       [](QPainter& p) {
         const QRectF screen = monitor(p, vertical(6, 20, QColor("#81d4fa"), QColor("#0288d1")));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#ffca28"));
         p.drawEllipse(QPointF(screen.right() - 5, screen.top() + 4), 2.6, 2.6);
         p.setBrush(QColor("#66bb6a"));
         QPainterPath hill;
         // The hills start and end at the screen's bottom corners and close along its lower edge;
         // built from the returned rectangle, they follow if monitor's screen moves.
         hill.moveTo(screen.bottomLeft());
         hill.quadTo(screen.left() + 7, screen.top() + 5, screen.left() + 13, screen.bottom() - 2);
         hill.quadTo(screen.left() + 17, screen.top() + 7, screen.right(), screen.bottom());
         hill.closeSubpath();
         p.drawPath(hill);
       }},
      {"开启屏保",
       [](QPainter& p) {
         const QRectF screen = monitor(p, vertical(6, 20, QColor("#1a237e"), QColor("#000051")));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#fff59d"));
         p.drawEllipse(QPointF(screen.left() + 15, screen.top() + 5), 3.5, 3.5);
         // The crescent is a disc covered by a smaller one, 1.5 right and 1 up. The cover repeats
         // the top colour of the screen's gradient, so the two have to be changed together.
         p.setBrush(QColor("#1a237e"));
         p.drawEllipse(QPointF(screen.left() + 16.5, screen.top() + 4), 3, 3);
         p.setBrush(Qt::white);
         for (const QPointF s : {QPointF(4, 4), QPointF(8, 9), QPointF(3, 11), QPointF(11, 3)}) {
           p.drawEllipse(screen.topLeft() + s, 0.9, 0.9);
         }
       }},
      {"关闭系统",
       [](QPainter& p) {
         QRadialGradient ball(QPointF(12, 10), 20);
         ball.setColorAt(0, QColor("#ff8a80"));
         ball.setColorAt(1, QColor("#c62828"));
         p.setPen(outline(QColor("#8e0000")));
         p.setBrush(ball);
         p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
         p.setPen(QPen(Qt::white, 2.8, Qt::SolidLine, Qt::RoundCap));
         p.setBrush(Qt::NoBrush);
         // Starts at 60 degrees and runs 300 clockwise to 120, which leaves a 60-degree gap at the
         // top for the upright stroke.
         p.drawArc(QRectF(9, 9.5, 14, 14), 60 * 16, -300 * 16);
         p.drawLine(QPointF(16, 7.5), QPointF(16, 15.5));
       }},
      {"帮助",
       [](QPainter& p) {
         QRadialGradient ball(QPointF(12, 10), 20);
         ball.setColorAt(0, QColor("#fff176"));
         ball.setColorAt(1, QColor("#f9a825"));
         p.setPen(outline(QColor("#a06a00")));
         p.setBrush(ball);
         p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
         bigLetter(p, QStringLiteral("?"), QColor("#0d47a1"));
       }},
      {"光驱控制",
       [](QPainter& p) {
         QConicalGradient shine(QPointF(16, 16), 30);
         shine.setColorAt(0.0, QColor("#e0e0e0"));
         shine.setColorAt(0.15, QColor("#b39ddb"));
         shine.setColorAt(0.3, QColor("#80deea"));
         shine.setColorAt(0.5, QColor("#f5f5f5"));
         shine.setColorAt(0.65, QColor("#ffcc80"));
         shine.setColorAt(0.8, QColor("#a5d6a7"));
         // The same colour as at 0, since this gradient closes on itself; a different one would
         // show as a hard line.
         shine.setColorAt(1.0, QColor("#e0e0e0"));
         p.setPen(outline(QColor("#607d8b")));
         p.setBrush(shine);
         p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
         p.setBrush(QColor("#90a4ae"));
         p.drawEllipse(QPointF(16, 16), 1.8, 1.8);
       }},
      {"工具箱",
       [](QPainter& p) {
         p.setPen(QPen(QColor("#5d1010"), 2.4, Qt::SolidLine, Qt::RoundCap));
         p.setBrush(Qt::NoBrush);
         p.drawRoundedRect(QRectF(11, 4, 10, 7), 2, 2);
         roundBox(p, QRectF(2.5, 9, 27, 19), 2.5, vertical(9, 28, QColor("#ef5350"), QColor("#b71c1c")),
                  QColor("#6d0f0f"));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#7f1d1d"));
         p.drawRect(QRectF(3, 16, 26, 2));
         p.setBrush(QColor("#ffca28"));
         p.drawRoundedRect(QRectF(13.5, 14.5, 5, 5), 1, 1);
       }},
      {"超强最小化",
       [](QPainter& p) {
         p.setPen(QPen(QColor("#1565c0"), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.setBrush(Qt::NoBrush);
         for (double y : {4.0, 12.0}) {
           QPainterPath chevron;
           chevron.moveTo(7, y);
           chevron.lineTo(16, y + 7);
           chevron.lineTo(25, y);
           p.drawPath(chevron);
         }
         roundBox(p, QRectF(3, 25, 26, 4), 1.2, QColor("#37474f"), QColor("#1c262c"));
       }},
      {"分类",
       [](QPainter& p) {
         const char* colours[] = {"#42a5f5", "#66bb6a", "#ffa726"};
         for (int i = 0; i < 3; ++i) {
           // Rows start at y 4, 13 and 22. The bar is 3 high and sits 1.5 down, which centres it
           // on the 6-unit box; its length falls from 17 to 14 to 11.
           const double y = 4 + i * 9;
           roundBox(p, QRectF(3, y, 6, 6), 1, QColor(colours[i]), QColor(colours[i]).darker(150));
           p.setPen(Qt::NoPen);
           p.setBrush(QColor("#607d8b"));
           p.drawRoundedRect(QRectF(12, y + 1.5, 17 - i * 3, 3), 1.5, 1.5);
         }
       }},
      {"石英钟",
       [](QPainter& p) {
         clockFace(p, QPointF(16, 16), 14, vertical(2, 30, QColor("#a1887f"), QColor("#5d4037")), QColor("#212121"));
         // The ticks follow the face, because its dial, 14 x 0.78 = 10.92 in radius, would cover
         // them.
         drawTicks(p, QPointF(16, 16), 10.5, 2, QPen(QColor("#424242"), 1.4), 4);
       }},
      {"数字钟",
       [](QPainter& p) {
         roundBox(p, QRectF(1.5, 7, 29, 18), 3, vertical(7, 25, QColor("#455a64"), QColor("#1c262c")),
                  QColor("#10161a"));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#0b1a10"));
         p.drawRoundedRect(QRectF(4, 9.5, 24, 13), 1.5, 1.5);
         drawCentredText(p, QStringLiteral("12:30"), QPointF(16, 16), pixelFont(kSansFamily, 10, QFont::Bold),
                         QColor("#69f0ae"));
       }},
      {"课程表",
       [](QPainter& p) {
         roundBox(p, QRectF(3, 4, 26, 24), 1.5, Qt::white, QColor("#546e7a"));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#26a69a"));
         p.drawRect(QRectF(3.6, 4.6, 24.8, 5.5));
         p.setPen(QPen(QColor("#90a4ae"), 1.0));
         for (double x : {11.5, 20.0}) p.drawLine(QPointF(x, 10), QPointF(x, 27.5));
         for (double y : {16.0, 22.0}) p.drawLine(QPointF(3.6, y), QPointF(28.4, y));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor("#ffb74d"));
         // Fills one cell between the lines at x 11.5 and 20 and y 16 and 22, keeping 1 unit clear
         // of their centres on every side.
         p.drawRect(QRectF(12.5, 17, 6.5, 4));
       }},
  };
  return art;
}

// Adapts a drawing to drawIcon, whose callback takes a second argument the drawings do not use.
// Each size is painted anew from the shapes, not scaled from another image; at 16 pixels one unit
// is half a pixel, so a 1.2 outline is 0.6 wide.
QImage renderIcon(const Draw& draw, int pixels) {
  return drawIcon(pixels, 32, [&draw](QPainter& p, double) { draw(p); });
}

}  // namespace

// Writes one icon file per table entry, with the 16-pixel image before the 32-pixel one. The key
// serves as the file name, so two entries with the same key would go to the same path.
void writeMenuIcons(OutputFolder& out) {
  for (const auto& [key, draw] : iconArt()) {
    const std::vector<QImage> sizes{renderIcon(draw, 16), renderIcon(draw, 32)};
    out.write(std::string("Skins/Menu/") + key + ".ico", encodeIco(sizes));
  }
}

}  // namespace langyu::assets::clock
