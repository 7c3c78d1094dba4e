/*
 * Chooses between configuring an installed screen saver and installing it first, working through
 * the callbacks in LumoraSetupActions. The copy itself goes through saveFileFromRes, which reads
 * the whole source before it touches the target.
 */
#include "host/LumoraSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string>

namespace langyu::clock {

void installOrConfigureLumora(const QString& windowsFolder, const QString& carriedProgram,
                              const LumoraSetupActions& actions) {
  const QString installed = QDir(windowsFolder).filePath(QStringLiteral("Lumora.scr"));
  // Only the presence of the file decides; its content is not compared with the carried copy.
  if (QFileInfo::exists(installed)) {
    actions.run(Launch::L13);
    return;
  }
  (void)saveFileFromRes(carriedProgram, installed);  // a failure is tried again next time
  actions.run(Launch::L10);
  actions.showMessage(QString::fromUtf16(kLumoraFirstSetupText), QString::fromUtf16(kLumoraFirstSetupTitle));
}

Outcome<void> saveFileFromRes(const QString& resource, const QString& fileName) {
  const auto because = [](const QFileDevice& file) { return ": " + file.errorString().toStdString(); };
  QFile source(resource);
  if (!source.open(QIODevice::ReadOnly)) return Failure("cannot read " + resource.toStdString() + because(source));
  const QByteArray bytes = source.readAll();
  if (bytes.isEmpty()) return Failure(resource.toStdString() + " is empty");
  // QSaveFile writes to a temporary file and puts it under the final name in commit(), so an older
  // target survives a failure up to that point.
  QSaveFile target(fileName);
  if (!target.open(QIODevice::WriteOnly)) return Failure("cannot create " + fileName.toStdString() + because(target));
  // After a short write commit() is not reached, and the temporary file is discarded with the
  // object.
  if (target.write(bytes) != bytes.size() || !target.commit()) {
    return Failure("cannot write " + fileName.toStdString() + because(target));
  }
  using P = QFileDevice;
  // Comes after commit(), when the new file bears its final name.
  if (!QFile::setPermissions(fileName, P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup |
                                           P::ReadOther | P::ExeOther)) {
    return Failure("cannot make " + fileName.toStdString() + " runnable");
  }
  return {};
}

}  // namespace langyu::clock
