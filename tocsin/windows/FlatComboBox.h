#pragma once
// A drop-down list in the flat look: the style sheet draws its frame and its
// button; this draws the arrow on the button, which a styled list loses.

#include <QComboBox>

namespace langyu::tocsin {

class FlatComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

  static constexpr int kButtonWidth = 18;  // as the style sheet's drop-down

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace langyu::tocsin
