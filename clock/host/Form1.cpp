// Form1: start-up, apply-and-hide, the panel window, the tray icon, exit.

#include "host/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include "faces/FaceWindow.h"
#include "host/AutoAlphaPeriod.h"
#include "host/ClockMenu.h"
#include "host/MemoryRelease.h"
#include "host/PanelState.h"
#include "host/TrayIconText.h"
#include "host/panel/AutoAlphaPage.h"
#include "host/panel/BasicPage.h"
#include "host/panel/ChimePage.h"
#include "host/panel/FacePage.h"
#include "host/panel/FacesPage.h"
#include "host/panel/MenuStylePage.h"
#include "host/panel/OtherPage.h"
#include "host/panel/PanelControls.h"
#include "platform/Paths.h"
#include "platform/TimeSource.h"
#include "platform/x11/TaskbarHint.h"
#include "player/PlayerWindows.h"
#include "settings/StoredValue.h"
#include "utilities/UtilityWindows.h"

using namespace langyu::clock;

namespace {

bool storedIs(const QString& stored, int number) { return storedNumber(stored) == number; }

}  // namespace

Form1::Form1(HostServices services) : services_(std::move(services)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("控制台"));
  // Borderless and outside the task bar.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(800);
  timer2_ = new QTimer(this);
  timer2_->setObjectName(QStringLiteral("Timer2"));
  timer2_->setInterval(kDefaultAutoAlphaPeriod);
  timer3_ = new QTimer(this);
  timer3_->setObjectName(QStringLiteral("Timer3"));
  timer3_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(timer2_, &QTimer::timeout, this, [this] { Timer2Timer(); });
  connect(timer3_, &QTimer::timeout, this, [this] { Timer3Timer(); });

  // The menu must exist before createControls(), which hands it to MenuStylePage, and before
  // connectMenuCommands(), which looks up its actions.
  menu_ = std::make_unique<ClockMenu>(services_.programFolder, this);
  UtilityServices utilityServices;
  utilityServices.programFolder = services_.programFolder;
  utilityServices.launcher = services_.launcher;
  utilityServices.launches = services_.launches;
  utilityServices.showMessage = [this](const QString& text, const QString& title) {
    services_.dialogs->showMessage(text, title);
  };
  // A closed window leaves freed heap, pictures and font pages behind.
  const auto windowClosed = [this] { releaseFreedMemorySoon(this); };
  utilityServices.windowClosed = windowClosed;
  utilities_ = std::make_unique<UtilityWindows>(std::move(utilityServices));
  player_ = std::make_unique<PlayerWindows>(services_.programFolder, services_.makeSongTransport, windowClosed);
  createControls();
  connectPages();
  connectMenuCommands();

  faceHost_.openMenu = [this](const QPoint& globalPosition) { popUpMenu(globalPosition); };
  faceHost_.runAction = [this](int index) { runDoubleClickAction(index); };
  faceHost_.runAutoTransparency = [this](bool running) { setAutoTransparencyTimerRunning(running); };
  faceHost_.tickStayOnTop = [this](bool ticked) { setStayOnTopTicked(ticked); };
}

// Closes the faces while the menu and everything else their callbacks reach still exist. Left to
// member destruction they would outlive menu_, which is declared after faces_ and so destroyed
// before it.
Form1::~Form1() { faces_.closeAll(); }

QString Form1::read(const saveini::Key& key) { return panel_.read(key); }

void Form1::write(const saveini::Key& key, const QString& value) { panel_.write(key, value); }

