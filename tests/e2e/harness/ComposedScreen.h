#pragma once
// The screen of an XWayland display as its compositor shows it. XWayland's
// root window holds no picture (reading it is refused), so the picture is put
// together from the top-level windows, bottom first, each through its
// bounding shape, with its opacity and its pixels' own alpha.

#include <QImage>
#include <QRect>

struct _XDisplay;

namespace langyu::e2e {

QImage composeScreen(_XDisplay* display, const QRect& area);

}  // namespace langyu::e2e
