#include "windows/TForm14.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextDocument>
#include <QWindow>

#include "platform/x11/TaskbarHint.h"

namespace langyu::tocsin {
namespace {

const QColor kShapeColour(255, 255, 215);  // Shape1, behind the box
const QColor kMemoColour(223, 223, 255);
constexpr int kInset = 2;

// The memo, with its text placed in height (viewport margins are the
// scroll area's own business).
class TipMemo final : public QPlainTextEdit {
 public:
  explicit TipMemo(QWidget* parent) : QPlainTextEdit(parent) {}
  void moveTextDown(int pixels) { setViewportMargins(0, pixels, 0, 0); }
};

}  // namespace

TForm14::TForm14()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("TForm14"));
  setWindowTitle(QStringLiteral("提示"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(kWidth, kHeight);
  QPalette shape = palette();
  shape.setColor(QPalette::Window, kShapeColour);
  setPalette(shape);
  setAutoFillBackground(true);

  auto* memo = new TipMemo(this);
  Memo1_ = memo;
  Memo1_->setObjectName(QStringLiteral("Memo1"));
  Memo1_->setGeometry(kInset, kInset, kWidth - 2 * kInset, kHeight - 2 * kInset);
  Memo1_->setReadOnly(true);
  Memo1_->setFrameShape(QFrame::NoFrame);
  Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1_->setContextMenuPolicy(Qt::PreventContextMenu);  // its pop-up menu is empty
  Memo1_->setFocusPolicy(Qt::NoFocus);
  Memo1_->document()->setDocumentMargin(0);
  Memo1_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: #1e2a44; border: none; padding: 0 3px; }")
                           .arg(kMemoColour.name()));
  QFont font = Memo1_->font();
  font.setPixelSize(12);
  Memo1_->setFont(font);
  memo->moveTextDown(textOffset());
}

// A CJK typeface's line (ascent and descent, about 1.45 em) is taller than the
// 15-pixel box, which would cut the bottoms of Chinese characters and of g and
// p: the first line moves up so that the ink, from the top of a Chinese
// character to the bottom of a g, sits in the middle of the box. The ink is
// measured on a drawn sample: the Chinese glyphs come from a fallback
// typeface, whose extent the font's own metrics do not tell.
int TForm14::textOffset() const {
  const QFont font = Memo1_->font();
  const QFontMetrics metrics(font);
  const QString sample = QStringLiteral("闹铃提示，到了！gpqy");
  const int baseline = metrics.height();
  QImage canvas(metrics.horizontalAdvance(sample) + 4, 2 * metrics.height(), QImage::Format_Grayscale8);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, baseline, sample);
  }
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    const uchar* row = canvas.constScanLine(y);
    if (std::any_of(row, row + canvas.width(), [](uchar grey) { return grey < 160; })) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  if (top < 0) return 0;
  const int inkHeight = bottom - top + 1;
  const int wantedBaseline = (Memo1_->height() - inkHeight) / 2 + (baseline - top);
  return wantedBaseline - metrics.ascent();
}

void TForm14::showTip(const QString& text) {
  Memo1_->setPlainText(text);
  show();
  raise();
}

QString TForm14::tip() const { return Memo1_->toPlainText(); }

void TForm14::showEvent(QShowEvent* event) {
  if (QWindow* window = windowHandle()) platform::keepOffTaskbar(*window);
  QWidget::showEvent(event);
}

}  // namespace langyu::tocsin
