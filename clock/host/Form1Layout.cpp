// The pages of the control panel: every control with its caption and its
// form name. Handlers are connected in Form1.cpp, once the stored values have
// somewhere to go.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

#include "ClockMenu.h"
#include "ColorRef.h"
#include "ColourBox.h"
#include "FileListBox.h"
#include "Form1.h"
#include "panel/AutoAlphaPage.h"
#include "panel/BasicPage.h"
#include "panel/ChimePage.h"
#include "panel/MenuStylePage.h"
#include "panel/OtherPage.h"
#include "SaveIni.h"

using namespace langyu::clock;

namespace {

constexpr int kPanelWidth = 484;
constexpr int kPanelHeight = 318;

template <typename W>
W* named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QGroupBox* frame(const QString& caption, QWidget* parent) {
  auto* box = new QGroupBox(caption, parent);
  return box;
}

}  // namespace

void Form1::createControls() {
  setFixedSize(kPanelWidth, kPanelHeight);

  SSTab1_ = named(new QTabWidget(this), QStringLiteral("SSTab1"));
  SSTab1_->setGeometry(6, 6, kPanelWidth - 12, kPanelHeight - 44);
  basicPage_ = new BasicPage(panel_);
  SSTab1_->addTab(basicPage_, QStringLiteral("基本设置"));

  auto* facesPage = new QWidget;
  auto* facesLayout = new QGridLayout(facesPage);
  facesLayout->setContentsMargins(6, 6, 6, 4);
  facesLayout->setVerticalSpacing(2);
  SSTab2_ = named(new QTabWidget(facesPage), QStringLiteral("SSTab2"));
  SSTab2_->addTab(createFacePage(1), QStringLiteral("图形时钟"));
  SSTab2_->addTab(createFacePage(2), QStringLiteral("卡通图形时钟"));
  SSTab2_->addTab(createFacePage(3), QStringLiteral("卡通数字时钟"));
  Label14_ = named(new QLabel(QStringLiteral("<a href=\"#\">下载更多介面皮肤</a>"), facesPage), QStringLiteral("Label14"));
  Label14_->setTextFormat(Qt::RichText);
  Label14_->setCursor(Qt::PointingHandCursor);
  Command9_ = named(new QPushButton(QStringLiteral("随机介面"), facesPage), QStringLiteral("Command9"));
  facesLayout->addWidget(SSTab2_, 0, 0, 1, 2);
  facesLayout->addWidget(Label14_, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
  facesLayout->addWidget(Command9_, 1, 1, Qt::AlignRight);
  SSTab1_->addTab(facesPage, QStringLiteral("时钟属性"));

  auto* personalPage = new QWidget;
  auto* personalLayout = new QVBoxLayout(personalPage);
  personalLayout->setContentsMargins(6, 6, 6, 6);
  SSTab3_ = named(new QTabWidget(personalPage), QStringLiteral("SSTab3"));
  chimePage_ = new ChimePage(panel_);
  SSTab3_->addTab(chimePage_, QStringLiteral("整点报时设置"));
  autoAlphaPage_ = new AutoAlphaPage(panel_);
  SSTab3_->addTab(autoAlphaPage_, QStringLiteral("自动透明设置"));
  menuStylePage_ = new MenuStylePage(panel_, *menu_);
  SSTab3_->addTab(menuStylePage_, QStringLiteral("个性化菜单"));
  otherPage_ = new OtherPage(panel_);
  SSTab3_->addTab(otherPage_, QStringLiteral("其它"));
  personalLayout->addWidget(SSTab3_);
  SSTab1_->addTab(personalPage, QStringLiteral("个性化设置"));

  Command1_ = named(new QPushButton(QStringLiteral("关闭(&C)"), this), QStringLiteral("Command1"));
  Command1_->setGeometry(kPanelWidth - 96, kPanelHeight - 33, 88, 26);
}

QWidget* Form1::createFacePage(int n) {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setHorizontalSpacing(8);
  layout->setVerticalSpacing(3);

  skinFrames_[n] = frame(QStringLiteral("皮肤选择"), page);
  auto* listLayout = new QVBoxLayout(skinFrames_[n]);
  listLayout->setContentsMargins(4, 2, 4, 4);
  File1_[n] = named(new FileListBox(skinFrames_[n]), indexed("File1", n));
  listLayout->addWidget(File1_[n]);
  layout->addWidget(skinFrames_[n], 0, 0, 4, 1);
  layout->setColumnStretch(0, 5);

  auto* current = frame(QStringLiteral("当前使用的皮肤："), page);
  auto* currentLayout = new QVBoxLayout(current);
  currentLayout->setContentsMargins(8, 0, 8, 2);
  Label2_[n] = named(new QLabel(current), indexed("Label2", n));
  currentLayout->addWidget(Label2_[n]);
  layout->addWidget(current, 0, 1);

  auto* alpha = frame(QStringLiteral("透明度(1-255)"), page);
  auto* alphaLayout = new QHBoxLayout(alpha);
  alphaLayout->setContentsMargins(8, 0, 8, 2);
  HScroll1_[n] = named(new QScrollBar(Qt::Horizontal, alpha), indexed("HScroll1", n));
  HScroll1_[n]->setRange(1, 255);
  HScroll1_[n]->setValue(255);
  HScroll1_[n]->setPageStep(16);
  Label1_[n] = named(new QLabel(QStringLiteral("255"), alpha), indexed("Label1", n));
  Label1_[n]->setMinimumWidth(24);
  Label1_[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  alphaLayout->addWidget(HScroll1_[n], 1);
  alphaLayout->addWidget(Label1_[n]);
  layout->addWidget(alpha, 1, 1);

  Check4_[n] = named(new QCheckBox(QStringLiteral("是否显示"), page), indexed("Check4", n));
  layout->addWidget(Check4_[n], 2, 1);
  layout->setColumnStretch(1, 6);

  if (n < 3) {
    auto* colours = frame(QStringLiteral("指针颜色"), page);
    auto* coloursLayout = new QGridLayout(colours);
    coloursLayout->setContentsMargins(8, 2, 8, 4);
    coloursLayout->setVerticalSpacing(4);
    static const char16_t* const kCaptions[3] = {u"秒针颜色", u"分针颜色", u"时针颜色"};
    auto& boxes = n == 1 ? Picture1_ : Picture2_;
    for (int i = 0; i < 3; ++i) {
      boxes[i] = named(new ColourBox(colourFromColorRef(saveini::kHandColoursBeforeLoad[i]), colours),
                       indexed(n == 1 ? "Picture1" : "Picture2", i));
      coloursLayout->addWidget(new QLabel(QString::fromUtf16(kCaptions[i]), colours), i, 0);
      coloursLayout->addWidget(boxes[i], i, 1);
    }
    layout->addWidget(colours, 0, 2, 4, 1, Qt::AlignTop);
  } else {
    auto* fonts = frame(QStringLiteral("时间字型选择"), page);
    auto* fontsLayout = new QVBoxLayout(fonts);
    fontsLayout->setContentsMargins(4, 2, 4, 4);
    File1_[4] = named(new FileListBox(fonts), QStringLiteral("File1(4)"));
    fontsLayout->addWidget(File1_[4]);
    layout->addWidget(fonts, 0, 2, 3, 1);
    auto* currentFont = frame(QStringLiteral("当前使用的时间字型："), page);
    auto* currentFontLayout = new QVBoxLayout(currentFont);
    currentFontLayout->setContentsMargins(8, 0, 8, 2);
    Label2_[4] = named(new QLabel(currentFont), QStringLiteral("Label2(4)"));
    currentFontLayout->addWidget(Label2_[4]);
    layout->addWidget(currentFont, 3, 1, 1, 2);
  }
  layout->setColumnStretch(2, 4);
  layout->setRowStretch(3, 1);
  return page;
}
