// The default picture folder: eight pictures of landscapes, skies and
// flowers, painted from gradients, shapes and smooth noise. Most are larger
// than a 1920 x 1080 screen, so that the show's fitting and the thumbnails'
// scaled decoding have real work; one stands upright.

#include <cmath>
#include <functional>
#include <numbers>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "drawing/Paint.h"
#include "lumora/LumoraData.h"
#include "lumora/Noise.h"
#include "writers/JpegEncoder.h"

namespace langyu::assets::lumora {
namespace {

using drawing::mix;

// Paints eight pictures in code and writes each as a JPEG of this quality. Every draw function
// follows the same course: take an image from canvas(), paint from the background to the
// foreground with the shared helpers, end the painter, then let addGrain() change the pixels. The
// helpers take positions partly as fractions of the picture and partly as pixels, and they leave
// their pen and brush set on the painter. Random placement comes from fixed seeds, so adding or
// removing a draw shifts everything placed after it. writeSamplePictures() walks a table that
// pairs file names with draw functions.
constexpr int kJpegQuality = 90;

QImage canvas(int width, int height) {
  // Four bytes per pixel, as addGrain() requires. The fill matters too, since a new QImage starts
  // with undefined pixels.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

void fillVertical(QPainter& p, const QRectF& area, std::initializer_list<std::pair<double, QColor>> stops) {
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour);
  p.fillRect(area, gradient);
}

void glow(QPainter& p, QPointF centre, double radius, QColor colour) {
  QRadialGradient light(centre, radius);
  QColor clear = colour;
  // Zero alpha falls exactly on the edge of the ellipse drawn below, so the light fades out
  // without a rim.
  clear.setAlpha(0);
  light.setColorAt(0, colour);
  light.setColorAt(1, clear);
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawEllipse(centre, radius, radius);
}

// A layer computed at a quarter of the size from `alphaAt` (x and y in 0..1)
// and drawn smoothly scaled up, in one colour.
void noiseLayer(QPainter& p, QSize size, QColor colour, const std::function<double(double, double)>& alphaAt) {
  // A quarter of each side means a sixteenth of the calls to alphaAt, which is costly when it sums
  // noise. The minimum of 1 keeps a tiny size from giving an empty image.
  const int w = std::max(1, size.width() / 4), h = std::max(1, size.height() / 4);
  QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Samples at pixel centres. The clamp lets alphaAt return values outside 0..1, as the
      // aurora's does with its sums of up to 1.4.
      const double a = std::clamp(alphaAt((x + 0.5) / w, (y + 0.5) / h), 0.0, 1.0) * colour.alphaF();
      // The layer's format stores premultiplied colour, so a plain qRgba value would be wrong for
      // translucent pixels.
      row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), static_cast<int>(a * 255)));
    }
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(QPoint(0, 0), size), layer);
}

// Clouds: noise above a threshold, thinning towards `fadeBelow` (0..1 of the height).
void clouds(QPainter& p, QSize size, QColor colour, std::uint32_t seed, double cover, double fadeBelow,
            double stretch = 3.0) {
  const ValueNoise noise(seed);
  const double aspect = static_cast<double>(size.width()) / size.height();
  noiseLayer(p, size, colour, [&](double x, double y) {
    // With the default stretch the factors leave x * aspect * 2.2 against y * 6, so clouds come
    // out about 2.7 times as wide as they are tall. A larger stretch widens them further.
    const double n = noise.fractal(x * aspect * 2.2 / stretch * 3, y * 6, 5);
    // With fadeBelow 0.5 clouds are at full strength down to y = 0.25 and gone at 0.5.
    const double fade = std::clamp((fadeBelow - y) / 0.25, 0.0, 1.0);
    // With cover 0.45, noise up to 0.55 leaves clear sky and noise from 0.8 gives full cloud.
    return std::clamp((n - (1 - cover)) / 0.25, 0.0, 1.0) * fade;
  });
}

// A mountain ridge across the picture: its top at base - height * noise.
QPainterPath ridge(QSize size, double base, double height, std::uint32_t seed, double roughness) {
  const ValueNoise noise(seed);
  QPainterPath path;
  // Starts and ends at the bottom corners, so the closed shape is filled down to the picture's
  // lower edge.
  path.moveTo(0, size.height());
  const int steps = 400;
  for (int i = 0; i <= steps; ++i) {
    const double x = static_cast<double>(i) / steps;
    // A fixed second coordinate cuts one line through the noise. roughness is the number of
    // lattice cells across the picture, so a higher value gives more peaks.
    const double n = noise.fractal(x * roughness, 0.5, 6);
    // More noise means a higher ridge: base 0.66 and height 0.22 keep it between 0.44 and 0.66 of
    // the way down. A base above 1 lets the low parts sink out of the picture.
    path.lineTo(x * size.width(), size.height() * (base - height * n));
  }
  path.lineTo(size.width(), size.height());
  path.closeSubpath();
  return path;
}

