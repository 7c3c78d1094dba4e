/*
 * Shows the small picture window through which the user reaches the rest of the program.
 * Construction reads the picture, builds the menu and measures the screen; an activation that
 * ActiveForm confirms then places the other three windows and arms the clockwork. Those windows
 * and the clockwork are held by reference, so they must outlive this one. Closing it by any route
 * ends in closeEvent, which calls endProgram.
 */
#include "windows/TForm1.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "TocsinPictures.h"
#include "core/AlarmClockwork.h"
#include "imaging/PictureLoader.h"
#include "platform/x11/Centring.h"
#include "platform/x11/TaskbarHint.h"
#include "windows/TForm12.h"
#include "windows/TForm13.h"
#include "windows/TForm14.h"
#include "windows/TocsinDialogs.h"

namespace langyu::tocsin {
namespace {

constexpr int kTop = 10;
constexpr int kStripTop = 50;

// A picture that cannot be read leaves a plain tile: the window still works.
QImage loadDeskPicture(const std::string& programFolder) {
  auto result = imaging::loadPicture(programFolder + "/" + std::string(kDeskPicture));
  return result ? result.value().toQImage() : QImage();
}

// Left of a window at the horizontal centre of the screen.
int centredLeft(int screenWidth, int windowWidth) {
  // On a 1920-pixel screen a 34-pixel window lands at 960 - 17 = 943. Dividing by 2.0 keeps the
  // half of an odd width for the rounding to settle.
  return platform::roundHalfToEven(screenWidth / 2.0 - windowWidth / 2.0);
}

}  // namespace

TForm1::TForm1(const TocsinServices& services, ActiveForm& activeForm, AlarmClockwork& clockwork, TForm12& editor,
               TForm13& countdown, TForm14& strip)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      services_(services),
      activeForm_(activeForm),
      clockwork_(clockwork),
      editor_(editor),
      countdown_(countdown),
      strip_(strip),
      picture_(loadDeskPicture(services.programFolder)) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Form1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Has to come before FormCreate, which centres the window by its width().
  setFixedSize(kDeskPictureSize, kDeskPictureSize);
  createMenu();
  FormCreate();
}

// The object names do not follow the order on screen: N3 is the second entry and N2 the last. The
// menu owns its actions.
void TForm1::createMenu() {
  PopupMenu1.setObjectName(QStringLiteral("PopupMenu1"));
  QAction* N1 = PopupMenu1.addAction(QStringLiteral("设置"));
  QAction* N3 = PopupMenu1.addAction(QStringLiteral("关于"));
  QAction* N2 = PopupMenu1.addAction(QStringLiteral("退出"));
  N1->setObjectName(QStringLiteral("N1"));
  N3->setObjectName(QStringLiteral("N3"));
  N2->setObjectName(QStringLiteral("N2"));
  connect(N1, &QAction::triggered, this, &TForm1::N1Click);
  connect(N3, &QAction::triggered, this, &TForm1::N3Click);
  connect(N2, &QAction::triggered, this, &TForm1::N2Click);
}

void TForm1::FormCreate() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Measured once and reused by each FormActivate. Without a screen the picture's own size stands
  // in, which puts the left edge at 0.
  screen_ = screen ? screen->geometry().size() : QSize(kDeskPictureSize, kDeskPictureSize);
  move(centredLeft(screen_.width(), width()), kTop);
}

bool TForm1::event(QEvent* event) {
  // FormActivate runs only if ActiveForm agrees that this is a new activation; the base class gets
  // the event either way.
  if (event->type() == QEvent::WindowActivate && activeForm_.activated(Form::DeskIcon)) FormActivate();
  return QWidget::event(event);
}

// Before every mapping (the window manager drops the states of a hidden
// window); the first showing is the first activation, focus or not.
void TForm1::showEvent(QShowEvent* event) {
  if (QWindow* window = windowHandle()) platform::keepOffTaskbar(*window);
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example after minimising, and are not
  // a first showing. ActiveForm hears of this activation here, so it can judge the focus event
  // that may follow.
  if (!event->spontaneous() && activeForm_.activated(Form::DeskIcon)) FormActivate();
}

void TForm1::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (services_.endProgram) services_.endProgram();
}

void TForm1::FormActivate() {
  // This runs on each activation, so a window the user has dragged goes back to its place.
  editor_.move(platform::centredTopLeft(screen_, editor_.size()));
  countdown_.move(platform::centredTopLeft(screen_, countdown_.size()));
  strip_.move(centredLeft(screen_.width(), strip_.width()), kStripTop);
  clockwork_.armSetSlots();
}

void TForm1::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The fill covers the whole window, as WA_OpaquePaintEvent demands, and shows around a picture
  // that is smaller or missing.
  p.fillRect(rect(), QColor(201, 218, 245));
  if (!picture_.isNull()) {
    p.drawImage((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_);
  }
}

void TForm1::mousePressEvent(QMouseEvent* event) { Image1MouseDown(event); }

void TForm1::mouseMoveEvent(QMouseEvent* event) { Image1MouseMove(event); }

void TForm1::mouseReleaseEvent(QMouseEvent* event) { drag_.release(*event); }

// The second press of a double click is a press too, then the double click.
void TForm1::mouseDoubleClickEvent(QMouseEvent* event) {
  Image1MouseDown(event);
  if (event->button() == Qt::LeftButton) Image1DblClick();
}

// exec runs its own event loop, so timers go on firing while the menu is open.
void TForm1::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1.exec(event->globalPos()); }

// Any button stops the music and closes the strip; the left one may drag the window.
void TForm1::Image1MouseDown(QMouseEvent* event) {
  drag_.press(*event);
  editor_.Button1Click();
  strip_.close();
}

void TForm1::Image1MouseMove(QMouseEvent* event) { drag_.move(*event); }

void TForm1::Image1DblClick() { N1Click(); }

void TForm1::N1Click() {
  // show() alone would leave an editor that is already open behind other windows; raise() lifts it
  // and activateWindow() asks for the keyboard focus.
  editor_.show();
  editor_.raise();
  editor_.activateWindow();
}

void TForm1::N3Click() { services_.dialogs->inform(this, QStringLiteral("欢迎使用朗屿软件")); }

// Goes through closeEvent, so the menu and the window manager end the program in the same way.
void TForm1::N2Click() { close(); }

}  // namespace langyu::tocsin
