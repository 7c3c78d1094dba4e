#include "FileListBox.h"

#include <QDir>
#include <QMouseEvent>

#include <algorithm>
#include <string>

#include "text/Cp936.h"

namespace langyu::clock {

namespace {

// Code page 936 bytes with ASCII letters folded to lower case.
std::string sortKey(const QString& name) {
  std::string bytes = langyu::text::utf8ToCp936(name.toStdString());
  for (char& c : bytes) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return bytes;
}

}  // namespace

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) emit clicked(row);
  });
  // A click on the entry that is already chosen changes no row; report it too.
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int clickedRow = row(item);
    if (clickedRow == rowBeforePress_) emit clicked(clickedRow);
  });
}

void FileListBox::setFolder(const QString& folder, const QString& patterns) {
  const QSignalBlocker quiet(this);
  clear();
  const QDir dir(folder);
  QStringList names = dir.entryList(patterns.split(u';', Qt::SkipEmptyParts), QDir::Files);
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return sortKey(a) < sortKey(b); });
  addItems(names);
  setCurrentRow(-1);
}

void FileListBox::showChosen(const QString& name) {
  const QList<QListWidgetItem*> found = findItems(name, Qt::MatchFixedString);
  if (found.isEmpty()) return;
  const QSignalBlocker quiet(this);
  setCurrentItem(found.first());
}

void FileListBox::setListIndex(int index) {
  if (index < 0 || index >= count()) return;
  if (index == currentRow()) {
    emit clicked(index);
  } else {
    setCurrentRow(index);
  }
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
  rowBeforePress_ = currentRow();
  QListWidget::mousePressEvent(event);
}

}  // namespace langyu::clock
