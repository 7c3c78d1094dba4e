/*
 * Gathers the three face pages in a tab widget and adds the random button and the skin link below
 * them. The button sends one shared SkinChoices through the pages in turn, and each page draws
 * from its own list. The link only emits a signal, leaving the answer to its listener.
 */
#include "host/panel/FacesPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "host/panel/FacePage.h"
#include "host/panel/PanelControls.h"

namespace langyu::clock {

FacesPage::FacesPage(const PanelContext& panel, FaceSet& faces, SkinChoices& skins, QWidget* parent)
    : QWidget(parent), skins_(skins) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 6, 6, 4);
  layout->setVerticalSpacing(2);
  SSTab2_ = named(new QTabWidget(this), QStringLiteral("SSTab2"));
  static const char16_t* const kCaptions[3] = {u"图形时钟", u"卡通图形时钟", u"卡通数字时钟"};
  for (int n = 1; n <= 3; ++n) {
    // Created without a parent; addTab below hands the page to the tab widget, which then deletes
    // it. Face n sits at index n - 1, as face() expects.
    facePages_[n - 1] = new FacePage(n, panel, faces);
    SSTab2_->addTab(facePages_[n - 1], QString::fromUtf16(kCaptions[n - 1]));
  }
  Label14_ = named(new QLabel(QStringLiteral("<a href=\"#\">下载更多介面皮肤</a>"), this), QStringLiteral("Label14"));
  Label14_->setTextFormat(Qt::RichText);
  Label14_->setCursor(Qt::PointingHandCursor);
  Command9_ = named(new QPushButton(QStringLiteral("随机介面"), this), QStringLiteral("Command9"));
  layout->addWidget(SSTab2_, 0, 0, 1, 2);
  layout->addWidget(Label14_, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(Command9_, 1, 1, Qt::AlignRight);

  connect(Command9_, &QPushButton::clicked, this, [this] { Command9Click(); });
  connect(Label14_, &QLabel::linkActivated, this, [this] { emit moreSkinsAsked(); });
}

void FacesPage::drawRandomSkins() {
  // Each page draws by its list's count, so the pages must have been loaded for a draw to find any
  // skins.
  for (FacePage* page : facePages_) page->drawRandomSkin(skins_);
}

void FacesPage::Command9Click() { drawRandomSkins(); }

}  // namespace langyu::clock
