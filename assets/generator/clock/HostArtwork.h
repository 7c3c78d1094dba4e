#pragma once
// Pictures of Clock's control panel and pop-up menu: the image list of the
// menu (Skins/Menu/<key>.ico, one icon per menu-text key) and the decorative
// picture of the panel's first page (Skins/Panel/panel.bmp).

#include "OutputFolder.h"

namespace langyu::assets::clock {

void writeMenuIcons(OutputFolder& out);
void writePanelPicture(OutputFolder& out);

inline void writeHostArtwork(OutputFolder& out) {
  writeMenuIcons(out);
  writePanelPicture(out);
}

}  // namespace langyu::assets::clock
