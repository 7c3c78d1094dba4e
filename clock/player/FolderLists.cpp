#include "player/FolderLists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

#include "player/SongFolder.h"

namespace langyu::clock {

DriveListBox::DriveListBox(std::vector<Drive> drives, QWidget* parent) : QComboBox(parent), drives_(std::move(drives)) {
  for (const Drive& d : drives_) addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), d.text);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) emit changed();
  });
}

QString DriveListBox::drive() const { return currentIndex() >= 0 ? drives_[currentIndex()].text : QString(); }

QString DriveListBox::drivePath() const { return currentIndex() >= 0 ? drives_[currentIndex()].path : QString(); }

void DriveListBox::setDrive(const QString& stored, int capacity) {
  const int index = findStoredDrive(drives_, stored, capacity);
  if (index >= 0) setCurrentIndex(index);
}

void DriveListBox::showDriveOf(const QString& folder) {
  const QSignalBlocker quiet(this);
  setCurrentIndex(driveHolding(drives_, folder));
}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

void DirListBox::setPath(const QString& folder) {
  const QFileInfo info(folder);
  if (folder.isEmpty() || !info.isDir()) return;
  const QString clean = QDir::cleanPath(info.absoluteFilePath());
  if (clean == path_) return;
  path_ = clean;
  fill();
  emit changed();
}

void DirListBox::fill() {
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // The ancestors, from the root down to the folder itself.
  QStringList chain;
  for (QDir dir(path_);; ) {
    chain.prepend(dir.absolutePath());
    if (dir.isRoot() || !dir.cdUp()) break;
  }
  int depth = 0;
  for (const QString& folder : chain) {
    const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
    auto* item = new QListWidgetItem(open, QString(depth * 2, u' ') + name, this);
    item->setData(Qt::UserRole, folder);
    ++depth;
  }
  setCurrentRow(count() - 1);
  QStringList children = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  std::sort(children.begin(), children.end(), songNameLess);
  for (const QString& child : children) {
    auto* item = new QListWidgetItem(closed, QString(depth * 2, u' ') + child, this);
    item->setData(Qt::UserRole, QDir(path_).filePath(child));
  }
}

SongListBox::SongListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) emit clicked();
  });
  // A click on the song already chosen changes no row; it is a choice all the same.
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (row(item) == rowBeforePress_) emit clicked();
  });
}

void SongListBox::setPath(const QString& folder) {
  const QSignalBlocker quiet(this);
  path_ = folder;
  clear();
  addItems(songFileNames(folder));
  setCurrentRow(-1);
}

void SongListBox::setListIndex(int index) {
  if (index < 0 || index >= count()) return;
  setCurrentRow(index);
}

QString SongListBox::fileName() const { return currentItem() ? currentItem()->text() : QString(); }

void SongListBox::mousePressEvent(QMouseEvent* event) {
  rowBeforePress_ = currentRow();
  QListWidget::mousePressEvent(event);
}

}  // namespace langyu::clock
