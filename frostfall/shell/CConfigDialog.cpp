/*
 * Shows the screen saver's settings, lets the user change them and saves them only on OK. Numeric
 * control ids tie the parts together: buildControls names each edit after its id, edit() finds it
 * by that name, and the frostOptions table links the id to a field of settings_. The constructor
 * must build the controls and load settings_ before fillEdits copies the numbers across. The
 * colour has no edit; the chooser writes it straight to settings_.
 */
#include "shell/CConfigDialog.h"

#include "pixels/ColorRef.h"

#include <algorithm>

#include <QColorDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/x11/WindowList.h"
#include "shell/DialogNumber.h"

namespace langyu::frostfall {
namespace {

// The dialog's size: 347 x 210 dialog units of its font (a horizontal unit is
// a quarter of the font's average character width, a vertical one an eighth
// of its height).
QSize dialogUnits(const QFont& font, int x, int y) {
  const QFontMetrics metrics(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Averages over the 52 letters. If they measure 312 pixels the average is 6, and with a height
  // of 16 the 347 x 210 units become 521 x 420 pixels; adding 0.5 rounds to the nearest pixel.
  const double average = metrics.horizontalAdvance(letters) / 52.0;
  return {static_cast<int>(x * average / 4.0 + 0.5), static_cast<int>(y * metrics.height() / 8.0 + 0.5)};
}

// The edit is created without a parent and gets one when it is placed in a layout. Its object name
// is what CConfigDialog::edit searches for, so the two must be formed alike.
QLineEdit* numberEdit(int id) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QStringLiteral("edit%1").arg(id));
  edit->setFixedWidth(56);
  return edit;
}

// Puts each label in column 0 and its field in column 1. The box owns the grid, and widgets added
// to the grid become children of the box, so nothing needs deleting by hand.
QGroupBox* group(const QString& title, const std::vector<std::pair<QString, QWidget*>>& rows) {
  auto* box = new QGroupBox(title);
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(4);
  int row = 0;
  for (const auto& [label, field] : rows) {
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(field, row, 1, Qt::AlignLeft);
    ++row;
  }
  // An empty third column takes the spare width and keeps the fields close to their labels.
  grid->setColumnStretch(2, 1);
  return box;
}

// Where a window of another program shows on the screen, its frame included
// (Qt knows no more of a foreign window than its id).
std::optional<QRect> screenRectOf(WId window) {
  const auto windows = platform::listScreenWindows();
  if (!windows) return std::nullopt;
  // Walks the window tree with a stack of its own instead of recursion. The pointers refer into
  // `windows`, which must stay unchanged until the walk ends.
  std::vector<const platform::ScreenWindow*> pending;
  for (const auto& w : *windows) pending.push_back(&w);
  while (!pending.empty()) {
    const platform::ScreenWindow* w = pending.back();
    pending.pop_back();
    if (w->id == window) return QRect(w->frame.x, w->frame.y, w->frame.width, w->frame.height);
    for (const auto& child : w->children) pending.push_back(&child);
  }
  return std::nullopt;
}

}  // namespace

// Dismissing Qt's colour dialog yields an invalid colour, which becomes an empty result so that
// the caller keeps the current one.
std::optional<std::uint32_t> pickColourWithDialog(std::uint32_t current, QWidget* parent) {
  const QColor initial(pixels::colorRefRed(current), pixels::colorRefGreen(current), pixels::colorRefBlue(current));
  const QColor chosen = QColorDialog::getColor(initial, parent);
  if (!chosen.isValid()) return std::nullopt;
  return pixels::colorRef(chosen.red(), chosen.green(), chosen.blue());
}

// An empty chooser is replaced by the Qt dialog, so changeColourClicked can call chooser_ without
// a test.
CConfigDialog::CConfigDialog(const SettingsStore& store, QString bannerPath, ColourChooser chooser, QWidget* parent)
    : QDialog(parent), store_(store), chooser_(chooser ? std::move(chooser) : ColourChooser(pickColourWithDialog)) {
  setObjectName(QStringLiteral("dialog2003"));
  setWindowTitle(QStringLiteral("Kelvar Frostfall 设置  "));
  // Set before the controls are built and measured, because the dialog units below are computed
  // from this font.
  setFont(QFont(QStringLiteral("宋体"), 9));
  buildControls(bannerPath);
  const QSize units = dialogUnits(font(), 347, 210);
  // Takes the larger width and the larger height of the two, so wide fonts or long labels do not
  // squeeze the controls.
  resize(units.expandedTo(sizeHint()));
  store_.load(settings_);
  fillEdits();
}

