// Form1's window: the three tabs of the panel with their pages, "关闭(&C)"
// below them, and what Form1 does on the pages' signals.

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "host/Form1.h"
#include "host/panel/AutoAlphaPage.h"
#include "host/panel/BasicPage.h"
#include "host/panel/ChimePage.h"
#include "host/panel/FacesPage.h"
#include "host/panel/MenuStylePage.h"
#include "host/panel/OtherPage.h"
#include "host/panel/PanelControls.h"

using namespace langyu::clock;

namespace {

constexpr int kPanelWidth = 484;
constexpr int kPanelHeight = 318;

}  // namespace

// Builds the widgets without running anything on them. Pages are created without a parent and
// become owned by their tab widget through addTab(). They share panel_, and with it the one
// settings file.
void Form1::createControls() {
  setFixedSize(kPanelWidth, kPanelHeight);

  SSTab1_ = named(new QTabWidget(this), QStringLiteral("SSTab1"));
  // Leaves room for the button row: the tabs are 472 by 274 and end at y 280, while the button
  // starts at y 285 and ends at 311, inside the height of 318.
  SSTab1_->setGeometry(6, 6, kPanelWidth - 12, kPanelHeight - 44);
  basicPage_ = new BasicPage(panel_);
  SSTab1_->addTab(basicPage_, QStringLiteral("基本设置"));
  facesPage_ = new FacesPage(panel_, faces_, skins_);
  SSTab1_->addTab(facesPage_, QStringLiteral("时钟属性"));

  auto* personalPage = new QWidget;
  auto* personalLayout = new QVBoxLayout(personalPage);
  personalLayout->setContentsMargins(6, 6, 6, 6);
  SSTab3_ = named(new QTabWidget(personalPage), QStringLiteral("SSTab3"));
  chimePage_ = new ChimePage(panel_);
  SSTab3_->addTab(chimePage_, QStringLiteral("整点报时设置"));
  autoAlphaPage_ = new AutoAlphaPage(panel_);
  SSTab3_->addTab(autoAlphaPage_, QStringLiteral("自动透明设置"));
  // Dereferences menu_, so the constructor has to create the menu before it calls
  // createControls().
  menuStylePage_ = new MenuStylePage(panel_, *menu_);
  SSTab3_->addTab(menuStylePage_, QStringLiteral("个性化菜单"));
  otherPage_ = new OtherPage(panel_);
  SSTab3_->addTab(otherPage_, QStringLiteral("其它"));
  personalLayout->addWidget(SSTab3_);
  SSTab1_->addTab(personalPage, QStringLiteral("个性化设置"));

  Command1_ = named(new QPushButton(QStringLiteral("关闭(&C)"), this), QStringLiteral("Command1"));
  Command1_->setGeometry(kPanelWidth - 96, kPanelHeight - 33, 88, 26);
}

// Needs the widgets from createControls() and must run before load(): the boxes filled there emit
// these signals, which is how the stored switches start or stop the timers.
void Form1::connectPages() {
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(basicPage_, &BasicPage::chimeSwitched, this, [this](bool on) { setChimeRunning(on); });
  connect(basicPage_, &BasicPage::autoTransparencySwitched, this,
          [this](bool on) { setAutoTransparencyTimerRunning(on); });
  connect(basicPage_, &BasicPage::trayAnimationSwitched, this, [this](bool on) { setTrayAnimationRunning(on); });
  connect(facesPage_, &FacesPage::moreSkinsAsked, this, [this] { openAddress(WebAddress::SkinDownload); });
}
