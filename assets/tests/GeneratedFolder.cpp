/*
 * Supplies the generator's output to the tests and lists or loads files from it. generatedFolder()
 * runs the generator on first use and hands the same folder to later callers, so tests must not
 * change what is in it. runGenerator can also be called directly for a run of its own; it sets up
 * the Qt application first, as does loadByContent.
 */
#include "GeneratedFolder.h"

#include <algorithm>
#include <memory>

#include <QCoreApplication>
#include <QImageReader>
#include <QProcess>

#include "testsupport/TempDir.h"

namespace langyu::assets::testing {
void ensureQtApplication() {
  static int argc = 1;
  static char name[] = "assets_tests";
  static char* argv[] = {name, nullptr};
  // Qt keeps references to argc and argv, so they are static like the application, which is never
  // deleted.
  static auto* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)app;
}

bool runGenerator(const std::filesystem::path& folder, std::string* output) {
  ensureQtApplication();
  QProcess generator;
  generator.setProcessChannelMode(QProcess::MergedChannels);
  generator.start(QStringLiteral(LANGYU_ASSETS_GENERATOR), {QString::fromStdString(folder.string())});
  const bool finished = generator.waitForFinished(120000);
  if (output) *output = generator.readAll().toStdString();
  // The exit code means something only after a normal exit; a timeout after two minutes or a crash
  // counts as failure too.
  return finished && generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
}

const std::filesystem::path& generatedFolder() {
  // The static pointer keeps the temporary folder until the process ends. If the lambda throws,
  // the static stays uninitialised and the next call runs the generator again.
  static const auto folder = [] {
    auto dir = std::make_unique<langyu::testing::TempDir>();
    std::string output;
    if (!runGenerator(dir->path(), &output)) throw std::runtime_error("generator failed: " + output);
    return dir;
  }();
  return folder->path();
}

std::vector<std::string> filesBelow(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).string());
  }
  // Directory iteration has no guaranteed order, and callers compare these lists directly.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

QImage loadByContent(const std::filesystem::path& file) {
  ensureQtApplication();
  QImageReader reader(QString::fromStdString(file.string()));
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

}  // namespace langyu::assets::testing
