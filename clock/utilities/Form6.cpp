/*
 * Shows the stopwatch window and leaves timekeeping to stopwatch_, which also decides which
 * buttons are enabled and whether the timer runs. Each button's click changes stopwatch_ and then
 * calls showState, which carries that state to the buttons and Timer1_. While the timer runs,
 * Timer1Timer writes the texts that tick() returns into the digit labels. A new action must keep
 * this order, or the buttons and timer show the state before it.
 */
#include "utilities/Form6.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <type_traits>

#include "utilities/DigitLabel.h"
#include "utilities/WindowGeometry.h"

using namespace langyu::clock;

namespace {

// These measures are in twips; the outer window of 5280 by 2205 is 352 by 147 pixels.
constexpr int kLabelTop = 360;
constexpr int kLabelHeight = 615;
constexpr int kButtonTop = 1320;
constexpr int kButtonHeight = 495;
constexpr int kOuterWidth = 5280;
constexpr int kOuterHeight = 2205;
constexpr int kTickMs = 16;  // the original platform's timer pace; the digits read the steady clock
constexpr const char* kDigitFamily = "黑体";
constexpr const char* kUnitFamily = "楷体_GB2312";

// The steady clock never runs backwards and ignores changes to the system time. Its starting point
// is arbitrary, so only differences between two readings mean anything.
std::int64_t steadyNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

QFont displayFont(const char* family) {
  QFont font(QString::fromUtf8(family));
  // At 96 dots per inch 26.25 points are 35 pixels, which fit the 41 pixels of kLabelHeight.
  font.setPointSizeF(26.25);
  font.setBold(true);
  return font;
}

}  // namespace

// An empty steadyMsecs selects the machine's steady clock. The window flags are listed one by one
// to leave out the maximise button, as the size is fixed.
Form6::Form6(Stopwatch::SteadyClock steadyMsecs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      stopwatch_(steadyMsecs ? std::move(steadyMsecs) : Stopwatch::SteadyClock(&steadyNow)) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("秒表"));
  setFixedSize(clientSizeForOuterTwips(kOuterWidth, kOuterHeight));

  const QString zero = QStringLiteral("00");
  // Each digit label reaches 15 twips into the unit beside it; it stops at
  // the unit's edge instead, so that a tick repaints no unit label.
  LabelM_ = label<DigitLabel>("LabelM", zero, kDigitFamily, 480, 1200 - 480);
  label<QLabel>("Label1", QStringLiteral("分"), kUnitFamily, 1200, 375);
  LabelS_ = label<DigitLabel>("LabelS", zero, kDigitFamily, 1680, 2400 - 1680);
  label<QLabel>("Label2", QStringLiteral("秒"), kUnitFamily, 2400, 495);
  LabelMS_ = label<DigitLabel>("LabelMS", zero, kDigitFamily, 3000, 3720 - 3000);
  label<QLabel>("Label10", QStringLiteral("毫秒"), kUnitFamily, 3720, 1215);

  // The buttons are made from left to right, not by number, because Qt's default tab order follows
  // creation.
  Command1_ = button("Command1", QStringLiteral("开始计时"), 360, 1095);
  Command4_ = button("Command4", QStringLiteral("开始"), 1560, 975);
  Command2_ = button("Command2", QStringLiteral("停止"), 2760, 975);
  Command3_ = button("Command3", QStringLiteral("复位"), 3840, 975);
  connect(Command1_, &QPushButton::clicked, this, &Form6::Command1Click);
  connect(Command2_, &QPushButton::clicked, this, &Form6::Command2Click);
  connect(Command3_, &QPushButton::clicked, this, &Form6::Command3Click);
  connect(Command4_, &QPushButton::clicked, this, &Form6::Command4Click);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(kTickMs);
  connect(Timer1_, &QTimer::timeout, this, &Form6::Timer1Timer);

  // This must follow the creation of the buttons and Timer1_, since showState dereferences them
  // all.
  showState();
  centreOnScreen(*this, {twipsToPixels(kOuterWidth), twipsToPixels(kOuterHeight)});
}

template <typename Label>
Label* Form6::label(const char* name, const QString& text, const char* family, int leftTwips, int widthTwips) {
  auto* shown = new Label(text, this);
  shown->setObjectName(QString::fromUtf8(name));
  shown->setGeometry(twipsRect(leftTwips, kLabelTop, widthTwips, kLabelHeight));
  // Only QLabel needs this; DigitLabel centres its text when it draws the picture.
  if constexpr (std::is_same_v<Label, QLabel>) shown->setAlignment(Qt::AlignCenter);
  shown->setFont(displayFont(family));
  QPalette palette = shown->palette();
  // Both label types take their text colour from this palette role.
  palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
  shown->setPalette(palette);
  return shown;
}

QPushButton* Form6::button(const char* name, const QString& caption, int leftTwips, int widthTwips) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(QString::fromUtf8(name));
  b->setGeometry(twipsRect(leftTwips, kButtonTop, widthTwips, kButtonHeight));
  b->setAutoDefault(false);
  return b;
}

void Form6::Command1Click() {
  stopwatch_.startMeasurement();
  showState();
}

// Writes no label, so the digits stay as the last tick or reset left them.
void Form6::Command2Click() {
  stopwatch_.stop();
  showState();
}

void Form6::Command3Click() {
  stopwatch_.reset();
  // The labels are written here because a reset that leaves the timer off would bring no further
  // tick to do it.
  LabelM_->setText(stopwatch_.minutesText());
  LabelS_->setText(stopwatch_.secondsText());
  LabelMS_->setText(stopwatch_.hundredthsText());
  showState();
}

void Form6::Command4Click() {
  stopwatch_.resume();
  showState();
}

// Hundredths are written at every tick, seconds and minutes only when tick() supplies them. At 16
// ms between ticks some hundredths are never shown.
void Form6::Timer1Timer() {
  const StopwatchWrites writes = stopwatch_.tick();
  LabelMS_->setText(writes.hundredths);
  if (writes.seconds) LabelS_->setText(*writes.seconds);
  if (writes.minutes) LabelM_->setText(*writes.minutes);
}

void Form6::showState() {
  const StopwatchButtons& enabled = stopwatch_.buttons();
  Command1_->setEnabled(enabled.startMeasurement);
  Command4_->setEnabled(enabled.resume);
  Command2_->setEnabled(enabled.stop);
  Command3_->setEnabled(enabled.reset);
  // The timer is touched only when its state differs: starting a running QTimer would restart its
  // interval and delay the next tick.
  if (stopwatch_.timerOn() != Timer1_->isActive()) {
    if (stopwatch_.timerOn()) Timer1_->start();
    else Timer1_->stop();
  }
}
