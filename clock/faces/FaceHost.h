#pragma once
// What a face window asks of the control panel Form1, which owns the pop-up
// menu, the double-click actions and the auto-transparency timer. Form1 fills
// in all four requests when it starts and hands the same host to every face
// it creates; the faces know nothing else of Form1.

#include <functional>

class QPoint;

namespace langyu::clock {

struct FaceHost {
  // Right button on a face: the pop-up menu at the pointer (global position).
  std::function<void(const QPoint& globalPosition)> openMenu;

  // Double click on a face: run the double-click action `index` (0 to 12; any
  // other value does nothing). The face reads Settings/DblClick itself.
  std::function<void(int index)> runAction;

  // Face load: run Form1's Timer2 exactly when auto-transparency is on.
  std::function<void(bool running)> runAutoTransparency;

  // Face load: tick the menu item "总在前面" when `front` is 1, clear it otherwise.
  std::function<void(bool ticked)> tickStayOnTop;
};

}  // namespace langyu::clock