void fillPath(QPainter& p, const QPainterPath& path, const QBrush& brush) {
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawPath(path);
}

QLinearGradient verticalBrush(double top, double bottom, QColor a, QColor b) {
  // top and bottom are pixels, not fractions; beyond them the gradient continues in its end
  // colours.
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  return g;
}

void stars(QPainter& p, QSize size, int count, double belowFraction, std::uint32_t seed) {
  Sequence random(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double x = random.next() * size.width(), y = random.next() * size.height() * belowFraction;
    // The sixth power keeps most stars tiny: a draw of 0.5 gives radius 0.64, while only draws
    // near 1 approach 3.
    const double r = 0.6 + std::pow(random.next(), 6) * 2.4;
    p.setBrush(QColor(255, 250 - static_cast<int>(random.next() * 30), 240, 120 + static_cast<int>(random.next() * 135)));
    p.drawEllipse(QPointF(x, y), r, r);
  }
}

// Dawn over layered mountains, the far ridges lost in the haze.
QImage dawnMountains() {
  QImage image = canvas(2560, 1600);
  const QSize size = image.size();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, image.rect(), {{0, QColor("#1f2f6b")}, {0.45, QColor("#b58fc4")}, {0.62, QColor("#f6c6b8")},
                                 {0.75, QColor("#ffd9a0")}, {1, QColor("#ffe7c2")}});
  glow(p, QPointF(1780, 930), 520, QColor(255, 236, 190, 200));
  // A small bright disc over the wide halo at the same centre makes the sun.
  glow(p, QPointF(1780, 930), 70, QColor(255, 252, 235));
  clouds(p, size, QColor(255, 214, 214, 150), 11, 0.45, 0.5);
  const QColor haze("#f3d2c4"), near("#232447");
  for (int layer = 0; layer < 5; ++layer) {
    // t runs from 0 for the farthest ridge to 1 for the nearest. The farthest is painted first, so
    // nearer ones cover its foot.
    const double t = layer / 4.0;
    const QColor colour = mix(haze, near, 0.25 + 0.75 * t);
    fillPath(p, ridge(size, 0.66 + 0.08 * layer, 0.22 - 0.02 * layer, 101 + layer, 3 + layer),
             verticalBrush(size.height() * (0.4 + 0.08 * layer), size.height(), colour, mix(colour, near, 0.5)));
  }
  // The painter has to be finished before addGrain() writes to the pixels directly.
  p.end();
  addGrain(image, 1, 2);
  return image;
}

// A calm lake under a summer sky, the mountains mirrored in it.
QImage lakeReflection() {
  QImage image = canvas(2400, 1600);
  const QSize size = image.size();
  const double shore = 0.6 * size.height();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, QRectF(0, 0, size.width(), shore), {{0, QColor("#2f6fb5")}, {1, QColor("#bfe0f5")}});
  clouds(p, QSize(size.width(), static_cast<int>(shore)), QColor(255, 255, 255, 230), 23, 0.5, 0.85);
  // The land gets its own transparent layer as high as the sky, so the ridges' fractions are
  // measured to the shore and not to the picture's bottom.
  QImage land(size.width(), static_cast<int>(shore), QImage::Format_ARGB32_Premultiplied);
  land.fill(Qt::transparent);
  {
    // The block ends this painter before the land is drawn into the picture.
    QPainter l(&land);
    l.setRenderHint(QPainter::Antialiasing);
    fillPath(l, ridge(land.size(), 0.95, 0.55, 203, 2.5), verticalBrush(0, land.height(), QColor("#8aa3c7"), QColor("#5f7aa3")));
    fillPath(l, ridge(land.size(), 1.0, 0.28, 204, 5), verticalBrush(land.height() * 0.6, land.height(), QColor("#2e6b4f"), QColor("#1f4a36")));
  }
  p.drawImage(0, 0, land);
  // The water: the sky and the land upside down, darker and a little blue.
  p.save();
  // Together with the flip this maps y to 2 * shore - y: the shore at 960 stays in place, and the
  // bottom edge at 1600 shows what lies at 320.
  p.translate(0, 2 * shore);
  p.scale(1, -1);
  // The canvas is still black below the shore, so three quarters opacity darkens the mirror image.
  p.setOpacity(0.75);
  // copy() takes the pixels out first, because the painter is drawing into this same image.
  p.drawImage(QRectF(0, 0, size.width(), shore), image.copy(0, 0, size.width(), static_cast<int>(shore)));
  // Brings back upright coordinates and full opacity for the tint and the ripples.
  p.restore();
  p.fillRect(QRectF(0, shore, size.width(), size.height() - shore), QColor(20, 60, 110, 90));
  Sequence random(5);
  for (int i = 0; i < 500; ++i) {  // ripples
    // An exponent below 1 moves ripples towards the viewer: a draw of 0.5 lands 0.62 of the way
    // down the water. Length and pen width grow with that distance as well.
    const double y = shore + std::pow(random.next(), 0.7) * (size.height() - shore);
    const double x = random.next() * size.width();
    const double length = 20 + (y - shore) / 3 * random.next();
    p.setPen(QPen(QColor(255, 255, 255, 25 + static_cast<int>(random.next() * 40)), 1 + (y - shore) / 300));
    p.drawLine(QPointF(x, y), QPointF(x + length, y));
  }
  p.end();
  addGrain(image, 2, 2);
  return image;
}

