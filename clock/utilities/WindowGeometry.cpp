/*
 * Turns outer window sizes in twips into client sizes in pixels, and centres windows on their
 * screen.
 */
#include "utilities/WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/x11/Centring.h"

namespace langyu::clock {

namespace {
constexpr int kBorder = 3;
constexpr int kCaption = 19;
}  // namespace

QSize clientSizeForOuterTwips(int outerWidthTwips, int outerHeightTwips) {
  // Both side borders come off each dimension and the caption off the height only: 6 pixels
  // across, 25 down.
  return {twipsToPixels(outerWidthTwips) - 2 * kBorder, twipsToPixels(outerHeightTwips) - 2 * kBorder - kCaption};
}

void centreOnScreen(QWidget& window, QSize outer) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  window.move(area.topLeft() + platform::centredTopLeft(area.size(), outer));
}

}  // namespace langyu::clock
