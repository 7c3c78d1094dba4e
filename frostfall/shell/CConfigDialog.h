#pragma once
// The settings dialog "Kelvar Frostfall 设置  ": the banner, the groups
// "雪花" (flake count, flake size, wind strength, flake colour), "冰晶"
// (crystal count, growth speed), "识别窗口大小" (the two window-size
// percentages) and "通用" (the restart period), a line inviting the user to
// the maker's web site, and the buttons "确定" and "取消".
//
// Opening loads the settings and writes the eight numbers into their edit
// boxes. "改变" picks a new flake colour, kept until "确定". "确定" reads the
// edit boxes (text that is not a number reads as 0), saves and closes;
// "取消" and the close box close without saving anything.

#include <QDialog>
#include <QLineEdit>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "shell/SettingsStore.h"

namespace langyu::frostfall {

class CConfigDialog : public QDialog {
  Q_OBJECT

 public:
  // Offered the current colour (0x00BBGGRR); returns the chosen one, or
  // nothing when the user cancels.
  using ColourChooser = std::function<std::optional<std::uint32_t>(std::uint32_t current, QWidget* parent)>;

  CConfigDialog(const SettingsStore& store, QString bannerPath, ColourChooser chooser = {},
                QWidget* parent = nullptr);

  const FrostSettings& settings() const { return settings_; }

 protected:
  // Opened for a host window (its transient parent), the dialog stands centred
  // over the host and inside the screen, with or without a window manager.
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls(const QString& bannerPath);
  void fillEdits();
  void changeColourClicked();  // button 1004
  void okClicked();            // button 1

  QLineEdit* edit(int id) const;

  const SettingsStore& store_;
  ColourChooser chooser_;
  FrostSettings settings_;
};

// The colour picker of the platform (QColorDialog).
std::optional<std::uint32_t> pickColourWithDialog(std::uint32_t current, QWidget* parent);

}  // namespace langyu::frostfall
