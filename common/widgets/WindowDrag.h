#pragma once
// Moves a top-level window with the pointer while the left button is held.
//
// Nothing happens at the press: the drag starts once the pointer has moved
// the platform's drag distance with the button held, so clicks and double
// clicks stay clicks. Then the window follows the pointer, the pressed point
// kept under it, with the pointer grabbed so that moves keep coming when the
// pointer outruns the window. (The window manager's own move is not asked
// for: started after the press, it would keep the window where the pointer
// had got to, not where it was pressed.)
//
// The owner forwards its mouse events; the window itself may be the owner or
// a child of it (a caption bar).

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace langyu::widgets {

class WindowDrag {
 public:
  enum class Kind { None, Pressed, Plain };

  explicit WindowDrag(QWidget& owner);

  // A left press may start a drag (Pressed); another button ends any.
  void press(const QMouseEvent& event);
  // Starts the drag past the drag distance and follows the pointer. Plain
  // when this move started the drag, otherwise None.
  Kind move(const QMouseEvent& event);
  // True when this release ended a left press of ours: a click or a drag.
  bool release(const QMouseEvent& event);
  // Ends any drag and gives the pointer back.
  void cancel();

  Kind kind() const { return kind_; }

 private:
  QWidget& window() const;
  void releaseGrab();
  Kind start(const QMouseEvent& event);

  QWidget& owner_;
  Kind kind_ = Kind::None;
  QPoint pressedAt_;  // global place of the press
  QPoint offset_;     // pointer minus window position at the press
};

}  // namespace langyu::widgets
