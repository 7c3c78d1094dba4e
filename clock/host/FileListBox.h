#pragma once
// A file list box: the files of one folder that match a pattern list such as
// "*.bmp;*.gif;*.skn" (case does not matter, hidden files are left out),
// sorted by name in the order of their code page 936 bytes, as Windows sorts
// them (for common Chinese characters, the order of their pinyin). It reports a click whenever an entry is chosen: by the
// mouse (also on the entry already chosen), by the keyboard, or by
// setListIndex().

#include <QListWidget>

namespace langyu::clock {

class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent = nullptr);

  // Points the list at a folder and fills it again.
  void setFolder(const QString& folder, const QString& patterns);

  // Chooses entry `index`, which reports a click even when it was chosen already.
  void setListIndex(int index);

  // Marks the entry of this name as the chosen one without reporting a click.
  void showChosen(const QString& name);

 signals:
  void clicked(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int rowBeforePress_ = -1;
};

}  // namespace langyu::clock
