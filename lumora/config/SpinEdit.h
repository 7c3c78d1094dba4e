#pragma once
// A whole-number field with up and down arrows that keeps whatever text the
// user types, as the settings dialog's time and speed fields do: its owner
// checks the text on every change. The arrows add or take 1 from the number
// shown (text that is no number counts as 0).

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace langyu::lumora {

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  QString fieldText() const;
  QLineEdit* editor() const { return lineEdit(); }
  void setFieldText(const QString& text);
  void stepBy(int steps) override;

 signals:
  void fieldTextChanged(const QString& text);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  StepEnabled stepEnabled() const override;
};

}  // namespace langyu::lumora
