#pragma once
// Runs the real generator program into a temporary folder, once per test
// process, and offers the helpers the tests of its output share.

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

namespace langyu::assets::testing {

// Creates the Qt application object that image plug-ins and QProcess need,
// once per process.
void ensureQtApplication();

// Runs the generator into `folder`; false (with its output) when it failed.
bool runGenerator(const std::filesystem::path& folder, std::string* output = nullptr);

// The folder filled by one run of the generator, made on first use.
const std::filesystem::path& generatedFolder();

// Regular files below `folder`, as sorted relative paths.
std::vector<std::string> filesBelow(const std::filesystem::path& folder);

// Files directly in `folder` (not in its subfolders), sorted.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder);

// A picture loaded the way the faces load one: the format is taken from the
// content, so a .skn file reads like the bitmap or GIF it holds.
QImage loadByContent(const std::filesystem::path& file);

}  // namespace langyu::assets::testing