// Each option in frostOptions with a non-zero dialogEdit needs an edit with that id here, because
// fillEdits and okClicked use the found widget without a null check.
void CConfigDialog::buildControls(const QString& bannerPath) {
  auto* banner = new QLabel;
  banner->setObjectName(QStringLiteral("banner"));
  banner->setFixedSize(500, 117);
  // If the picture cannot be loaded the pixmap is null and the label stays blank; its fixed size
  // keeps the layout the same.
  banner->setPixmap(QPixmap(bannerPath));

  auto* colourButton = new QPushButton(QStringLiteral("改变"));
  colourButton->setObjectName(QStringLiteral("button1004"));
  connect(colourButton, &QPushButton::clicked, this, &CConfigDialog::changeColourClicked);

  QGroupBox* flakes = group(QStringLiteral("雪花"), {{QStringLiteral("雪花数目:"), numberEdit(1000)},
                                                    {QStringLiteral("雪花大小:"), numberEdit(1001)},
                                                    {QStringLiteral("风的力量:"), numberEdit(1003)},
                                                    {QStringLiteral("雪花颜色:"), colourButton}});
  QGroupBox* crystals = group(QStringLiteral("冰晶"), {{QStringLiteral("生成冰晶的最大数目:"), numberEdit(1010)},
                                                      {QStringLiteral("生长的最大速度:"), numberEdit(1011)}});
  QGroupBox* windows =
      group(QStringLiteral("识别窗口大小"), {{QStringLiteral("最大宽(桌面尺寸的百分比):"), numberEdit(1008)},
                                             {QStringLiteral("最大高(桌面尺寸的百分比):"), numberEdit(1009)}});

  auto* general = new QGroupBox(QStringLiteral("通用"));
  auto* restartRow = new QHBoxLayout(general);
  restartRow->addWidget(new QLabel(QStringLiteral("重启屏幕保护每")));
  restartRow->addWidget(numberEdit(1012));
  restartRow->addWidget(new QLabel(QStringLiteral("分钟")));
  restartRow->addStretch(1);

  auto* website = new QLabel(QStringLiteral("欢迎访问 Kelvar 的网站 www.kelvar.example，获取更多冬日屏幕保护程序。"));
  website->setObjectName(QStringLiteral("website"));
  website->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* ok = new QPushButton(QStringLiteral("确定"));
  ok->setObjectName(QStringLiteral("button1"));
  // Makes Enter press OK.
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("取消"));
  cancel->setObjectName(QStringLiteral("button2"));
  connect(ok, &QPushButton::clicked, this, &CConfigDialog::okClicked);
  // Goes straight to reject, so changes held in settings_ are never saved.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* right = new QVBoxLayout;
  right->addWidget(crystals);
  right->addWidget(windows);
  auto* groups = new QHBoxLayout;
  groups->addWidget(flakes, 1);
  groups->addLayout(right, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(website, 1);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);

  // Installing this layout on the dialog makes the widgets of the nested layouts descendants of
  // the dialog. Until then findChild could not reach the edits.
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(6);
  layout->addWidget(banner, 0, Qt::AlignHCenter);
  layout->addLayout(groups);
  layout->addWidget(general);
  layout->addLayout(bottom);
}

// The search goes through all descendants, so edits inside group boxes are found; an unknown id
// gives null.
QLineEdit* CConfigDialog::edit(int id) const { return findChild<QLineEdit*>(QStringLiteral("edit%1").arg(id)); }

// Centres the dialog over its transient parent, which may belong to another program. With no such
// parent, or when its rectangle cannot be found, placement is left to QDialog.
void CConfigDialog::showEvent(QShowEvent* event) {
  const QWindow* host = windowHandle() ? windowHandle()->transientParent() : nullptr;
  if (const auto hostRect = host ? screenRectOf(host->winId()) : std::nullopt) {
    QRect placed(QPoint(), size());
    placed.moveCenter(hostRect->center());
    if (const QScreen* where = screen()) {
      const QRect area = where->availableGeometry();
      // Keeps the dialog within the usable screen area. With an area from 0 to 1919 and a dialog
      // 600 wide, a left edge of 1501 is pulled back to 1319. The inner max keeps the upper bound
      // from falling below the lower, which std::clamp requires; an oversized dialog then starts
      // at the area's left edge.
      placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - placed.width())));
      placed.moveTop(std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() - placed.height())));
    }
    move(placed.topLeft());
  }
  // Comes after the move, since QDialog chooses a position itself only for a dialog that has not
  // been moved.
  QDialog::showEvent(event);
}

void CConfigDialog::fillEdits() {
  for (const FrostOption& option : frostOptions()) {
    // A dialogEdit of 0 marks an option without an edit. `field` is a pointer to member, so one
    // loop serves every numeric setting.
    if (option.dialogEdit) edit(option.dialogEdit)->setText(QString::number(settings_.*option.field));
  }
}

void CConfigDialog::changeColourClicked() {
  // Only settings_ changes here; the new colour reaches the store with OK.
  if (const auto chosen = chooser_(settings_.colour(), this)) settings_.setColour(*chosen);
}

// Reads the edits back into settings_ by the same table that filled them. Options without an edit
// keep their loaded values and are passed to save with the rest.
void CConfigDialog::okClicked() {
  const auto number = [this](int id) { return readDialogNumber(edit(id)->text().toStdString()); };
  for (const FrostOption& option : frostOptions()) {
    if (option.dialogEdit) settings_.*option.field = number(option.dialogEdit);
  }
  (void)store_.save(settings_);  // a failed save closes the dialog all the same, unreported
  accept();
}

}  // namespace langyu::frostfall
