#include "LumoraSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace langyu::clock {

void installOrConfigureLumora(const QString& windowsFolder, const QString& carriedProgram,
                              const LumoraSetupActions& actions) {
  const QString installed = QDir(windowsFolder).filePath(QStringLiteral("Lumora.scr"));
  if (QFileInfo::exists(installed)) {
    actions.run(Launch::L13);
    return;
  }
  saveFileFromRes(carriedProgram, installed);  // a failure is tried again next time
  actions.run(Launch::L10);
  actions.showMessage(QString::fromUtf16(kLumoraFirstSetupText), QString::fromUtf16(kLumoraFirstSetupTitle));
}

bool saveFileFromRes(const QString& resource, const QString& fileName) {
  QFile source(resource);
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = source.readAll();
  if (bytes.isEmpty()) return false;
  QSaveFile target(fileName);
  if (!target.open(QIODevice::WriteOnly)) return false;
  if (target.write(bytes) != bytes.size()) return false;
  if (!target.commit()) return false;
  using P = QFileDevice;
  return QFile::setPermissions(fileName, P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup |
                                             P::ReadOther | P::ExeOther);
}

}  // namespace langyu::clock
