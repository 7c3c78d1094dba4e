// Form1: start-up, the face windows, apply-and-hide, the tray icon, exit.

#include "Form1.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include "AutoAlphaPeriod.h"
#include "ClockMenu.h"
#include "ColourBox.h"
#include "FaceWindow.h"
#include "FileListBox.h"
#include "MemoryRelease.h"
#include "PanelState.h"
#include "PlayerWindows.h"
#include "StoredValue.h"
#include "TrayIconText.h"
#include "UtilityWindows.h"
#include "panel/AutoAlphaPage.h"
#include "panel/BasicPage.h"
#include "panel/ChimePage.h"
#include "panel/MenuStylePage.h"
#include "panel/OtherPage.h"
#include "panel/PanelControls.h"
#include "platform/TaskbarHint.h"
#include "platform/TimeSource.h"
#include "platform/Paths.h"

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

  connectHandlers();
  connectMenuCommands();

  faceHost_.openMenu = [this](const QPoint& globalPosition) { popUpMenu(globalPosition); };
  faceHost_.runAction = [this](int index) { runDoubleClickAction(index); };
  faceHost_.runAutoTransparency = [this](bool running) { setAutoTransparencyTimerRunning(running); };
  faceHost_.tickStayOnTop = [this](bool ticked) { setStayOnTopTicked(ticked); };
}

Form1::~Form1() {
  for (auto& face : faces_) face.reset();
}

void Form1::connectHandlers() {
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1Click(); });
  for (int n = 1; n <= 3; ++n) {
    connect(Check4_[n], &QCheckBox::stateChanged, this, [this, n](int state) { Check4Click(n, Qt::CheckState(state)); });
    connect(HScroll1_[n], &QScrollBar::valueChanged, this, [this, n](int value) { HScroll1Change(n, value); });
    connect(File1_[n], &FileListBox::clicked, this, [this, n](int index) { File1Click(n, index); });
  }
  connect(File1_[4], &FileListBox::clicked, this, [this](int index) { File1Click(4, index); });
  for (int i = 0; i < 3; ++i) {
    connect(Picture1_[i], &ColourBox::clicked, this, [this, i] { colourBoxClick(1, i); });
    connect(Picture2_[i], &ColourBox::clicked, this, [this, i] { colourBoxClick(2, i); });
  }
  connect(Command9_, &QPushButton::clicked, this, [this] { Command9Click(); });
  connect(Label14_, &QLabel::linkActivated, this, [this] { openAddress(WebAddress::SkinDownload); });

  connect(basicPage_, &BasicPage::chimeSwitched, this, [this](bool on) { setChimeRunning(on); });
  connect(basicPage_, &BasicPage::autoTransparencySwitched, this,
          [this](bool on) { setAutoTransparencyTimerRunning(on); });
  connect(basicPage_, &BasicPage::trayAnimationSwitched, this, [this](bool on) { setTrayAnimationRunning(on); });

}

QString Form1::read(const saveini::Key& key) { return saveini::read(ini_, key); }

void Form1::write(const saveini::Key& key, const QString& value) { saveini::write(ini_, key, value); }