// The Milky Way over dark hills.
QImage starryNight() {
  QImage image = canvas(1920, 1200);
  const QSize size = image.size();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, image.rect(), {{0, QColor("#050816")}, {0.6, QColor("#14234a")}, {1, QColor("#2c3f6e")}});
  const ValueNoise noise(31);
  noiseLayer(p, size, QColor(200, 190, 255, 170), [&](double x, double y) {
    // The middle of the band runs from (0, 0.9) at the lower left to (1, 0.1) at the upper right.
    // At 0.18 above or below it, the band has fallen to 1/e.
    const double across = (y - (0.9 - 0.8 * x)) / 0.18;  // distance from the band's middle
    const double band = std::exp(-across * across);
    // Noise under about 0.22 gives nothing, which tears dark gaps into the band.
    return band * std::clamp(noise.fractal(x * 8, y * 8, 5) * 1.6 - 0.35, 0.0, 1.0);
  });
  stars(p, size, 2200, 0.85, 77);
  glow(p, QPointF(1500, 210), 28, QColor(255, 255, 230, 230));
  // The hills come after the stars and hide those that fell below the skyline.
  fillPath(p, ridge(size, 0.95, 0.22, 301, 3), QColor("#0b0f1c"));
  fillPath(p, ridge(size, 1.02, 0.14, 302, 6), QColor("#05070d"));
  p.end();
  addGrain(image, 3, 3);
  return image;
}

// A field of flowers running to green hills.
QImage flowerField() {
  QImage image = canvas(2048, 1365);
  const QSize size = image.size();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, image.rect(), {{0, QColor("#4a90d9")}, {0.5, QColor("#cde8fb")}, {1, QColor("#e8f5ff")}});
  clouds(p, size, QColor(255, 255, 255, 220), 41, 0.42, 0.45);
  fillPath(p, ridge(size, 0.56, 0.12, 401, 2), verticalBrush(size.height() * 0.4, size.height() * 0.6, QColor("#7fb069"), QColor("#5b8c4a")));
  fillPath(p, ridge(size, 0.62, 0.06, 402, 3), verticalBrush(size.height() * 0.55, size.height(), QColor("#6aa84f"), QColor("#2f6b2a")));
  const QColor petals[] = {QColor("#e84a5f"), QColor("#ffb400"), QColor("#b660cd"), QColor("#ff7eb9"), QColor("#fff1c1")};
  Sequence random(9);
  for (int i = 0; i < 9000; ++i) {
    // The exponent crowds flowers towards the horizon: a draw of 0.5 becomes depth 0.33.
    const double depth = std::pow(random.next(), 1.6);  // 0 far, 1 near
    const double y = size.height() * (0.6 + 0.4 * depth);
    const double x = random.next() * size.width();
    const double r = 1.5 + depth * 14 * (0.6 + 0.4 * random.next());
    // Colours run in slanting bands, with the random part blurring their borders. x at half the
    // width, depth 0.5 and a draw of 0.5 give 1.5 + 1 + 0.3 = 2.8, hence petals[2]. The sum can
    // reach almost 5.6, so fmod wraps it to keep the index within 0 to 4.
    const int band = static_cast<int>(std::fmod(x / size.width() * 3 + depth * 2 + random.next() * 0.6, 5.0));
    p.setPen(Qt::NoPen);
    p.setBrush(mix(petals[band], QColor("#3d6b35"), 0.3 * (1 - depth)));
    p.drawEllipse(QPointF(x, y), r, r * 0.75);
    // Small, distant flowers get no centre.
    if (r > 6) {
      p.setBrush(QColor(255, 230, 120));
      p.drawEllipse(QPointF(x, y), r * 0.25, r * 0.2);
    }
  }
  p.end();
  addGrain(image, 4, 2);
  return image;
}

