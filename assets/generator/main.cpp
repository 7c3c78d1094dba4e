// langyu-assets OUTPUT_FOLDER: draws every picture, icon and sound of the
// program folder, and the delivered settings files, into OUTPUT_FOLDER. The
// output depends only on the sources (and the installed fonts), never on the
// time, the locale or the display.

#include <cstdio>
#include <exception>

#include <QGuiApplication>

#include "AssetFamilies.h"
#include "OutputFolder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  // Draw off screen, whatever display the build runs under: the same fonts
  // and resolution every time.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);

  langyu::assets::OutputFolder out(argv[1]);
  try {
    for (const auto& family : langyu::assets::kAssetFamilies) {
      const std::size_t before = out.written().size();
      family.write(out);
      std::printf("%-24.*s %zu files\n", int(family.name.size()), family.name.data(), out.written().size() - before);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "langyu-assets: %s\n", error.what());
    return 1;
  }
  return 0;
}
