/*
 * Builds the window from the kControls table and turns the signals of its picture controls into
 * actions. Moves go through applyHover, which shows or hides lit pictures lying over their normal
 * twins; a lit picture then receives the mouse itself, and its click or release reaches the
 * session actions or closes the window. The images_ array links table entries to widgets and must
 * be filled before any handler is connected.
 */
#include "TForm10.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "HoverTable.h"
#include "imaging/PictureLoader.h"
#include "platform/x11/Centring.h"
#include "platform/x11/TaskbarHint.h"

namespace langyu::off {
namespace {

// A picture that cannot be read, or does not fit in the program's picture
// budget, leaves its control empty: the window still works, with the
// background colour showing through. The control's picture keeps its share
// of the budget.
QImage loadControlPicture(const std::string& programFolder, const ControlPlace& place) {
  // The hot area has no picture; without this return the loader would be given the bare folder
  // path.
  if (place.picture.empty()) return {};
  auto result = imaging::loadPicture(programFolder + "/" + std::string(place.picture));
  return result ? std::move(result).value().intoQImage() : QImage();
}

}  // namespace

TForm10::TForm10(platform::SessionControl& session, const std::string& programFolder, std::function<void()> askForEnd)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      actions_(session, std::move(askForEnd)) {
  setWindowTitle(QStringLiteral("关闭系统"));
  // Qt does not set this attribute for tool windows, so without it closing the dialog would not
  // end the event loop.
  setAttribute(Qt::WA_QuitOnClose, true);  // the main window, though a tool window
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(0x00, 0x00, 0xA0));
  setPalette(background);
  setAutoFillBackground(true);
  // Must come before FormCreate, which centres the window by its size().
  setFixedSize(kDialogWidth, kDialogHeight);
  createImages(programFolder);
  connectHandlers();
  FormCreate();
}

void TForm10::createImages(const std::string& programFolder) {
  // Created in table order, so later controls lie above earlier ones.
  for (const ControlPlace& place : kControls) {
    // The form is the parent and so owns the control; the array only keeps a plain pointer.
    images_[indexOf(place.control)] = new PictureControl(place, loadControlPicture(programFolder, place), this);
  }
}

void TForm10::connectHandlers() {
  const auto on = [this](Control c, auto signal, void (TForm10::*handler)()) {
    connect(image(c), signal, this, handler);
  };
  on(Control::Image1, &PictureControl::mouseMoved, &TForm10::Image1MouseMove);
  on(Control::Image2, &PictureControl::mouseMoved, &TForm10::Image2MouseMove);
  on(Control::Image4, &PictureControl::mouseMoved, &TForm10::Image4MouseMove);
  on(Control::Image5, &PictureControl::mouseMoved, &TForm10::Image5MouseMove);
  on(Control::Image6, &PictureControl::mouseMoved, &TForm10::Image6MouseMove);
  // Uses the release, not the click, so any button closes the window, even when let go outside the
  // picture.
  on(Control::Image3, &PictureControl::mouseReleased, &TForm10::Image3MouseUp);
  // Only the lit icons act on clicks. They have no move handler, so moving within one leaves the
  // highlight as it is.
  on(Control::Image7, &PictureControl::clicked, &TForm10::Image7Click);
  on(Control::Image8, &PictureControl::clicked, &TForm10::Image8Click);
  on(Control::Image9, &PictureControl::clicked, &TForm10::Image9Click);
  on(Control::Image11, &PictureControl::clicked, &TForm10::Image11Click);
}

bool TForm10::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

// Before every mapping: the window manager drops the states of a hidden window.
void TForm10::showEvent(QShowEvent* event) {
  if (QWindow* window = windowHandle()) platform::keepOffTaskbar(*window);
  QWidget::showEvent(event);
}

void TForm10::FormCreate() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen, the dialog's own size stands in for it, which leaves no margin to centre in.
  const QSize screenSize = screen ? screen->geometry().size() : QSize(kDialogWidth, kDialogHeight);
  move(platform::centredTopLeft(screenSize, size()));
}

// Ten clicks, a switch to another window and back, and the count starts again from zero.
void TForm10::FormActivate() { logoClicks_.reset(); }

void TForm10::applyHover(Control movedOver) {
  const std::optional<HoverRule> rule = hoverRuleFor(movedOver);
  if (!rule) return;
  // No rule shows and hides the same control, so the order of the two checks does not matter. Over
  // Image5, for example, Image8 appears, Image7 and Image9 go, and a lit Image3 stays.
  for (const ControlPlace& place : kControls) {
    if (rule->hides.contains(place.control)) image(place.control)->hide();
    if (rule->shows.contains(place.control)) image(place.control)->show();
  }
}

void TForm10::Image1MouseMove() { applyHover(Control::Image1); }
void TForm10::Image2MouseMove() { applyHover(Control::Image2); }
void TForm10::Image4MouseMove() { applyHover(Control::Image4); }
void TForm10::Image5MouseMove() { applyHover(Control::Image5); }
void TForm10::Image6MouseMove() { applyHover(Control::Image6); }

void TForm10::Image3MouseUp() { close(); }

void TForm10::Image7Click() { actions_.logOff(); }
void TForm10::Image8Click() { actions_.shutDown(); }
void TForm10::Image9Click() { actions_.restart(); }

void TForm10::Image11Click() {
  // No hover rule hides Image10, so the banner stays once shown.
  if (logoClicks_.click()) image(Control::Image10)->show();
}

}  // namespace langyu::off
