#include "faces/SkinnedFace.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "faces/DoubleClickDispatch.h"
#include "faces/FaceHost.h"
#include "imaging/PictureLoader.h"
#include "imaging/SkinRegion.h"
#include "platform/Paths.h"
#include "platform/x11/FrameInput.h"
#include "platform/x11/TaskbarHint.h"
#include "settings/SettingText.h"
#include "settings/StoredValue.h"
#include "settings/Twips.h"

using langyu::clock::pixelsFromTwipsText;
using langyu::clock::storedNumber;
using langyu::clock::settingSwitch;
using langyu::clock::twipsTextFromPixels;
namespace saveini = langyu::clock::saveini;

namespace langyu::clock {

SkinnedFace::SkinnedFace(int faceNumber, const QString& caption, FaceHost& host, const QString& programFolder)
    : faceNumber_(faceNumber), host_(host), programFolder_(programFolder) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setWindowTitle(caption);
  setMouseTracking(true);  // the hover step runs on every move, not only while a button is down
}

saveini::FaceKeys SkinnedFace::keys() const { return saveini::face(faceNumber_); }

QString SkinnedFace::skinFolder() const { return programFolder_ + QStringLiteral("/Skins/Skin%1").arg(faceNumber_); }

bool SkinnedFace::load() {
  settings_.SpecifyIni(saveini::pathIn(langyu::platform::dataFolder(programFolder_)));
  if (!loadSkin()) return false;
  applyOpacityFromFile();
  loadAfterOpacity();
  applyPositionFromFile();
  applyWindowEffectsFromFile();
  loadLast();
  return true;
}

bool SkinnedFace::loadSkin() {
  const QString name = saveini::read(settings_, keys().SkinName, saveini::kFaceSkinNameCapacity);
  if (name.isEmpty()) return false;
  const auto picture = langyu::imaging::loadPicture((skinFolder() + u'/' + name).toStdString());
  if (!picture) return false;
  const langyu::imaging::SkinRegion region = langyu::imaging::BuildSkinRegion(picture.value());
  if (region.isEmpty()) return false;  // nothing of the window would remain
  skin_ = QPixmap::fromImage(picture.value().toQImage());
  setFixedSize(skin_.size());
  setMask(region.toQRegion());
  update();
  return true;
}

void SkinnedFace::applyOpacityFromFile() {
  setAlpha(storedNumber(saveini::read(settings_, keys().Alpha)).value_or(255));
}

void SkinnedFace::applyPositionFromFile() {
  const auto left = pixelsFromTwipsText(saveini::read(settings_, keys().Left));
  const auto top = pixelsFromTwipsText(saveini::read(settings_, keys().Top));
  if (left || top) move(left.value_or(pos().x()), top.value_or(pos().y()));
}

void SkinnedFace::applyWindowEffectsFromFile() {
  const bool front = settingSwitch(saveini::read(settings_, saveini::kFront)).value_or(false);
  setStayOnTop(front);
  host_.tickStayOnTop(front);
  setMouseInputEnabled(
      settingSwitch(saveini::read(settings_, saveini::kEnabled)).value_or(true));
  host_.runAutoTransparency(
      settingSwitch(saveini::read(settings_, saveini::kAutoAlphaValue)).value_or(false));
}

void SkinnedFace::setAlpha(int alpha) { setWindowOpacity(qBound(1, alpha, 255) / 255.0); }

void SkinnedFace::setStayOnTop(bool onTop) { setWindowFlagLive(Qt::WindowStaysOnTopHint, onTop); }

void SkinnedFace::setMouseInputEnabled(bool enabled) {
  if (!enabled) drag_.cancel();
  // Disabled, the face gets no mouse events; transparent for input, the
  // clicks reach the window below it.
  setEnabled(enabled);
  setWindowFlagLive(Qt::WindowTransparentForInput, !enabled);
  if (QWindow* window = windowHandle()) langyu::platform::passClicksThroughFrame(*window, !enabled);
}

void SkinnedFace::setWindowFlagLive(Qt::WindowType flag, bool on) {
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(flag, on);
  if (flags == windowFlags()) return;
  if (QWindow* window = windowHandle()) {
    // QWidget::setWindowFlags would hide a shown face; the native window
    // takes these two flags while it is mapped.
    overrideWindowFlags(flags);
    window->setFlags(flags);
  } else {
    setWindowFlags(flags);
  }
}

void SkinnedFace::paintBackground(QPainter& painter) { painter.drawPixmap(0, 0, skin_); }

void SkinnedFace::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintBackground(painter);
  paintContents(painter);
}

void SkinnedFace::showEvent(QShowEvent* event) {
  if (QWindow* window = windowHandle()) {
    langyu::platform::keepOffTaskbar(*window);
    // A window manager frames the face after it is shown.
    if (windowFlags().testFlag(Qt::WindowTransparentForInput)) langyu::platform::passClicksThroughFrame(*window, true);
  }
  FaceWindow::showEvent(event);
}

bool SkinnedFace::onFace(QPointF position) const {
  const QPoint p = position.toPoint();
  return rect().contains(p) && (mask().isEmpty() || mask().contains(p));
}

void SkinnedFace::mousePressEvent(QMouseEvent* event) {
  // Only a plain drag holds the pointer; another press outside the face then
  // is not the face's.
  if (!onFace(event->position())) return;
  drag_.press(*event);
  if (event->button() == Qt::RightButton) host_.openMenu(event->globalPosition().toPoint());
}

void SkinnedFace::mouseMoveEvent(QMouseEvent* event) {
  drag_.move(*event);
  hoverStep(event->position());
}

void SkinnedFace::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_.release(*event)) writePosition();
}

void SkinnedFace::writePosition() {
  saveini::write(settings_, keys().Left, twipsTextFromPixels(pos().x()));
  saveini::write(settings_, keys().Top, twipsTextFromPixels(pos().y()));
}

void SkinnedFace::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!onFace(event->position())) return;
  if (event->button() == Qt::LeftButton) langyu::faces::dispatchDoubleClick(settings_, host_);
}

void SkinnedFace::hoverStep(QPointF position) {
  const bool on =
      settingSwitch(saveini::read(settings_, saveini::kAutoAlphaValue)).value_or(false);
  const bool inside = position.x() >= 0 && position.x() <= width() && position.y() >= 0 && position.y() <= height();
  if (!on || !inside) return;
  // The face turns opaque without taking hold of the pointer. On X a held
  // pointer gets every click on the screen, and a click that follows the
  // hover in one quick motion would be lost before the hold could end; the
  // moves the step needs come to the face while the pointer is over it.
  if (windowOpacity() < 1.0) setAlpha(255);
}

}  // namespace langyu::clock
