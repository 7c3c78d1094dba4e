// The tip strip: its text fits the 15-pixel box, Chinese characters and the
// descenders of g and p whole.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

#include "windows/TForm14.h"

namespace langyu::tocsin {
namespace {

// The number of rows of `area` that hold dark ink.
int inkHeight(const QImage& image, const QRect& area) {
  int top = -1;
  int bottom = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 120) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

// The text drawn in the strip's font with room all around.
int freeInkHeight(const QString& text, const QFont& font) {
  QImage canvas(400, 80, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(10, 40, text);
  painter.end();
  return inkHeight(canvas, canvas.rect());
}

// Ink the box cut off would make the strip's text shorter than the text
// drawn freely.
TEST(TForm14, TheTextFitsTheBoxWithoutCuttingIt) {
  for (const char* text : {"请注意，闹铃时间到了！", "该开会了 gpqy", "错过的闹铃 9:05：开会"}) {
    TForm14 strip;
    strip.showTip(QString::fromUtf8(text));
    const QImage shown = strip.grab().toImage();
    const QFont font = strip.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->font();
    const int whole = freeInkHeight(QString::fromUtf8(text), font);
    ASSERT_GT(whole, 8) << text;
    EXPECT_EQ(inkHeight(shown, QRect(2, 2, TForm14::kWidth - 4, TForm14::kHeight - 4)), whole) << text;
  }
}

}  // namespace
}  // namespace langyu::tocsin
