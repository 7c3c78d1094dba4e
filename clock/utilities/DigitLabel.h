#pragma once
// A label for digits that change many times a second: each text it has shown
// is drawn once into a picture and afterwards only copied, so that a repaint
// costs no text layout. Transparent and centred, as the stopwatch's labels are.

#include <QHash>
#include <QPixmap>
#include <QWidget>

class DigitLabel : public QWidget {
 public:
  explicit DigitLabel(const QString& text, QWidget* parent = nullptr);

  // Repaints only when the text changes.
  void setText(const QString& text);
  QString text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  const QPixmap& picture(const QString& text);

  QString text_;
  QHash<QString, QPixmap> pictures_;
};
