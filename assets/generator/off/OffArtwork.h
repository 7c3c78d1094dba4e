#pragma once
// The artwork of the shut-down dialog, each piece drawn into a painter whose
// origin is the piece's top-left corner.

#include <QImage>
#include <QPainter>

namespace langyu::assets::off {

enum class Action { LogOff, ShutDown, Restart };

// The whole 313 x 200 background: title band with the title and the logo,
// the body with the three labels (the icon places left empty), the bottom
// band with the brand line.
QImage drawBackground();

// A 32 x 32 action icon over whatever the painter holds already.
void drawActionIcon(QPainter& p, Action action, bool lit);

// The 57 x 17 cancel button over whatever the painter holds already.
void drawCancelButton(QPainter& p, bool lit);

// The 199 x 31 credit banner.
QImage drawBanner();

}  // namespace langyu::assets::off
