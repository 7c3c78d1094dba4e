// The pictures of Lumora's settings window (545 x 452) and about window
// (400 x 300): a light blue-violet gradient, framed panels, the product title
// and the maker's mark, a seal with "朗屿".

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "config/ConfigPictures.h"
#include "drawing/Paint.h"
#include "lumora/LumoraData.h"
#include "lumora/Noise.h"

namespace langyu::assets::lumora {
namespace {

using namespace drawing;
using langyu::lumora::kAboutHeight;
using langyu::lumora::kAboutWidth;
using langyu::lumora::kSettingsHeight;
using langyu::lumora::kSettingsWidth;

// Paints the pictures of two windows from one set of helpers and writes them as BMPs. background()
// has to run first, because it fills every pixel of a new image whose contents are undefined until
// then; panels, title, text and seal go on top. Positions are fixed pixels, so the layout does not
// follow a change of the size constants. The helpers set the pen and brush they need and leave
// them set.
void background(QPainter& p, QSize size) {
  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0, QColor("#eef2ff"));
  sky.setColorAt(0.55, QColor("#d6dcfa"));
  sky.setColorAt(1, QColor("#c3b9ee"));
  p.fillRect(QRect(QPoint(0, 0), size), sky);
  // Soft light circles, like out-of-focus lights behind glass.
  Sequence random(545);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 14; ++i) {
    const QPointF centre(random.next() * size.width(), random.next() * size.height());
    const double r = 20 + random.next() * 60;
    QRadialGradient light(centre, r);
    light.setColorAt(0, QColor(255, 255, 255, 70));
    // Fades to zero alpha at the edge of the circle, so no rim shows.
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(light);
    p.drawEllipse(centre, r, r);
  }
  p.setPen(QPen(QColor("#8f86c9"), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset centres the 1 px pen on the outermost pixels, which keeps the border
  // sharp and wholly inside the picture.
  p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

// A raised panel with a rounded frame and a faint white fill.
void panel(QPainter& p, QRectF area) {
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  p.setBrush(QColor(255, 255, 255, 70));
  // The white copy, one pixel right and down, goes first; the violet frame then leaves its lower
  // right edge showing as a highlight. The fill belongs to this copy alone.
  p.drawRoundedRect(area.translated(1, 1), 6, 6);
  p.setPen(QPen(QColor("#7a72b8"), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(area, 6, 6);
}

// The maker's mark: a small red seal reading 朗屿 from left to right.
void seal(QPainter& p, QPointF topLeft, double side) {
  const QRectF box(topLeft, QSizeF(side, side));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#c8322d"));
  p.drawRoundedRect(box, side * 0.12, side * 0.12);
  // The text scales with the seal: a side of 36 gives 15 px, 48 gives 20 px.
  const QFont font = pixelFont(kKaiFamily, static_cast<int>(side * 0.42), QFont::Bold);
  // Each character sits a fifth of the side from the centre, so at side 36 their middles are 14.4
  // px apart.
  drawCentredText(p, QStringLiteral("朗"), box.center() - QPointF(side * 0.2, 0), font, QColor("#fff4e6"));
  drawCentredText(p, QStringLiteral("屿"), box.center() + QPointF(side * 0.2, 0), font, QColor("#fff4e6"));
}

void title(QPainter& p, QPointF baseline, int pixels) {
  QPainterPath text;
  text.addText(baseline, pixelFont(kSerifFamily, pixels, QFont::Bold), QStringLiteral("Lumora"));
  // The gradient covers one font size above the baseline: size 30 at y = 428 runs from 398 to 428.
  QLinearGradient ink(0, baseline.y() - pixels, 0, baseline.y());
  ink.setColorAt(0, QColor("#5b4fc4"));
  ink.setColorAt(1, QColor("#2d2a7a"));
  // Stroked before the fill, which covers the inner half and leaves a light rim of about 1.5 px.
  p.setPen(QPen(QColor(255, 255, 255, 180), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(text);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(text);
}

void line(QPainter& p, QPointF at, const QString& text, int pixels, QColor colour, const QString& family = kSansFamily) {
  p.setFont(pixelFont(family, pixels));
  p.setPen(colour);
  // The point is the left end of the baseline, not the top of the text.
  p.drawText(at, text);
}

QImage settingsPicture() {
  QImage image(kSettingsWidth, kSettingsHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  background(p, image.size());
  // Coordinates ending in .5 put the 1 px frame on whole pixels.
  panel(p, QRectF(8.5, 9.5, 392, 376));    // around the thumbnail page
  panel(p, QRectF(410.5, 16.5, 125, 352));  // around the buttons
  title(p, QPointF(20, 428), 30);
  line(p, QPointF(150, 424), QStringLiteral("图片屏幕保护 · 设置"), 14, QColor("#3b367f"));
  line(p, QPointF(150, 442), QStringLiteral("朗屿时钟 出品"), 11, QColor("#6a64a8"));
  seal(p, QPointF(495, 402), 36);
  p.end();
  return image;
}

QImage aboutPicture() {
  QImage image(kAboutWidth, kAboutHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  background(p, image.size());
  panel(p, QRectF(14.5, 14.5, 371, 228));
  title(p, QPointF(34, 78), 44);
  line(p, QPointF(36, 108), QStringLiteral("图片屏幕保护程序"), 17, QColor("#3b367f"));
  // This pen is for the rule alone, as line() sets its own colour.
  p.setPen(QPen(QColor("#9a92d6"), 1));
  p.drawLine(QPointF(36, 124), QPointF(364, 124));
  line(p, QPointF(36, 152), QStringLiteral("出品：朗屿时钟工作室"), 13, QColor("#2f2c66"));
  line(p, QPointF(36, 176), QStringLiteral("联系：lumora@langyu.example"), 13, QColor("#2f2c66"));
  line(p, QPointF(36, 200), QStringLiteral("主页：www.langyu.example"), 13, QColor("#2f2c66"));
  line(p, QPointF(36, 228), QStringLiteral("本程序为免费软件，欢迎使用与转发。"), 13, QColor("#c8322d"));
  // Ends at x = 366, inside the panel's right edge at 385.5.
  seal(p, QPointF(318, 30), 48);
  line(p, QPointF(20, 282), QStringLiteral("版本 1.0"), 12, QColor("#6a64a8"));
  p.end();
  return image;
}

}  // namespace

void writeSettingsArtwork(OutputFolder& out) {
  out.writeBmp(langyu::lumora::kSettingsBackgroundFile, settingsPicture());
  out.writeBmp(langyu::lumora::kAboutPictureFile, aboutPicture());
}

}  // namespace langyu::assets::lumora
