/*
 * Supplies the configuration names of the web addresses, the message for one that is not set, and
 * the help page's path. The message takes its key from webAddressName, so the name the user is
 * told to fill in cannot drift from the one returned there.
 */
#include "host/WebAddresses.h"

namespace langyu::clock {

const char* webAddressName(WebAddress address) {
  switch (address) {
    case WebAddress::HomePage: return "home-page";
    case WebAddress::SkinDownload: return "skin-download";
    case WebAddress::Feedback: return "feedback";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

QString unsetWebAddressMessage(WebAddress address) {
  QString what, example;
  switch (address) {
    case WebAddress::HomePage:
      what = QStringLiteral("主页地址");
      example = QStringLiteral("https://网址/");
      break;
    case WebAddress::SkinDownload:
      what = QStringLiteral("皮肤下载地址");
      example = QStringLiteral("https://网址/");
      break;
    case WebAddress::Feedback:
      what = QStringLiteral("反馈邮件地址");
      example = QStringLiteral("mailto:名字@邮箱地址");
      break;
  }
  // This overload of arg fills the three markers in one pass, so a percent sign in an inserted
  // text is not taken for a marker.
  return QStringLiteral("还没有设置%1。\n请在程序文件夹的 launch.ini 文件的 [addresses] 一节中填写\n%2 = %3\n然后重新启动时钟。")
      .arg(what, QString::fromLatin1(webAddressName(address)), example);
}

QString helpPagePath(const QString& programFolder) { return programFolder + QStringLiteral("/data/help.htm"); }

}  // namespace langyu::clock