// Runs after the constructor has connected the pages, so the signals raised by filling the
// controls already reach Form1. The settings path comes first, because each read and write below
// goes through ini_.
void Form1::load() {
  ini_.SpecifyIni(saveini::pathIn(platform::dataFolder(services_.programFolder)));
  const PanelState stored = loadPanelState(ini_);
  // Started before the chime box is applied: chimeSwitched can then still stop the timer, whereas
  // a start after it would override a box that is off.
  timer1_->start();

  for (int n = 1; n <= 3; ++n) facesPage_->face(n).load(stored.faces[n - 1]);
  facesPage_->face(3).loadDigitStrips(stored.digitStrip);

  applyCheckState(basicPage_->Check2(), stored.autoTransparencyBox);
  setAutoTransparencyTimerRunning(stored.autoTransparency);
  autoAlphaPage_->load(stored.autoAlpha, stored.autoAlphaTimer);
  // Must follow the page's load(), because the interval is taken from the period the page holds.
  applyTimer2Period();

  applyCheckState(basicPage_->Check5(), stored.chimeBox);
  chimePage_->load(stored.soundOption, stored.soundFile);

  applyCheckState(basicPage_->Check7(), stored.trayAnimationBox);

  for (int n = 1; n <= 3; ++n) {
    if (stored.faces[n - 1].shown) faces_.show(n);
  }

  applyCheckState(basicPage_->Check3(), stored.startHiddenBox);
  // The faces are shown first and hidden afterwards, so a hidden start still creates and loads
  // them.
  if (stored.startHidden) faces_.hideAll();

  // setChecked() does not emit triggered, so menuClickThroughClick() does not run here and the key
  // is not written back. Without a stored value the action keeps its tick.
  if (stored.clickThrough) menu_->action(MenuItem::ClickThrough)->setChecked(*stored.clickThrough);

  setUpTrayIcon();

  menuStylePage_->load(stored.menuStyle);
  otherPage_->load(stored.doubleClickAction);
  for (int n = 1; n <= 2; ++n) facesPage_->face(n).loadHandColours(stored.faces[n - 1]);
  applyCheckState(basicPage_->Check1(), stored.autostartBox);
  player_->autoPlayAtStart();

  facesPage_->face(3).showSkinCount();

  menu_->action(MenuItem::RandomSkins)->setChecked(stored.randomSkins);
  if (stored.randomSkins) {
    // Seeded before the draw. The milliseconds of a day stay below 86,400,000, so the cast to 32
    // bits loses nothing.
    skins_.seed(static_cast<std::uint32_t>(services_.time->now().time().msecsSinceStartOfDay()));
    facesPage_->drawRandomSkins();
    reloadFaces();
  }
  // Comes last because the answer depends on the click-through tick and on which faces are visible
  // after all the steps above.
  keepMenuReachable();
}

FaceWindow* Form1::face(int n) const { return faces_.face(n); }

// Takes its decision from save.ini and not from the panel's controls: a face whose stored peak is
// 1 is reloaded, and with another value it is closed.
void Form1::reloadFaces() {
  for (int n = 1; n <= 3; ++n) {
    if (storedIs(read(saveini::face(n).peak), 1)) {
      faces_.reload(n);
    } else {
      faces_.close(n);
    }
  }
}

// The order matters. The page must show the stored period before applyTimer2Period() takes it from
// there, and the faces must be reloaded before panelMustStay() asks whether one of them is
// visible.
void Form1::Command1Click() {
  autoAlphaPage_->showPeriod(read(saveini::kAutoAlphaTimer));
  applyTimer2Period();
  reloadFaces();
  if (!panelMustStay()) hidePanel();
  keepMenuReachable();
}

void Form1::trayActivated() {
  reloadFaces();
  hidePanel();
}

void Form1::hidePanel() {
  const bool wasShown = isVisible();
  hide();
  // The closed faces and the panel's drawing leave freed heap behind.
  if (wasShown) releaseFreedMemorySoon(this);
}

bool Form1::trayAvailable() const { return !services_.trayAvailable || services_.trayAvailable(); }

bool Form1::aFaceTakesTheMouse() const {
  // With click-through ticked even a visible face cannot open the menu, so visibility is not
  // looked at.
  if (menu_->action(MenuItem::ClickThrough)->isChecked()) return false;
  return faces_.anyVisible();
}

