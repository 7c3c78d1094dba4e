#pragma once
// The help page and the web and mail addresses of the help menu and the
// panel. The help page comes with the program; the addresses are the user's
// to set in launch.ini ([addresses]), and none is set as delivered.

#include <QString>

namespace langyu::clock {

enum class WebAddress { HomePage, SkinDownload, Feedback };

// The address's name in launch.ini's [addresses] section.
const char* webAddressName(WebAddress address);

// What the user reads when the address is not set: what is missing and where
// to set it.
QString unsetWebAddressMessage(WebAddress address);

// The local help page, in the program folder.
QString helpPagePath(const QString& programFolder);

}  // namespace langyu::clock
