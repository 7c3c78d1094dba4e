#pragma once
// A label for digits that change many times a second: each text it has shown
// is drawn once into a picture and afterwards only copied, so that a repaint
// costs no text layout. Centred on the window's background colour, as the
// stopwatch's labels are.
//
// On X11 the label is a window of its own and its pictures live in the X
// server: a change of text is one copy request, with no painting in this
// process and no image sent. Elsewhere it paints through Qt as usual.

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace langyu::platform {
class ServerPictures;
}

class DigitLabel : public QWidget {
 public:
  explicit DigitLabel(const QString& text, QWidget* parent = nullptr);
  ~DigitLabel() override;

  // Shows the text at once when it changes.
  void setText(const QString& text);
  QString text() const { return text_; }

  QPaintEngine* paintEngine() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QImage drawn(const QString& text) const;
  const QPixmap& picture(const QString& text);
  // Copies the text's picture into the window through the server; false when
  // the label paints through Qt instead.
  bool showOnServer(const QString& text);

  QString text_;
  QHash<QString, QPixmap> pictures_;
  bool onServer_ = false;  // paints itself through the X server
  std::unique_ptr<langyu::platform::ServerPictures> server_;
};
