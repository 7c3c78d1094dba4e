#pragma once
// A file list box: shows the names it is given (SkinChoices lists a skin
// folder) and reports a click whenever an entry is chosen: by the mouse (also
// on the entry already chosen), by the keyboard, or by setListIndex().

#include <QListWidget>

namespace langyu::clock {

class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent = nullptr);

  // Fills the list again with these names, none chosen.
  void setEntries(const QStringList& names);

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
