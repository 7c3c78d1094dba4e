/*
 * Shows the countdown window and asks for the pending session action when the bar is full.
 * showCountdown() stores the action and starts the countdown; the showing then leads to
 * FormActivate(), which starts Timer1, and each timeout moves the bar on. A full tick closes the
 * editor and hands the action to actions_. Every close() passes through closeEvent() to
 * FormClose(), which stops the timer, the countdown and any waiting request together.
 */
#include "windows/TForm13.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include "platform/x11/TaskbarHint.h"
#include "windows/CaptionBar.h"
#include "windows/EditorLayout.h"
#include "windows/FlatLook.h"

namespace langyu::tocsin {

TForm13::TForm13(platform::SessionControl& session, ActiveForm& activeForm, QWidget& editor,
                 std::function<void()> askForEnd)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      activeForm_(activeForm),
      editor_(editor),
      actions_(session, std::move(askForEnd)) {
  setObjectName(QStringLiteral("TForm13"));
  setWindowTitle(QStringLiteral("时间到了"));
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette background = palette();
  background.setColor(QPalette::Window, kWindowColour);
  setPalette(background);
  setAutoFillBackground(true);
  setStyleSheet(flatLookStyleSheet());
  setFixedSize(kWidth, kHeight);

  captionBar_ = new CaptionBar(windowTitle(), CaptionBar::Buttons::CloseOnly, this);
  captionBar_->setGeometry(0, 0, kWidth, kCaptionBarHeight);
  auto* content = new QWidget(this);  // the controls, below the caption bar
  content->setObjectName(QString::fromLatin1(kFlatContent));
  content->setGeometry(0, kCaptionBarHeight, kWidth, kHeight - kCaptionBarHeight);
  Label1_ = new QLabel(content);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setGeometry(24, 22, 320, 28);
  Label1_->setAlignment(Qt::AlignCenter);
  QFont warning = Label1_->font();
  warning.setPixelSize(15);
  warning.setBold(true);
  Label1_->setFont(warning);
  Label1_->setStyleSheet(QStringLiteral("color: #b2281c;"));
  FlatProgressBar1_ = new QProgressBar(content);
  FlatProgressBar1_->setObjectName(QStringLiteral("FlatProgressBar1"));
  FlatProgressBar1_->setGeometry(34, 62, 300, 20);
  // The range matches the countdown's own scale, so Timer1Timer() can pass position() to the bar
  // unconverted.
  FlatProgressBar1_->setRange(0, Countdown::kFull);
  FlatProgressBar1_->setValue(0);
  FlatProgressBar1_->setTextVisible(false);
  XP_Button1_ = new QPushButton(QStringLiteral("取  消"), content);
  XP_Button1_->setObjectName(QStringLiteral("XP_Button1"));
  XP_Button1_->setGeometry(144, 102, 80, 30);

  Timer1.setObjectName(QStringLiteral("Timer1"));
  // One tick a second; the timer is only set up here and starts in FormActivate().
  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, &TForm13::Timer1Timer);
  connect(XP_Button1_, &QPushButton::clicked, this, &TForm13::XP_Button1Click);
  connect(captionBar_, &CaptionBar::closeClicked, this, &TForm13::XP_Button1Click);
}

void TForm13::showCountdown(AlarmAction pending) {
  pending_ = pending;
  // The action and the countdown must be set before show(), because the showing can run
  // FormActivate() at once, which reads both.
  countdown_.start();
  show();
  raise();
  activateWindow();
}

bool TForm13::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && activeForm_.activated(Form::Countdown)) FormActivate();
  return QWidget::event(event);
}

// Being shown is the first activation, with or without the focus.
void TForm13::showEvent(QShowEvent* event) {
  if (QWindow* window = windowHandle()) platform::keepOffTaskbar(*window);
  QWidget::showEvent(event);
  if (!event->spontaneous() && activeForm_.activated(Form::Countdown)) FormActivate();
}

void TForm13::paintEvent(QPaintEvent*) { paintWindowFrame(*this); }

void TForm13::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) activeForm_.hidden(Form::Countdown);
  QWidget::hideEvent(event);
}

void TForm13::closeEvent(QCloseEvent* event) {
  // The clean-up sits here so that the cancel button, the caption bar and a close from the window
  // manager all get it. Hiding the window with hide() would bypass it.
  FormClose();
  QWidget::closeEvent(event);
}

// A running countdown keeps its pace; a cancelled one stays cancelled, however
// late an activation arrives after the window closed.
void TForm13::FormActivate() {
  Label1_->setText(QString::fromUtf8(countdownText(pending_)));
  // Starting an active QTimer begins its interval anew: an activation 900 ms into a second would
  // put the next tick 1.9 s after the last one, hence the isActive() test.
  if (countdown_.running() && !Timer1.isActive()) Timer1.start();
}

void TForm13::Timer1Timer() {
  // Stops the timer if it fires without a running countdown, so no tick can lead to a request
  // then.
  if (!countdown_.running()) {
    Timer1.stop();
    return;
  }
  const bool full = countdown_.tick();
  FlatProgressBar1_->setValue(countdown_.position());
  if (!full) return;
  // The editor closes before the action is asked for, and edits not yet saved are not stored.
  // Timer1 keeps running, so a later full tick can ask again.
  editor_.close();
  requestPendingAction();
}

// A sequence still waiting for the privilege's answer is not asked again.
void TForm13::requestPendingAction() {
  if (actions_.waiting()) return;
  switch (pending_) {
    case AlarmAction::ShutDown:
      actions_.shutDown();
      return;
    case AlarmAction::LogOff:
      actions_.logOff();
      return;
    case AlarmAction::Restart:
      actions_.restart();
      return;
    // Only the three session actions lead to a request; any other value is ignored.
    default:
      return;
  }
}

void TForm13::XP_Button1Click() { close(); }

// The requests end with the window: the countdown is cancelled and a sequence
// still waiting for the privilege's answer asks for nothing more.
void TForm13::FormClose() {
  Timer1.stop();
  countdown_.cancel();
  actions_.abandon();
  // Empties the bar now, since the next showing would otherwise display the old position until its
  // first tick a second later.
  FlatProgressBar1_->setValue(0);
}

}  // namespace langyu::tocsin
