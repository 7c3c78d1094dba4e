#pragma once
// The music list box: reports a pick after the mouse or a key has moved its
// selection (not when the program changes the list), with the selected index,
// or -1 when nothing is selected.

#include <QListWidget>

namespace langyu::lumora {

class MusicListBox : public QListWidget {
  Q_OBJECT

 public:
  using QListWidget::QListWidget;

  int selectedIndex() const;

 signals:
  void picked(int selectedIndex);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace langyu::lumora