// Sunrise over a sea of clouds, peaks rising through it.
QImage cloudSea() {
  QImage image = canvas(2560, 1440);
  const QSize size = image.size();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, image.rect(), {{0, QColor("#3b5b92")}, {0.35, QColor("#e79c6b")}, {0.55, QColor("#ffd27f")}, {1, QColor("#fff0d0")}});
  glow(p, QPointF(900, 640), 600, QColor(255, 220, 150, 190));
  glow(p, QPointF(900, 640), 90, QColor(255, 250, 225));
  fillPath(p, ridge(size, 0.75, 0.4, 501, 3.5), verticalBrush(size.height() * 0.35, size.height() * 0.8, QColor("#6b5a7a"), QColor("#3d3552")));
  const ValueNoise noise(53);
  for (int layer = 0; layer < 3; ++layer) {
    const double top = 0.58 + 0.1 * layer;
    noiseLayer(p, size, mix(QColor("#fff3e2"), QColor("#e6b8a0"), layer * 0.3), [&](double x, double y) {
      // The offset per layer reads another part of the same noise, so the three layers differ in
      // shape.
      const double n = noise.fractal(x * 6 + layer * 10, y * 9, 5);
      // The first factor is the upper edge, lifted by the noise: for layer 0 and n = 0.5 it rises
      // from 0 at y = 0.53 to 1 at 0.58. The second thins the cloud where the noise is low.
      return std::clamp((y - top + 0.1 * n) / 0.05, 0.0, 1.0) * std::clamp(n * 1.8 - 0.2, 0.0, 1.0);
    });
  }
  p.end();
  addGrain(image, 5, 2);
  return image;
}

// A cherry branch in blossom before a soft spring sky; upright.
QImage cherryBlossom() {
  QImage image = canvas(1200, 1800);
  const QSize size = image.size();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, image.rect(), {{0, QColor("#9ec9ee")}, {0.6, QColor("#f3dbe8")}, {1, QColor("#fdeef3")}});
  Sequence random(61);
  for (int i = 0; i < 40; ++i) {  // out-of-focus blossoms far behind
    glow(p, QPointF(random.next() * size.width(), random.next() * size.height()), 30 + random.next() * 70,
         QColor(255, 190, 215, 70));
  }
  QPainterPath branch;
  // Starts beyond the 1200 px width, so the branch enters from the right with its round cap out of
  // sight.
  branch.moveTo(1250, 300);
  branch.cubicTo(900, 420, 700, 760, 520, 900);
  branch.cubicTo(380, 1010, 250, 1150, 80, 1200);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor("#4a2f2a"), 44, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(branch);
  QPainterPath twig;
  twig.moveTo(700, 760);
  twig.cubicTo(650, 600, 560, 500, 430, 440);
  // A second moveTo keeps both twigs in one path, so one stroke draws them and blossoms can land
  // on either.
  twig.moveTo(420, 1050);
  twig.cubicTo(420, 1250, 500, 1400, 600, 1500);
  p.setPen(QPen(QColor("#5a3a33"), 14, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(twig);
  const auto blossom = [&](QPointF at, double r) {
    for (int k = 0; k < 5; ++k) {
      // Petals stand 72 degrees apart; adding r as an angle turns blossoms of different size
      // differently.
      const double a = k * 2 * std::numbers::pi / 5 + r;
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 200 + static_cast<int>(random.next() * 30), 220, 235));
      p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.5, r * 0.5);
    }
    p.setBrush(QColor("#d9436b"));
    p.drawEllipse(at, r * 0.18, r * 0.18);
  };
  for (const QPainterPath* path : {&branch, &twig}) {
    for (int i = 0; i < 85; ++i) {
      const QPointF on = path->pointAtPercent(random.next());
      blossom(on + QPointF(random.between(-110, 110), random.between(-90, 90)), 18 + random.next() * 22);
    }
  }
  p.end();
  addGrain(image, 6, 2);
  return image;
}

