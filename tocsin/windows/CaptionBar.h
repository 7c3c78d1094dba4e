#pragma once
// The caption bar of the borderless editor and countdown windows: the title,
// a maximise button where the window has one, and a close button. Dragging
// the bar with the left button moves the window; a double click on it
// maximises, as the maximise button does.

#include <QAbstractButton>
#include <QWidget>

#include "widgets/WindowDrag.h"

namespace langyu::tocsin {

class CaptionButton : public QAbstractButton {
  Q_OBJECT

 public:
  enum class Glyph { Close, Maximise, Restore };

  CaptionButton(Glyph glyph, QWidget* parent);
  void setGlyph(Glyph glyph);
  Glyph glyph() const { return glyph_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Glyph glyph_;
  bool hovered_ = false;
};

class CaptionBar : public QWidget {
  Q_OBJECT

 public:
  enum class Buttons { CloseOnly, MaximiseAndClose };

  CaptionBar(const QString& title, Buttons buttons, QWidget* window);

  CaptionButton* closeButton() const { return close_; }
  CaptionButton* maximiseButton() const { return maximise_; }  // null when there is none

  // Shows the restore glyph while the window is maximised.
  void setMaximised(bool maximised);

 signals:
  void closeClicked();
  void maximiseClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString title_;
  CaptionButton* close_ = nullptr;
  CaptionButton* maximise_ = nullptr;
  bool maximised_ = false;
  widgets::WindowDrag drag_{*this};  // moves the window the bar belongs to
};

}  // namespace langyu::tocsin
