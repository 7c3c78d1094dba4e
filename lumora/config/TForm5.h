#pragma once
// The about window "关于...": a borderless picture of 400 x 300 pixels with
// the product title, the maker's mark and a line saying that the program is
// free to use, and the flat button "确   定" that hides it again.

#include <QWidget>

class QToolButton;

namespace langyu::lumora {

class TForm5 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm5(const QString& picturePath, QWidget* parent = nullptr);

  QToolButton* speedButton1() const { return speedButton1_; }

 private:
  void SpeedButton1Click();

  QToolButton* speedButton1_;
};

}  // namespace langyu::lumora
