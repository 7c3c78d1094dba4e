/*
 * Builds the settings windows in member order, so services_ and the three companions exist before
 * form2_ is given references to them.
 */
#include "config/SettingsWindows.h"

#include "ScrIni.h"
#include "config/ConfigPictures.h"

namespace langyu::lumora {
SettingsWindows::SettingsWindows(const QString& programFolder, SettingsServices services)
    : services_(std::move(services)),
      form3_(scrini::pathFor(programFolder), services_),
      form5_(windowPicture(kAboutPictureFile)),
      form2_(programFolder, services_, form3_, form4_, form5_) {}

}  // namespace langyu::lumora
