#include "app/SuiteApplication.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>

namespace langyu::app {
namespace {

struct FamilyMapping {
  const char* named;      // as the windows name it
  const char* installed;  // what draws it here
};

constexpr FamilyMapping kFamilies[] = {
    {"黑体", "Noto Sans CJK SC"},
    {"宋体", "Noto Serif CJK SC"},
    {"楷体_GB2312", "AR PL UKai CN"},
};

void applyNameAndLocale(const QString& applicationName) {
  QCoreApplication::setApplicationName(applicationName);
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

void mapChineseFamilies() {
  for (const FamilyMapping& family : kFamilies) {
    QFont::insertSubstitution(QString::fromUtf8(family.named), QString::fromUtf8(family.installed));
  }
}

// Chooses Qt's X11 platform before the application object exists; passes
// `argc` on.
int& onX11(int& argc) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  return argc;
}

}  // namespace

SuiteApplication::SuiteApplication(int& argc, char** argv, const QString& applicationName)
    : QApplication(onX11(argc), argv) {
  applyNameAndLocale(applicationName);
  // "qt_zh_CN" names the catalogues of Qt's modules (qtbase, qtmultimedia) and loads them all.
  hasChineseTexts_ = qtTexts_.load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (hasChineseTexts_) {
    installTranslator(&qtTexts_);
  } else {
    std::fprintf(stderr, "%s: Qt's Chinese texts (qt_zh_CN) are missing; standard dialogs stay in English\n",
                 qPrintable(applicationName));
  }
  mapChineseFamilies();
  setFont(QFont(QStringLiteral("黑体"), 9));
}

SuiteApplication::~SuiteApplication() { removeTranslator(&qtTexts_); }

SuiteCoreApplication::SuiteCoreApplication(int& argc, char** argv, const QString& applicationName)
    : QCoreApplication(argc, argv) {
  applyNameAndLocale(applicationName);
}

}  // namespace langyu::app
