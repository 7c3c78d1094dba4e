/*
 * Builds and runs the settings page of one face, whose number n_ picks its keys, its skin folder
 * and its window in the shared FaceSet. Faces 1 and 2 get three hand colour boxes, face 3 a second
 * list for its digit strips. User changes go through handlers that write the key and pass the
 * change on to the face. The load methods fill the controls after construction, and some of the
 * values they set run those same handlers. The skin list must be loaded before its skins can be
 * counted or drawn from.
 */
#include "host/panel/FacePage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "faces/FaceWindow.h"
#include "host/ColourBox.h"
#include "host/FaceSet.h"
#include "host/FileListBox.h"
#include "host/PanelState.h"
#include "host/SkinChoices.h"
#include "host/panel/PanelControls.h"
#include "settings/StoredColour.h"

namespace langyu::clock {

FacePage::FacePage(int n, const PanelContext& panel, FaceSet& faces, QWidget* parent)
    : QWidget(parent), n_(n), panel_(panel), faces_(faces) {
  layout_ = new QGridLayout(this);
  layout_->setContentsMargins(6, 4, 6, 4);
  layout_->setHorizontalSpacing(8);
  layout_->setVerticalSpacing(3);

  skinFrame_ = new QGroupBox(QStringLiteral("皮肤选择"), this);
  auto* listLayout = new QVBoxLayout(skinFrame_);
  listLayout->setContentsMargins(4, 2, 4, 4);
  File1_ = named(new FileListBox(skinFrame_), indexedName("File1", n));
  listLayout->addWidget(File1_);
  layout_->addWidget(skinFrame_, 0, 0, 4, 1);
  layout_->setColumnStretch(0, 5);

  auto* current = new QGroupBox(QStringLiteral("当前使用的皮肤："), this);
  auto* currentLayout = new QVBoxLayout(current);
  currentLayout->setContentsMargins(8, 0, 8, 2);
  Label2_ = named(new QLabel(current), indexedName("Label2", n));
  currentLayout->addWidget(Label2_);
  layout_->addWidget(current, 0, 1);

  auto* alpha = new QGroupBox(QStringLiteral("透明度(1-255)"), this);
  auto* alphaLayout = new QHBoxLayout(alpha);
  alphaLayout->setContentsMargins(8, 0, 8, 2);
  HScroll1_ = named(new QScrollBar(Qt::Horizontal, alpha), indexedName("HScroll1", n));
  // The range has to come before the value: a new scroll bar runs from 0 to 99 and would hold 255
  // down to 99.
  HScroll1_->setRange(1, 255);
  HScroll1_->setValue(255);
  HScroll1_->setPageStep(16);
  Label1_ = named(new QLabel(QStringLiteral("255"), alpha), indexedName("Label1", n));
  Label1_->setMinimumWidth(24);
  Label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  alphaLayout->addWidget(HScroll1_, 1);
  alphaLayout->addWidget(Label1_);
  layout_->addWidget(alpha, 1, 1);

  Check4_ = named(new QCheckBox(QStringLiteral("是否显示"), this), indexedName("Check4", n));
  layout_->addWidget(Check4_, 2, 1);
  layout_->setColumnStretch(1, 6);

  // Only one of the two groups is built. The pointers of the other stay null, which
  // connectHandlers tests and which decides which load methods a page may be given.
  if (n < 3) {
    createHandColours();
  } else {
    createDigitStrips();
  }
  layout_->setColumnStretch(2, 4);
  layout_->setRowStretch(3, 1);
  // Connected last, so the starting opacity of 255 is not written over the stored one.
  connectHandlers();
}

void FacePage::createHandColours() {
  auto* colours = new QGroupBox(QStringLiteral("指针颜色"), this);
  auto* coloursLayout = new QGridLayout(colours);
  coloursLayout->setContentsMargins(8, 2, 8, 4);
  coloursLayout->setVerticalSpacing(4);
  static const char16_t* const kCaptions[3] = {u"秒针颜色", u"分针颜色", u"时针颜色"};
  // The index is 0 for the second hand, 1 for the minute hand and 2 for the hour hand. The stored
  // colours, the colour keys and setHandColour are all indexed alike, so the order must not change
  // in one place alone.
  for (int i = 0; i < 3; ++i) {
    colourBoxes_[i] = named(new ColourBox(colourFromColorRef(saveini::kHandColoursBeforeLoad[i]), colours),
                            indexedName(n_ == 1 ? "Picture1" : "Picture2", i));
    coloursLayout->addWidget(new QLabel(QString::fromUtf16(kCaptions[i]), colours), i, 0);
    coloursLayout->addWidget(colourBoxes_[i], i, 1);
  }
  layout_->addWidget(colours, 0, 2, 4, 1, Qt::AlignTop);
}

void FacePage::createDigitStrips() {
  auto* fonts = new QGroupBox(QStringLiteral("时间字型选择"), this);
  auto* fontsLayout = new QVBoxLayout(fonts);
  fontsLayout->setContentsMargins(4, 2, 4, 4);
  // The 4 marks the second list of face 3, not a fourth face; File1Click tells the lists apart by
  // it.
  fontList_ = named(new FileListBox(fonts), QStringLiteral("File1(4)"));
  fontsLayout->addWidget(fontList_);
  // Covers three rows, not four as the hand colours do, because the current strip's frame takes
  // the fourth row across columns 1 and 2.
  layout_->addWidget(fonts, 0, 2, 3, 1);
  auto* currentFont = new QGroupBox(QStringLiteral("当前使用的时间字型："), this);
  auto* currentFontLayout = new QVBoxLayout(currentFont);
  currentFontLayout->setContentsMargins(8, 0, 8, 2);
  fontLabel_ = named(new QLabel(currentFont), QStringLiteral("Label2(4)"));
  currentFontLayout->addWidget(fontLabel_);
  layout_->addWidget(currentFont, 3, 1, 1, 2);
}

void FacePage::connectHandlers() {
  connect(Check4_, &QCheckBox::stateChanged, this, [this](int state) { Check4Click(Qt::CheckState(state)); });
  connect(HScroll1_, &QScrollBar::valueChanged, this, [this](int value) { HScroll1Change(value); });
  connect(File1_, &FileListBox::clicked, this, [this](int index) { File1Click(n_, index); });
  // Passes 4 instead of n_, so that one handler serves both lists.
  if (fontList_) connect(fontList_, &FileListBox::clicked, this, [this](int index) { File1Click(4, index); });
  for (int i = 0; i < 3; ++i) {
    if (colourBoxes_[i]) connect(colourBoxes_[i], &ColourBox::clicked, this, [this, i] { colourBoxClick(i); });
  }
}

void FacePage::load(const FacePanelState& stored) {
  File1_->setEntries(
      SkinChoices::list(panel_.services.programFolder + QStringLiteral("/Skins/Skin%1").arg(n_)));
  if (stored.alpha) {
    // Runs HScroll1Change when the value differs from the current one, which writes the key again.
    // A stored 255 on a fresh page changes nothing and emits nothing.
    HScroll1_->setValue(*stored.alpha);
    Label1_->setText(QString::number(*stored.alpha));
  }
  Label2_->setText(stored.skinName);
  File1_->showChosen(stored.skinName);
  // Comes last because a tick runs Check4Click, which shows the face; by then the opacity and the
  // skin name are in place.
  applyCheckState(Check4_, stored.shownBox);
}

// For the page of face 3 only: fontList_ and fontLabel_ are null on the others.
void FacePage::loadDigitStrips(const QString& digitStrip) {
  fontList_->setEntries(SkinChoices::list(panel_.services.programFolder + QStringLiteral("/Skins/Skin3/font")));
  fontLabel_->setText(digitStrip);
  fontList_->showChosen(digitStrip);
}

// For the pages of faces 1 and 2 only, since face 3 has no colour boxes. A colour that was not
// stored leaves its box at the starting colour, and this method itself writes no key.
void FacePage::loadHandColours(const FacePanelState& stored) {
  for (int i = 0; i < 3; ++i) {
    if (const auto& colour = stored.handColours[i]) colourBoxes_[i]->setColour(*colour);
  }
}

// Counts the entries now in the list, so it belongs after load().
void FacePage::showSkinCount() { skinFrame_->setTitle(QStringLiteral("皮肤选择-共%1个皮肤").arg(File1_->count())); }

void FacePage::drawRandomSkin(SkinChoices& skins) {
  // An empty folder draws -1, which chooses nothing: the face keeps its skin.
  File1_->setListIndex(skins.draw(File1_->count()));
}

void FacePage::Check4Click(Qt::CheckState state) {
  // Grey is neither shown nor hidden: no key is written and the face is left alone.
  if (state == Qt::PartiallyChecked) return;
  Check4_->setTristate(false);
  if (state == Qt::Checked) {
    panel_.write(saveini::face(n_).peak, QStringLiteral("1"));
    faces_.show(n_);
  } else {
    panel_.write(saveini::face(n_).peak, QStringLiteral("0"));
    faces_.close(n_);
  }
}

// Runs for each step while the bar is dragged, and each step is stored. When the face has no
// window, storing the value is all that happens to it.
void FacePage::HScroll1Change(int value) {
  Label1_->setText(QString::number(value));
  panel_.write(saveini::face(n_).Alpha, QString::number(value));
  if (FaceWindow* face = faces_.face(n_)) face->setAlpha(value);
}

// Here n names the list, not the face: 1 to 3 is the page's own skin list, 4 the digit strips,
// whose choice goes under the font key of face 3.
void FacePage::File1Click(int n, int index) {
  FileListBox* list = n == 4 ? fontList_ : File1_;
  QListWidgetItem* item = list->item(index);
  // An index without an item leaves the label, the key and the face as they are.
  if (!item) return;
  const QString name = item->text();
  (n == 4 ? fontLabel_ : Label2_)->setText(name);
  if (n == 4) {
    panel_.write(saveini::face(3).font, name);
  } else {
    panel_.write(saveini::face(n).SkinName, name);
  }
  // Follows the write, because reload is given only the face's number and not the new name. It
  // takes n_, not n, as a digit strip has n = 4 but belongs to face 3.
  faces_.reload(n_);
}

void FacePage::colourBoxClick(int hand) {
  ColourBox* box = colourBoxes_[hand];
  const std::optional<QColor> chosen = panel_.services.dialogs->chooseColour(box->colour());
  if (!chosen) return;  // cancelled: the hand keeps its colour
  box->setColour(*chosen);
  // The colour is stored as a decimal COLORREF, with red in the lowest byte: pure red is 255 and
  // pure blue 16711680.
  const quint32 value = colorRefFromColour(*chosen);
  panel_.write(saveini::face(n_).fingerColor[hand], QString::number(value));
  if (FaceWindow* face = faces_.face(n_)) face->setHandColour(hand, value);
}

}  // namespace langyu::clock
