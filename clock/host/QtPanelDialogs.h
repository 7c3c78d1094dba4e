#pragma once
// The panel's dialogs on Qt: message boxes that do not block the clock (one
// box per text and title at a time), and the file-open dialog for the chime
// sound and the colour dialog, which the dialog helper program shows in a
// process of its own (see dialogs/main.cpp).

#include <QMap>
#include <QPointer>

#include "host/HostServices.h"

class QMessageBox;

namespace langyu::clock {

class QtPanelDialogs final : public PanelDialogs {
 public:
  // `dialogHelper`: the helper program, clock-dialog in the program folder.
  explicit QtPanelDialogs(QString dialogHelper);
  ~QtPanelDialogs() override;

  void showMessage(const QString& text, const QString& title) override;
  FileAnswer chooseSoundFile(const QString& folder) override;
  std::optional<QColor> chooseColour(const QColor& initial) override;

 private:
  // The arguments that tie the helper's dialog to the active window.
  QStringList ownerArguments() const;

  QString dialogHelper_;
  // The open boxes by title and text; an entry turns null when its box closes.
  QMap<QString, QPointer<QMessageBox>> openMessages_;
};

}  // namespace langyu::clock
