/*
 * Shows a short read-only text in a small frameless strip that stays on top and does not take the
 * focus. The constructor builds it once; each showTip() replaces the text and brings the strip
 * forward.
 */
#include "TForm14.h"

#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextDocument>
#include <QWindow>

#include "platform/TaskbarHint.h"

namespace langyu::tocsin {
namespace {

const QColor kShapeColour(255, 255, 215);  // Shape1, behind the box
const QColor kMemoColour(223, 223, 255);
// The memo leaves this many pixels free on each side, where the window's own colour shows as a
// border.
constexpr int kInset = 2;

}  // namespace

TForm14::TForm14()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("TForm14"));
  setWindowTitle(QStringLiteral("提示"));
  // The strip has no parent, so Qt would otherwise count it among the windows whose closing
  // decides when the application quits.
  setAttribute(Qt::WA_QuitOnClose, false);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(kWidth, kHeight);
  QPalette shape = palette();
  shape.setColor(QPalette::Window, kShapeColour);
  setPalette(shape);
  setAutoFillBackground(true);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(kInset, kInset, kWidth - 2 * kInset, kHeight - 2 * kInset);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setContextMenuPolicy(Qt::PreventContextMenu);  // its pop-up menu is empty
  Memo1->setFocusPolicy(Qt::NoFocus);
  Memo1->document()->setDocumentMargin(0);
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: #1e2a44; border: none; padding: 0 3px; }")
                           .arg(kMemoColour.name()));
  QFont font = Memo1->font();
  // A size in pixels keeps the text in proportion to the fixed strip, whatever the font
  // resolution.
  font.setPixelSize(12);
  Memo1->setFont(font);
}

void TForm14::showTip(const QString& text) {
  Memo1->setPlainText(text);
  show();
  raise();
}

QString TForm14::tip() const { return Memo1->toPlainText(); }

void TForm14::showEvent(QShowEvent* event) {
  // The native window exists only once the widget is being shown, so the constructor would be too
  // early for this hint.
  if (QWindow* window = windowHandle()) platform::keepOffTaskbar(*window);
  QWidget::showEvent(event);
}

}  // namespace langyu::tocsin
