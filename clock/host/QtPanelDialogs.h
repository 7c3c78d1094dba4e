#pragma once
// The panel's dialogs on Qt: message boxes that do not block the clock (one
// box per text and title at a time), the file-open dialog for the chime sound
// and the colour dialog.

#include <QMap>
#include <QPointer>

#include "HostServices.h"

class QMessageBox;

namespace langyu::clock {

class QtPanelDialogs final : public PanelDialogs {
 public:
  ~QtPanelDialogs() override;

  void showMessage(const QString& text, const QString& title) override;
  FileAnswer chooseSoundFile(const QString& folder) override;
  std::optional<QColor> chooseColour(const QColor& initial) override;

 private:
  // The open boxes by title and text; an entry turns null when its box closes.
  QMap<QString, QPointer<QMessageBox>> openMessages_;
};

}  // namespace langyu::clock
