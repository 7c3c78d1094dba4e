#pragma once
// The panel's dialogs on Qt: message boxes that do not block the clock, the
// file-open dialog for the chime sound and the colour dialog.

#include "HostServices.h"

class QWidget;

namespace langyu::clock {

class QtPanelDialogs final : public PanelDialogs {
 public:
  void showMessage(const QString& text, const QString& title) override;
  FileAnswer chooseSoundFile(const QString& folder) override;
  std::optional<QColor> chooseColour(const QColor& initial) override;
};

}  // namespace langyu::clock
