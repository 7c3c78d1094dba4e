// Form1: the window effects of the faces. Opacity per face, auto-transparency
// (Timer2), stay on top, click-through, hiding the faces, starting with the
// faces hidden and starting with the session.

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "AutoAlphaPeriod.h"
#include "ClockMenu.h"
#include "FaceWindow.h"
#include "Form1.h"
#include "StoredValue.h"
#include "panel/AutoAlphaPage.h"

using namespace langyu::clock;

void Form1::Check4Click(int n, Qt::CheckState state) {
  if (state == Qt::PartiallyChecked) return;
  Check4_[n]->setTristate(false);
  if (state == Qt::Checked) {
    write(saveini::face(n).peak, QStringLiteral("1"));
    showFace(n);
  } else {
    write(saveini::face(n).peak, QStringLiteral("0"));
    closeFace(n);
  }
}

void Form1::HScroll1Change(int n, int value) {
  Label1_[n]->setText(QString::number(value));
  write(saveini::face(n).Alpha, QString::number(value));
  if (FaceWindow* f = face(n)) f->setAlpha(value);
}

void Form1::applyTimer2Period() { timer2_->setInterval(autoAlphaTimerPeriod(autoAlphaPage_->period())); }

void Form1::Timer2Timer() {
  // Every face falls back to the resting opacity, hidden ones too.
  if (const auto alpha = storedNumberIn(read(saveini::kAutoAlpha), 1, 255)) {
    for (auto& f : faces_) {
      if (f) f->setAlpha(*alpha);
    }
  }
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

void Form1::menuStayOnTopClick() {
  const bool ticked = menu_->action(MenuItem::StayOnTop)->isChecked();
  for (int n = 1; n <= 3; ++n) {
    if (FaceWindow* f = face(n)) f->setStayOnTop(ticked);
    write(saveini::kFront, ticked ? "1" : "0");
  }
}

void Form1::menuClickThroughClick() {
  const bool ticked = menu_->action(MenuItem::ClickThrough)->isChecked();
  for (int n = 1; n <= 3; ++n) {
    if (FaceWindow* f = face(n)) f->setMouseInputEnabled(!ticked);
    write(saveini::kEnabled, ticked ? "0" : "1");
  }
  keepMenuReachable();
}

void Form1::menuMinimizeClick() {
  hideFaces();
  keepMenuReachable();
}
