#pragma once
// The tip strip "提示": a 277 x 19 pale yellow strip on top of everything,
// holding the reminder's text in a borderless, read-only lavender box. It
// takes no focus and closes only when the desk picture is pressed.

#include <QWidget>

class QPlainTextEdit;

namespace langyu::tocsin {

class TForm14 : public QWidget {
 public:
  static constexpr int kWidth = 277;
  static constexpr int kHeight = 19;

  TForm14();

  // Shows the strip with `text` (an empty text shows an empty strip).
  void showTip(const QString& text);
  QString tip() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int textOffset() const;

  QPlainTextEdit* Memo1_ = nullptr;
};

}  // namespace langyu::tocsin