// Desert dunes in low evening light.
QImage dunes() {
  QImage image = canvas(1920, 1080);
  const QSize size = image.size();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, image.rect(), {{0, QColor("#244b8a")}, {0.55, QColor("#f2c58f")}, {1, QColor("#f7dcb0")}});
  glow(p, QPointF(1500, 560), 300, QColor(255, 230, 180, 170));
  const QColor light[] = {QColor("#e9a864"), QColor("#d88d4c"), QColor("#c9743a"), QColor("#b35f2c")};
  for (int i = 0; i < 4; ++i) {
    // Bases go from 0.55 down to 0.91 of the height, and each dune covers the lower part of those
    // behind it.
    const double base = 0.55 + i * 0.12;
    QPainterPath dune;
    dune.moveTo(0, size.height());
    const double crest = (0.2 + 0.25 * i) * size.width();
    dune.lineTo(0, size.height() * (base + 0.05));
    dune.cubicTo(crest * 0.6, size.height() * (base - 0.02), crest, size.height() * (base - 0.1), crest * 1.1,
                 size.height() * (base - 0.08));
    dune.cubicTo(crest * 1.5, size.height() * (base + 0.02), size.width() * 0.9, size.height() * base, size.width(),
                 size.height() * (base + 0.03));
    dune.lineTo(size.width(), size.height());
    dune.closeSubpath();
    QLinearGradient shade(crest * 0.8, 0, crest * 1.3, 0);  // lit side, then the shadow
    shade.setColorAt(0, light[i]);
    shade.setColorAt(0.5, light[i].lighter(112));
    // The narrow step from 0.5 to 0.55 makes the hard shadow edge. For the first dune it lies
    // between x = 403 and 413, just before the curve's joint at 422.
    shade.setColorAt(0.55, light[i].darker(135));
    shade.setColorAt(1, light[i].darker(120));
    fillPath(p, dune, shade);
  }
  Sequence random(71);
  p.setPen(QPen(QColor(120, 60, 20, 40), 2));
  for (int i = 0; i < 160; ++i) {  // wind ripples
    const double y = size.height() * random.between(0.75, 1.0), x = random.next() * size.width();
    QPainterPath ripple;
    ripple.moveTo(x, y);
    ripple.quadTo(x + 40, y - 6, x + 90 + random.next() * 60, y + 2);
    p.drawPath(ripple);
  }
  p.end();
  addGrain(image, 7, 3);
  return image;
}

// Northern lights over snowy peaks.
QImage aurora() {
  QImage image = canvas(2200, 1400);
  const QSize size = image.size();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, image.rect(), {{0, QColor("#020b1a")}, {0.7, QColor("#0b2a3a")}, {1, QColor("#123a48")}});
  stars(p, size, 1200, 0.7, 83);
  const ValueNoise noise(89);
  const QColor curtains[] = {QColor(80, 255, 170, 200), QColor(160, 110, 255, 140)};
  for (int c = 0; c < 2; ++c) {
    noiseLayer(p, size, curtains[c], [&](double x, double y) {
      // The noise is read at a different row for each curtain, so their wavy lines do not run in
      // parallel.
      const double line = 0.35 + 0.12 * std::sin(x * 5 + c * 2) + 0.08 * noise.at(x * 4, c * 7.0);
      const double below = (y - line + 0.08 * c) / 0.3;  // curtain hangs down from the line
      // Thirty times finer across than down, which draws the noise out into upright streaks.
      const double streaks = noise.fractal(x * 60, y * 2 + c * 3, 3);
      // Light fades slowly below the line and fast above it: 0.3 of the height below leaves 5
      // percent, 0.03 above leaves 8.
      return (below > 0 ? std::exp(-below * 3) : std::exp(below * 25)) * (0.4 + streaks);
    });
  }
  fillPath(p, ridge(size, 0.92, 0.42, 801, 9), verticalBrush(size.height() * 0.5, size.height() * 0.95, QColor("#e8f1f8"), QColor("#5d7a93")));
  fillPath(p, ridge(size, 1.0, 0.15, 802, 7), QColor("#10202c"));
  p.end();
  addGrain(image, 8, 2);
  return image;
}

struct Sample {
  const char* file;
  QImage (*draw)();
};

// A new picture needs its draw function and a row here.
const Sample kSamples[] = {
    {"pics/山峦晨曦.jpg", &dawnMountains}, {"pics/湖光倒影.jpg", &lakeReflection}, {"pics/星河夜空.jpg", &starryNight},
    {"pics/花海.jpg", &flowerField},       {"pics/云海日出.jpg", &cloudSea},       {"pics/樱花.jpg", &cherryBlossom},
    {"pics/沙丘.jpg", &dunes},             {"pics/极光.jpg", &aurora},
};

}  // namespace

void writeSamplePictures(OutputFolder& out) {
  // The painted image is a temporary that is freed before the next one is made; the largest takes
  // about 16 MB.
  for (const Sample& sample : kSamples) out.write(sample.file, encodeJpeg(sample.draw(), kJpegQuality));
}

}  // namespace langyu::assets::lumora
