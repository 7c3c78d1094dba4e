// lumora-window-pictures OUTPUT_FOLDER: draws the two pictures of Lumora's settings
// windows (lumora/settings.bmp, lumora/about.bmp) into OUTPUT_FOLDER, where the
// build compiles them into Lumora.scr. The program then shows its windows
// whole from wherever its file lies, without files beside it.

#include <cstdio>
#include <exception>

#include <QGuiApplication>

#include "OutputFolder.h"
#include "lumora/LumoraData.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  try {
    langyu::assets::OutputFolder out(argv[1]);
    langyu::assets::lumora::writeSettingsArtwork(out);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumora-window-pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