void Form1::load() {
  const QString& folder = services_.programFolder;
  ini_.SpecifyIni(saveini::pathIn(platform::dataFolder(folder)));
  const PanelState stored = loadPanelState(ini_);
  timer1_->start();

  for (int n = 1; n <= 3; ++n) {
    const FacePanelState& face = stored.faces[n - 1];
    File1_[n]->setEntries(SkinChoices::list(folder + QStringLiteral("/Skins/Skin%1").arg(n)));
    if (face.alpha) {
      HScroll1_[n]->setValue(*face.alpha);
      Label1_[n]->setText(QString::number(*face.alpha));
    }
    Label2_[n]->setText(face.skinName);
    File1_[n]->showChosen(face.skinName);
    applyCheckState(Check4_[n], face.shownBox);
  }
  File1_[4]->setEntries(SkinChoices::list(folder + QStringLiteral("/Skins/Skin3/font")));
  Label2_[4]->setText(stored.digitStrip);
  File1_[4]->showChosen(stored.digitStrip);

  applyCheckState(basicPage_->Check2(), stored.autoTransparencyBox);
  setAutoTransparencyTimerRunning(stored.autoTransparency);
  autoAlphaPage_->load(stored.autoAlpha, stored.autoAlphaTimer);
  applyTimer2Period();

  applyCheckState(basicPage_->Check5(), stored.chimeBox);
  chimePage_->load(stored.soundOption, stored.soundFile);

  applyCheckState(basicPage_->Check7(), stored.trayAnimationBox);

  for (int n = 1; n <= 3; ++n) {
    if (stored.faces[n - 1].shown) showFace(n);
  }

  applyCheckState(basicPage_->Check3(), stored.startHiddenBox);
  if (stored.startHidden) hideFaces();

  if (stored.clickThrough) menu_->action(MenuItem::ClickThrough)->setChecked(*stored.clickThrough);

  setUpTrayIcon();

  menuStylePage_->load(stored.menuStyle);
  otherPage_->load(stored.doubleClickAction);
  loadColourBoxes(stored);
  applyCheckState(basicPage_->Check1(), stored.autostartBox);
  player_->autoPlayAtStart();

  skinFrames_[3]->setTitle(QStringLiteral("皮肤选择-共%1个皮肤").arg(File1_[3]->count()));

  menu_->action(MenuItem::RandomSkins)->setChecked(stored.randomSkins);
  if (stored.randomSkins) {
    skins_.seed(static_cast<std::uint32_t>(services_.time->now().time().msecsSinceStartOfDay()));
    drawRandomSkins();
    reloadFaces();
  }
  keepMenuReachable();
}

FaceWindow* Form1::face(int n) const { return faces_[n - 1].get(); }

void Form1::showFace(int n) {
  std::unique_ptr<FaceWindow>& slot = faces_[n - 1];
  if (!slot) {
    if (!services_.createFace) return;
    std::unique_ptr<FaceWindow> created = services_.createFace(n, faceHost_);
    // A face whose skin cannot be loaded stays closed.
    if (!created || !created->load()) return;
    slot = std::move(created);
  }
  slot->show();
}

void Form1::closeFace(int n) { faces_[n - 1].reset(); }

void Form1::reloadFace(int n) {
  closeFace(n);
  showFace(n);
}

void Form1::hideFaces() {
  for (auto& face : faces_) {
    if (face) face->hide();
  }
}

void Form1::reloadFaces() {
  for (int n = 1; n <= 3; ++n) {
    if (storedIs(read(saveini::face(n).peak), 1)) {
      reloadFace(n);
    } else {
      closeFace(n);
    }
  }
}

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
  if (menu_->action(MenuItem::ClickThrough)->isChecked()) return false;
  return std::any_of(faces_.begin(), faces_.end(), [](const auto& face) { return face && face->isVisible(); });
}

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
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Form1::closeEvent(QCloseEvent* event) {
  // A close request from the desktop (the panel has no close box) acts as
  // "关闭(&C)"; the program ends only through "退出".
  event->ignore();
  Command1Click();
}

void Form1::showEvent(QShowEvent* event) {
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
  if (!tray_ || !basicPage_->Check7()->isChecked()) return;
  tray_->setIcon(trayPicture(services_.time->now().time().second() % 10));
}

void Form1::setTrayAnimationRunning(bool running) {
  if (running) {
    timer3_->start();
  } else {
    timer3_->stop();
    if (tray_) tray_->setIcon(trayPicture(10));
  }
}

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
  for (auto& face : faces_) face.reset();
  QCoreApplication::quit();
}

void Form1::popUpMenu(const QPoint& globalPosition) { menu_->popUp(globalPosition); }

void Form1::setAutoTransparencyTimerRunning(bool running) {
  if (!running) {
    timer2_->stop();
  } else if (!timer2_->isActive()) {
    timer2_->start();
  }
}

void Form1::setStayOnTopTicked(bool ticked) { menu_->action(MenuItem::StayOnTop)->setChecked(ticked); }
