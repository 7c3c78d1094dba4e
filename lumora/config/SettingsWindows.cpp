#include "config/SettingsWindows.h"

#include <QDir>

#include "config/ConfigPictures.h"

namespace langyu::lumora {
namespace {

QString inFolder(const QString& folder, std::string_view relative) {
  return QDir(folder).filePath(QString::fromUtf8(relative.data(), static_cast<qsizetype>(relative.size())));
}

}  // namespace

SettingsWindows::SettingsWindows(const QString& programFolder, SettingsServices services)
    : services_(std::move(services)),
      form3_(QDir(programFolder).filePath(QStringLiteral("scr.ini")), services_),
      form5_(inFolder(programFolder, kAboutPictureFile)),
      form2_(programFolder, services_, form3_, form4_, form5_) {}

}  // namespace langyu::lumora
