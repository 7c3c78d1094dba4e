#include "config/SettingsWindows.h"

#include <QDir>

#include "config/ConfigPictures.h"
#include "platform/Paths.h"

namespace langyu::lumora {
SettingsWindows::SettingsWindows(const QString& programFolder, SettingsServices services)
    : services_(std::move(services)),
      form3_(QDir(platform::dataFolder(programFolder)).filePath(QStringLiteral("scr.ini")), services_),
      form5_(windowPicture(kAboutPictureFile)),
      form2_(programFolder, services_, form3_, form4_, form5_) {}

}  // namespace langyu::lumora
