#pragma once
// The thumbnail page's scroll bar. It reports line and page steps, and the
// thumb's release with its position; dragging itself changes no page. A turn
// of the mouse wheel over it counts as a line step, as it does for a
// scroll bar of the platform the settings were designed on.

#include <QScrollBar>

namespace langyu::lumora {

class PageScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit PageScrollBar(QWidget* parent = nullptr);

 signals:
  void stepDown();
  void stepUp();
  void thumbReleased(int position);

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace langyu::lumora