// Called after each step that may leave no face to click. It does nothing while a tray exists or a
// face takes the mouse; otherwise it shows the panel each time, but explains why only once in the
// life of this Form1.
void Form1::keepMenuReachable() {
  if (!panelMustStay()) return;
  if (!isVisible()) showPanel();
  if (toldPanelStays_) return;
  toldPanelStays_ = true;
  services_.dialogs->showMessage(
      QStringLiteral("这个桌面没有系统托盘，时钟的菜单只能在表盘上按右键打开。"
                     "现在没有可以点击的表盘，所以控制台留在桌面上：在控制台上按右键打开菜单，"
                     "勾选表盘的“是否显示”后按“关闭”显示表盘。"),
      QStringLiteral("朗屿时钟"));
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  // The panel stands in for the missing tray icon.
  if (trayAvailable()) {
    QWidget::contextMenuEvent(event);
    return;
  }
  popUpMenu(event->globalPos());
}

void Form1::showPanel() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // Centres the panel on the primary screen; area.x() and area.y() matter when that screen does
    // not start at 0,0. On 1920 by 1080 the 484 by 318 panel lands at 718,381.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  show();
  raise();
  activateWindow();
}

void Form1::paintEvent(QPaintEvent*) {
  // A borderless window still needs an edge on the desktop.
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  // The outline drawn by drawRect() reaches one pixel past the given width and height. For a width
  // of 484 the right edge would fall on column 484, outside the last column 483, hence the -1.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Form1::closeEvent(QCloseEvent* event) {
  // A close request from the desktop (the panel has no close box) acts as
  // "关闭(&C)"; the program ends only through "退出".
  event->ignore();
  Command1Click();
}

void Form1::showEvent(QShowEvent* event) {
  // The native window handle is null until the window has been created, so the hint is given on
  // showing and not in the constructor.
  if (QWindow* window = windowHandle()) langyu::platform::keepOffTaskbar(*window);
  QWidget::showEvent(event);
}

void Form1::setUpTrayIcon() {
  tray_ = new QSystemTrayIcon(this);
  tray_->setObjectName(QStringLiteral("Tray"));
  tray_->setIcon(trayPicture(10));
  tray_->setToolTip(trayToolTip(services_.time->now().date()));
  connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Context) {
      popUpMenu(QCursor::pos());
    } else if (reason == QSystemTrayIcon::Trigger) {
      trayActivated();
    }
  });
  tray_->show();
}

void Form1::Timer3Timer() {
  // The timer can be started by the tray box in load() before setUpTrayIcon() has made the icon.
  if (!tray_ || !basicPage_->Check7()->isChecked()) return;
  // The last digit of the second picks the frame: second 47 shows picture 7.
  tray_->setIcon(trayPicture(services_.time->now().time().second() % 10));
}

void Form1::setTrayAnimationRunning(bool running) {
  if (running) {
    timer3_->start();
  } else {
    timer3_->stop();
    // Puts the still picture back, since the animation may have stopped on any frame. The icon is
    // still null when load() applies the tray box.
    if (tray_) tray_->setIcon(trayPicture(10));
  }
}

// Takes 0 to 9 for the animation frames and 10 for the still picture; the number indexes an array
// of 11 unchecked. A picture is loaded at its first request and kept, so the tick each second does
// not read the file again.
const QIcon& Form1::trayPicture(int number) {
  QIcon& picture = trayPictures_[number];
  if (picture.isNull()) {
    picture = QIcon(number == 10 ? trayStillIconPath(services_.programFolder)
                                 : trayFrameIconPath(services_.programFolder, number));
  }
  return picture;
}

void Form1::exitProgram() {
  if (tray_) tray_->hide();
  faces_.closeAll();
  // quit() only asks the event loop to end, so the icon and the faces are taken down before it and
  // do not linger until Form1 is destroyed.
  QCoreApplication::quit();
}

void Form1::popUpMenu(const QPoint& globalPosition) { menu_->popUp(globalPosition); }
