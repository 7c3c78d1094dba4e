#pragma once
// The desk icon window "Form1", the program's main window and its only
// presence on the screen until the user opens the editor: the 34 x 34 desk
// picture at the top centre of the screen, without a task-bar entry. It drags
// with the left button; a press with any button stops a reminder's music and
// closes the tip strip; a double click opens the editor; the right button
// opens the menu "设置", "关于", "退出".
//
// Each of its activations centres the editor and the countdown, puts the tip
// strip at the top centre, and switches on the check timers (the program's
// AlarmClockwork) of the slots the store holds as set.

#include <QImage>
#include <QMenu>
#include <QWidget>

#include "core/ActiveForm.h"
#include "widgets/WindowDrag.h"
#include "windows/TocsinServices.h"

namespace langyu::tocsin {

class AlarmClockwork;
class TForm12;
class TForm13;
class TForm14;

class TForm1 : public QWidget {
 public:
  TForm1(const TocsinServices& services, ActiveForm& activeForm, AlarmClockwork& clockwork, TForm12& editor,
         TForm13& countdown, TForm14& strip);

  QMenu& popupMenu() { return PopupMenu1; }
  const QImage& picture() const { return picture_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void createMenu();
  void FormCreate();
  void FormActivate();
  void Image1MouseDown(QMouseEvent* event);
  void Image1MouseMove(QMouseEvent* event);
  void Image1DblClick();
  void N1Click();
  void N3Click();
  void N2Click();

  TocsinServices services_;
  ActiveForm& activeForm_;
  AlarmClockwork& clockwork_;
  TForm12& editor_;
  TForm13& countdown_;
  TForm14& strip_;
  QImage picture_;  // Image1
  QSize screen_;
  widgets::WindowDrag drag_{*this};
  QMenu PopupMenu1;
};

}  // namespace langyu::tocsin
