// Form1: the window effects of the faces that the menu and Timer2 switch:
// auto-transparency, stay on top, click-through and hiding the faces. The
// panel's own switches (opacity, the period, autostart) are on its pages.

#include <QAction>
#include <QTimer>

#include "faces/FaceWindow.h"
#include "host/AutoAlphaPeriod.h"
#include "host/ClockMenu.h"
#include "host/Form1.h"
#include "host/panel/AutoAlphaPage.h"
#include "settings/StoredValue.h"

using namespace langyu::clock;

void Form1::setAutoTransparencyTimerRunning(bool running) {
  if (!running) {
    timer2_->stop();
  } else if (!timer2_->isActive()) {
    timer2_->start();
  }
}

void Form1::applyTimer2Period() { timer2_->setInterval(autoAlphaTimerPeriod(autoAlphaPage_->period())); }

void Form1::Timer2Timer() {
  // Every face falls back to the resting opacity, hidden ones too.
  if (const auto alpha = storedNumberIn(read(saveini::kAutoAlpha), 1, 255)) {
    faces_.forEach([&](FaceWindow& face) { face.setAlpha(*alpha); });
  }
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

void Form1::setStayOnTopTicked(bool ticked) { menu_->action(MenuItem::StayOnTop)->setChecked(ticked); }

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
  faces_.hideAll();
  keepMenuReachable();
}
