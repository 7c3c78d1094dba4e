#pragma once
// The data of Lumora in the program folder: the pictures of its settings
// window and about window, the default picture folder "pics" and a sample
// song for the music list.

#include "OutputFolder.h"

namespace langyu::assets::lumora {

void writeSettingsArtwork(OutputFolder& out);  // lumora/settings.bmp, lumora/about.bmp
void writeSamplePictures(OutputFolder& out);   // pics/*.jpg
void writeSampleSong(OutputFolder& out);       // lumora/晨曲.wav

}  // namespace langyu::assets::lumora
