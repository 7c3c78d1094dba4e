/*
 * Builds the page that sets the waiting time and opacity of automatic transparency, and writes
 * changes to the settings through the panel context. The two settings are saved differently: a
 * scroll bar move is written at once, while a typed period is written only when Command4 is
 * clicked and the text passes the check. Stored values enter through load after construction.
 */
#include "host/panel/AutoAlphaPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "host/AutoAlphaPeriod.h"
#include "host/panel/PanelControls.h"

namespace langyu::clock {

AutoAlphaPage::AutoAlphaPage(const PanelContext& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);

  auto* period = new QGroupBox(QStringLiteral("自动透明等待时间"), this);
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
  // Column 2 is empty in the first row and takes the spare width, which pushes both buttons to the
  // right.
  periodLayout->setColumnStretch(2, 1);
  layout->addWidget(period);

  auto* opacity = new QGroupBox(QStringLiteral("设置透明度"), this);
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

  // Connected after the initial values are set, so building the page writes nothing to the
  // settings.
  connect(HScroll2_, &QScrollBar::valueChanged, this, [this](int value) { HScroll2Change(value); });
  connect(Command3_, &QPushButton::clicked, this, [this] { Command3Click(); });
  connect(Command4_, &QPushButton::clicked, this, [this] { Command4Click(); });
}

// Without a stored opacity the bar and its label keep their initial 20; the period text is shown
// as given, unchecked.
void AutoAlphaPage::load(std::optional<int> autoAlpha, const QString& period) {
  if (autoAlpha) {
    // The label is set directly because the scroll bar signals only a change: a stored 20 equals
    // the initial value and would not run the handler. Another value, such as 80, does run it and
    // is written back.
    Label4_->setText(QString::number(*autoAlpha));
    HScroll2_->setValue(*autoAlpha);
  }
  showPeriod(period);
}

QString AutoAlphaPage::period() const { return Text_autoAlphaTimer_->text(); }

// Changes the field only; nothing is stored.
void AutoAlphaPage::showPeriod(const QString& period) { Text_autoAlphaTimer_->setText(period); }

void AutoAlphaPage::HScroll2Change(int value) {
  Label4_->setText(QString::number(value));
  panel_.write(saveini::kAutoAlpha, QString::number(value));
}

// Stores the default at once, with no need for Command4.
void AutoAlphaPage::Command3Click() {
  Text_autoAlphaTimer_->setText(QStringLiteral("5000"));
  panel_.write(saveini::kAutoAlphaTimer, QStringLiteral("5000"));
}

void AutoAlphaPage::Command4Click() {
  // Without a result the message appears, the earlier stored period stays, and the typed text is
  // left for correction. Otherwise the returned text is stored, not the field's own.
  const std::optional<QString> period = autoAlphaPeriodToStore(Text_autoAlphaTimer_->text());
  if (!period) {
    panel_.services.dialogs->showMessage(QStringLiteral("自动透明等待时间不在（1000-65535）值范围内"),
                                         QStringLiteral("朗屿时钟"));
    return;
  }
  panel_.write(saveini::kAutoAlphaTimer, *period);
}

}  // namespace langyu::clock
