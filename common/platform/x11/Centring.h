#pragma once
// Where a window opens centred on the screen: as screen / 2 − window / 2,
// computed in floating point and rounded to the nearest integer, halves to
// the even integer (a 313-pixel window on a 1024-pixel screen lands at 356).

#include <QPoint>
#include <QSize>

namespace langyu::platform {

int roundHalfToEven(double value);

QPoint centredTopLeft(QSize screen, QSize window);

}  // namespace langyu::platform
