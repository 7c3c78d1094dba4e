// The pages of the control panel: every control with its caption and its
// form name. Handlers are connected in Form1.cpp, once the stored values have
// somewhere to go.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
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
#include "MenuStylePreview.h"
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
  SSTab1_->addTab(createBasicPage(), QStringLiteral("基本设置"));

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
  SSTab3_->addTab(createChimePage(), QStringLiteral("整点报时设置"));
  SSTab3_->addTab(createAutoAlphaPage(), QStringLiteral("自动透明设置"));
  SSTab3_->addTab(createMenuStylePage(), QStringLiteral("个性化菜单"));
  SSTab3_->addTab(createOtherPage(), QStringLiteral("其它"));
  personalLayout->addWidget(SSTab3_);
  SSTab1_->addTab(personalPage, QStringLiteral("个性化设置"));

  Command1_ = named(new QPushButton(QStringLiteral("关闭(&C)"), this), QStringLiteral("Command1"));
  Command1_->setGeometry(kPanelWidth - 96, kPanelHeight - 33, 88, 26);
}

QWidget* Form1::createBasicPage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(14);

  auto* picture = named(new QLabel(page), QStringLiteral("Image1"));
  picture->setPixmap(QPixmap(services_.programFolder + QStringLiteral("/Skins/Panel/panel.bmp")));
  picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picture->setFixedSize(218, 214);
  picture->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture, 0, Qt::AlignTop);

  auto* right = new QVBoxLayout;
  right->setSpacing(10);
  auto* settings = frame(QStringLiteral("设置"), page);
  auto* settingsLayout = new QVBoxLayout(settings);
  settingsLayout->setSpacing(8);
  Check7_ = named(new QCheckBox(QStringLiteral("动态托盘"), settings), QStringLiteral("Check7"));
  Check5_ = named(new QCheckBox(QStringLiteral("整点报时"), settings), QStringLiteral("Check5"));
  Check5_->setChecked(true);  // its state before the file is applied
  settingsLayout->addWidget(Check7_);
  settingsLayout->addWidget(Check5_);
  right->addWidget(settings);
  Check1_ = named(new QCheckBox(QStringLiteral("启动时自动运行"), page), QStringLiteral("Check1"));
  Check2_ = named(new QCheckBox(QStringLiteral("自动透明"), page), QStringLiteral("Check2"));
  Check3_ = named(new QCheckBox(QStringLiteral("以最小化启动"), page), QStringLiteral("Check3"));
  for (QCheckBox* box : {Check1_, Check2_, Check3_}) {
    box->setContentsMargins(10, 0, 0, 0);
    right->addWidget(box);
  }
  right->addStretch();
  txtWin_ = named(new QLineEdit(page), QStringLiteral("txtWin"));
  txtWin_->hide();
  layout->addLayout(right, 1);
  return page;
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

QWidget* Form1::createChimePage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, 6, 8, 6);

  soundKinds_ = new QButtonGroup(page);
  auto* voices = frame(QStringLiteral("使用语音报时"), page);
  auto* voicesLayout = new QGridLayout(voices);
  voicesLayout->setHorizontalSpacing(10);
  Option1_ = named(new QRadioButton(QStringLiteral("靓仔报时"), voices), QStringLiteral("Option1"));
  Command6_ = named(new QPushButton(QStringLiteral("试报"), voices), QStringLiteral("Command6"));
  Option2_ = named(new QRadioButton(QStringLiteral("靓女报时"), voices), QStringLiteral("Option2"));
  Command7_ = named(new QPushButton(QStringLiteral("试报"), voices), QStringLiteral("Command7"));
  Option1_->setChecked(true);  // its state before the file is applied
  voicesLayout->addWidget(Option1_, 0, 0);
  voicesLayout->addWidget(Command6_, 0, 1);
  voicesLayout->setColumnMinimumWidth(2, 30);
  voicesLayout->addWidget(Option2_, 0, 3);
  voicesLayout->addWidget(Command7_, 0, 4);
  voicesLayout->setColumnStretch(5, 1);
  layout->addWidget(voices);

  auto* own = frame(QStringLiteral("使用性化铃声"), page);
  auto* ownLayout = new QGridLayout(own);
  ownLayout->setHorizontalSpacing(8);
  Option3_ = named(new QRadioButton(QStringLiteral("个性化铃声"), own), QStringLiteral("Option3"));
  Text1_ = named(new QLineEdit(own), QStringLiteral("Text1"));
  Command2_ = named(new QPushButton(QStringLiteral("浏览"), own), QStringLiteral("Command2"));
  Command5_ = named(new QPushButton(QStringLiteral("试听"), own), QStringLiteral("Command5"));
  Command8_ = named(new QPushButton(QStringLiteral("停止"), own), QStringLiteral("Command8"));
  ownLayout->addWidget(Option3_, 0, 0, 1, 4);
  ownLayout->addWidget(Text1_, 1, 0, 1, 4);
  ownLayout->addWidget(Command2_, 2, 1);
  ownLayout->addWidget(Command5_, 2, 2);
  ownLayout->addWidget(Command8_, 2, 3);
  ownLayout->setColumnStretch(0, 1);
  layout->addWidget(own);
  layout->addStretch();

  // One choice of three, although the voices and the sound file sit in two frames.
  soundKinds_->addButton(Option1_, 1);
  soundKinds_->addButton(Option2_, 2);
  soundKinds_->addButton(Option3_, 3);
  return page;
}

