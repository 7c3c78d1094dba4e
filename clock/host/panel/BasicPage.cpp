/*
 * Builds the page's check boxes and turns each change of a box into a "1" or "0" written through
 * the panel context. connectHandlers routes every box through one lambda to its own handler, and
 * since it listens to state changes, a box set from code runs the same handler as a clicked one.
 * Three handlers then emit a signal for whoever runs the matching timer, while Check1Click also
 * makes or removes the autostart entry.
 */
#include "host/panel/BasicPage.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "host/panel/PanelControls.h"
#include "platform/launch/Autostart.h"

namespace langyu::clock {

namespace {

const platform::RunValue kRunValue{registry::Hive::LocalMachine, "software\\microsoft\\windows\\currentVersion\\Run",
                                   ""};
// Check1Click names the same run value and entry when it enables and when it disables; a different
// name in one of them would leave an entry that unticking no longer reaches.
constexpr const char* kAutostartEntry = "langyu-clock";

}  // namespace

BasicPage::BasicPage(const PanelContext& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(14);

  auto* picture = named(new QLabel(this), QStringLiteral("Image1"));
  picture->setPixmap(QPixmap(panel_.services.programFolder + QStringLiteral("/Skins/Panel/panel.bmp")));
  picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picture->setFixedSize(218, 214);
  picture->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture, 0, Qt::AlignTop);

  auto* right = new QVBoxLayout;
  right->setSpacing(10);
  auto* settings = new QGroupBox(QStringLiteral("设置"), this);
  auto* settingsLayout = new QVBoxLayout(settings);
  settingsLayout->setSpacing(8);
  Check7_ = named(new QCheckBox(QStringLiteral("动态托盘"), settings), QStringLiteral("Check7"));
  Check5_ = named(new QCheckBox(QStringLiteral("整点报时"), settings), QStringLiteral("Check5"));
  // Set before connectHandlers runs, so this tick writes no key and emits no chimeSwitched.
  Check5_->setChecked(true);  // its state before the file is applied
  settingsLayout->addWidget(Check7_);
  settingsLayout->addWidget(Check5_);
  right->addWidget(settings);
  Check1_ = named(new QCheckBox(QStringLiteral("启动时自动运行"), this), QStringLiteral("Check1"));
  Check2_ = named(new QCheckBox(QStringLiteral("自动透明"), this), QStringLiteral("Check2"));
  Check3_ = named(new QCheckBox(QStringLiteral("以最小化启动"), this), QStringLiteral("Check3"));
  for (QCheckBox* box : {Check1_, Check2_, Check3_}) {
    box->setContentsMargins(10, 0, 0, 0);
    right->addWidget(box);
  }
  right->addStretch();
  txtWin_ = named(new QLineEdit(this), QStringLiteral("txtWin"));
  txtWin_->hide();
  layout->addLayout(right, 1);

  connectHandlers();
}

void BasicPage::connectHandlers() {
  // Grey check boxes do nothing; leaving grey makes a box two-state again.
  const auto onCheck = [this](QCheckBox* box, void (BasicPage::*handler)(bool)) {
    // The signal comes only when the state really changes: ticking the already ticked Check5_ from
    // code runs no handler.
    connect(box, &QCheckBox::stateChanged, this, [this, box, handler](int state) {
      if (state == Qt::PartiallyChecked) return;
      box->setTristate(false);
      (this->*handler)(state == Qt::Checked);
    });
  };
  onCheck(Check1_, &BasicPage::Check1Click);
  onCheck(Check2_, &BasicPage::Check2Click);
  onCheck(Check3_, &BasicPage::Check3Click);
  onCheck(Check5_, &BasicPage::Check5Click);
  onCheck(Check7_, &BasicPage::Check7Click);
}

// The key is written first, so the choice is stored even where there is no autostart service and
// the method returns early.
void BasicPage::Check1Click(bool ticked) {
  panel_.write(saveini::kAuto, ticked ? "1" : "0");
  const HostServices& services = panel_.services;
  if (!services.autostart) return;
  // A registry value that may not be written is ignored, as on Windows; the
  // autostart entry is what starts the program here.
  if (ticked) {
    const QFileInfo program(services.programFile);
    // The run text is built in the Windows form: with the folder /opt/clock and the program file
    // /opt/clock/langyu it becomes /opt/clock\langyu.exe. The autostart entry gets the program
    // file's path unchanged.
    const std::string runText =
        (services.programFolder + u'\\' + program.fileName() + QStringLiteral(".exe")).toStdString();
    services.autostart->enable(kRunValue, runText, {kAutostartEntry, "朗屿时钟", services.programFile.toStdString()});
  } else {
    services.autostart->disable(kRunValue, platform::RunValueRemoval::WriteEmpty, kAutostartEntry);
  }
}

void BasicPage::Check2Click(bool ticked) {
  // Written before the signal, so a slot that reads the key back finds the new state. The chime
  // and tray handlers keep the same order.
  panel_.write(saveini::kAutoAlphaValue, ticked ? "1" : "0");
  emit autoTransparencySwitched(ticked);
}

// Has no signal: the flag is stored and nothing else on this page changes.
void BasicPage::Check3Click(bool ticked) { panel_.write(saveini::kMinimize, ticked ? "1" : "0"); }

void BasicPage::Check5Click(bool ticked) {
  panel_.write(saveini::kSoundValue, ticked ? "1" : "0");
  emit chimeSwitched(ticked);
}

void BasicPage::Check7Click(bool ticked) {
  panel_.write(saveini::kTray, ticked ? "1" : "0");
  emit trayAnimationSwitched(ticked);
}

}  // namespace langyu::clock
