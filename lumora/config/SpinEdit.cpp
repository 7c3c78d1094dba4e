/*
 * Makes a spin box that works on raw text: typing, stepping and setFieldText all change the line
 * edit, whose signal tells the owner.
 */
#include "config/SpinEdit.h"

#include <QLineEdit>

#include "config/UserOptions.h"

namespace langyu::lumora {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::fieldTextChanged);
}

QString SpinEdit::fieldText() const { return lineEdit()->text(); }

void SpinEdit::setFieldText(const QString& text) { lineEdit()->setText(text); }

void SpinEdit::stepBy(int steps) {
  // Widened before adding, so a step up from 2147483647 would not overflow int.
  const long long next = static_cast<long long>(parseWholeNumber(fieldText()).value_or(0)) + steps;
  setFieldText(QString::number(next));
}

// Accepting everything keeps Qt from blocking or correcting what is typed.
QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

}  // namespace langyu::lumora