QWidget* Form1::createAutoAlphaPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, 6, 8, 6);

  auto* period = frame(QStringLiteral("自动透明等待时间"), page);
  auto* periodLayout = new QGridLayout(period);
  periodLayout->setHorizontalSpacing(8);
  Text_autoAlphaTimer_ = named(new QLineEdit(period), QStringLiteral("Text_autoAlphaTimer"));
  Text_autoAlphaTimer_->setFixedWidth(90);
  Command3_ = named(new QPushButton(QStringLiteral("默认(5000)"), period), QStringLiteral("Command3"));
  Command4_ = named(new QPushButton(QStringLiteral("确实"), period), QStringLiteral("Command4"));
  periodLayout->addWidget(Text_autoAlphaTimer_, 0, 0);
  periodLayout->addWidget(new QLabel(QStringLiteral("毫秒"), period), 0, 1);
  periodLayout->addWidget(Command3_, 0, 3);
  periodLayout->addWidget(Command4_, 0, 4);
  periodLayout->addWidget(new QLabel(QStringLiteral("值范围（5000-65535）"), period), 1, 0, 1, 3);
  periodLayout->setColumnStretch(2, 1);
  layout->addWidget(period);

  auto* opacity = frame(QStringLiteral("设置透明度"), page);
  auto* opacityLayout = new QHBoxLayout(opacity);
  opacityLayout->setSpacing(10);
  HScroll2_ = named(new QScrollBar(Qt::Horizontal, opacity), QStringLiteral("HScroll2"));
  HScroll2_->setRange(20, 150);
  HScroll2_->setValue(20);
  HScroll2_->setPageStep(10);
  Label4_ = named(new QLabel(QStringLiteral("20"), opacity), QStringLiteral("Label4"));
  Label4_->setMinimumWidth(26);
  Label4_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  opacityLayout->addWidget(new QLabel(QStringLiteral("透明度(20-150)"), opacity));
  opacityLayout->addWidget(HScroll2_, 1);
  opacityLayout->addWidget(Label4_);
  layout->addWidget(opacity);
  layout->addStretch();
  return page;
}

QWidget* Form1::createMenuStylePage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, 6, 8, 6);
  auto* styles = frame(QStringLiteral("菜单风格"), page);
  auto* stylesLayout = new QHBoxLayout(styles);
  Combo1_ = named(new QComboBox(styles), QStringLiteral("Combo1"));
  Combo1_->setMinimumWidth(140);
  std::vector<MenuStylePreview::Item> sample;
  // A few items of the menu itself, with a separator (no item) before the last.
  const std::optional<MenuItem> shown[] = {MenuItem::ClockSettings, MenuItem::Alarm, MenuItem::VoiceMenu, std::nullopt,
                                           MenuItem::Exit};
  for (const std::optional<MenuItem>& item : shown) {
    if (!item) {
      sample.push_back({QStringLiteral("-"), {}, false});
      continue;
    }
    const QAction* action = menu_->action(*item);
    sample.push_back({action->text(), action->icon(), action->menu() != nullptr});
  }
  menuPreview_ = new MenuStylePreview(std::move(sample), styles);
  stylesLayout->setContentsMargins(12, 8, 12, 10);
  stylesLayout->addWidget(Combo1_, 0, Qt::AlignTop);
  stylesLayout->addStretch();
  stylesLayout->addWidget(menuPreview_, 0, Qt::AlignTop);
  stylesLayout->addStretch();
  layout->addWidget(styles);
  layout->addStretch();
  return page;
}

QWidget* Form1::createOtherPage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(14, 14, 14, 14);
  Combo2_ = named(new QComboBox(page), QStringLiteral("Combo2"));
  Combo2_->setMinimumWidth(160);
  layout->addWidget(new QLabel(QStringLiteral("双击时钟运行动作:"), page), 0, Qt::AlignTop);
  layout->addWidget(Combo2_, 0, Qt::AlignTop);
  layout->addStretch();
  return page;
}
