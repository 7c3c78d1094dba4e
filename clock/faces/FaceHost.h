#pragma once
// What a face window asks of the control panel Form1, which owns the pop-up
// menu, the double-click actions and the auto-transparency timer. Form1
// implements it; the faces never reach into Form1 otherwise.

class QPoint;

class FaceHost {
 public:
  virtual ~FaceHost() = default;

  // Right button on a face: Form1's pop-up menu at the pointer (global position).
  virtual void popUpMenu(const QPoint& globalPosition) = 0;

  // Double click on a face: run the double-click action `index` (0 to 12; any
  // other value does nothing). The face reads Settings/DblClick itself.
  virtual void runDoubleClickAction(int index) = 0;

  // Face load: run Form1's Timer2 exactly when auto-transparency is on.
  virtual void setAutoTransparencyTimerRunning(bool running) = 0;

  // Face load: tick the menu item "总在前面" when `front` is 1, clear it otherwise.
  virtual void setStayOnTopTicked(bool ticked) = 0;
};
