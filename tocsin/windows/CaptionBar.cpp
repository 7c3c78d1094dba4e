/*
 * Paints and lays out a title bar for windows without a system frame. The buttons draw their own
 * glyph and hover state; the bar places them on resize, passes their clicks on as signals and
 * hands mouse events to a WindowDrag. It closes and maximises nothing itself: the owner acts on
 * the signals and reports the new state through setMaximised, which swaps the glyph and stops new
 * drags.
 */
#include "windows/CaptionBar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "windows/FlatLook.h"

namespace langyu::tocsin {
namespace {

constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 20;
constexpr int kButtonGap = 2;
constexpr int kRightMargin = 4;

const QColor kTitleColour("#163d82");
const QColor kAccentDark("#1d4fa6");
const QColor kAccentLight("#79b4ee");

}  // namespace

CaptionButton::CaptionButton(Glyph glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph) {
  setFixedSize(kButtonWidth, kButtonHeight);
  // A click on the bar must not take the keyboard focus from the control being edited.
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
}

void CaptionButton::setGlyph(Glyph glyph) {
  glyph_ = glyph;
  update();
}

void CaptionButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void CaptionButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void CaptionButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps it sharp under
  // antialiasing.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool close = glyph_ == Glyph::Close;
  QColor ink = kTitleColour;
  // At rest no box is drawn, so the bar's own background shows behind the glyph.
  if (hovered_ || isDown()) {
    const QColor fill = close ? (isDown() ? QColor("#b0281c") : QColor("#d8402e"))
                              : (isDown() ? QColor("#c3d4f2") : QColor("#dde7f8"));
    p.setPen(QPen(close ? QColor("#8a1d14") : QColor("#7f9bcf"), 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, 3, 3);
    if (close) ink = Qt::white;
  }
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // QRectF gives the true middle, (13, 10) for 26 x 20; QRect::center() would round to (12, 9).
  const QPointF c = QRectF(rect()).center();
  switch (glyph_) {
    case Glyph::Close:
      p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
      p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
      break;
    case Glyph::Maximise:
      p.drawRect(QRectF(c.x() - 5, c.y() - 4.5, 10, 9));
      p.drawLine(c + QPointF(-5, -3), c + QPointF(5, -3));
      break;
    case Glyph::Restore:
      p.drawRect(QRectF(c.x() - 5, c.y() - 2, 7, 6.5));
      // Only the visible edges of the rear pane are drawn: the line starts on the front pane's top
      // edge and ends on its right edge.
      p.drawPolyline(QPolygonF({c + QPointF(-2, -2), c + QPointF(-2, -5), c + QPointF(5, -5), c + QPointF(5, 1.5),
                                c + QPointF(2, 1.5)}));
      break;
  }
}

CaptionBar::CaptionBar(const QString& title, Buttons buttons, QWidget* window) : QWidget(window), title_(title) {
  setObjectName(QStringLiteral("CaptionBar"));
  // Qt no longer clears the background, so paintEvent has to fill the whole rectangle first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  close_ = new CaptionButton(CaptionButton::Glyph::Close, this);
  close_->setObjectName(QStringLiteral("CloseButton"));
  close_->setToolTip(QStringLiteral("关闭"));
  connect(close_, &QAbstractButton::clicked, this, &CaptionBar::closeClicked);
  if (buttons == Buttons::MaximiseAndClose) {
    maximise_ = new CaptionButton(CaptionButton::Glyph::Maximise, this);
    maximise_->setObjectName(QStringLiteral("MaximiseButton"));
    maximise_->setToolTip(QStringLiteral("最大化"));
    connect(maximise_, &QAbstractButton::clicked, this, &CaptionBar::maximiseClicked);
  }
}

void CaptionBar::setMaximised(bool maximised) {
  // Stored even when there is no maximise button, because mousePressEvent reads it.
  maximised_ = maximised;
  if (!maximise_) return;
  maximise_->setGlyph(maximised ? CaptionButton::Glyph::Restore : CaptionButton::Glyph::Maximise);
  maximise_->setToolTip(maximised ? QStringLiteral("还原") : QStringLiteral("最大化"));
}

void CaptionBar::resizeEvent(QResizeEvent*) {
  // The two pixels of the accent line are left out of the centring. In a bar of 508 x 26, top is
  // 2, the close button starts at x = 478 and the maximise button at 450.
  const int top = (height() - 2 - kButtonHeight) / 2;
  int right = width() - kRightMargin;
  close_->move(right - kButtonWidth, top);
  right -= kButtonWidth + kButtonGap;
  if (maximise_) maximise_->move(right - kButtonWidth, top);
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), kWindowColour);

  // A small bell before the title, in the suite's blue.
  const QPointF bell(13, (height() - 2) / 2.0);
  QPainterPath shape;
  // Two curves mirrored about the bell's centre line form the body; the small ellipse below is the
  // clapper.
  shape.moveTo(bell + QPointF(-5, 4));
  shape.cubicTo(bell + QPointF(-4, 2), bell + QPointF(-4, -6), bell + QPointF(0, -6));
  shape.cubicTo(bell + QPointF(4, -6), bell + QPointF(4, 2), bell + QPointF(5, 4));
  shape.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kAccentDark);
  p.drawPath(shape);
  p.drawEllipse(bell + QPointF(0, 5.5), 1.5, 1.5);

  QFont font = p.font();
  font.setBold(true);
  p.setFont(font);
  p.setPen(kTitleColour);
  // The text starts right of the bell and stops short of the buttons: at a width of 508 it ends at
  // 442, before the maximise button at 450.
  p.drawText(QRect(24, 0, width() - 90, height() - 2), Qt::AlignVCenter | Qt::AlignLeft, title_);

  // The accent line under the bar.
  QLinearGradient accent(0, 0, width(), 0);
  accent.setColorAt(0, kAccentDark);
  accent.setColorAt(1, kAccentLight);
  p.fillRect(QRect(0, height() - 2, width(), 2), accent);
  // The window's frame runs along the bar's outer edges.
  p.setRenderHint(QPainter::Antialiasing, false);
  // Drawn last, since the background fill and the accent line would cover it. The bottom edge is
  // left open, where the window's content joins the bar.
  p.setPen(kFrameColour);
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
  // While maximised no press reaches drag_, so a drag cannot begin.
  if (!maximised_) drag_.press(*event);
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event) { drag_.move(*event); }

void CaptionBar::mouseReleaseEvent(QMouseEvent* event) { drag_.release(*event); }

// This replaces QWidget's default, which would call mousePressEvent and begin a drag just as the
// window is maximised.
void CaptionBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && maximise_) emit maximiseClicked();
}

}  // namespace langyu::tocsin
