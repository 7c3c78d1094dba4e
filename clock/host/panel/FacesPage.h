#pragma once
// The panel page "时钟属性": a page for each face, the link to more skins and
// "随机介面", which draws a skin for every face.

#include <QWidget>

#include <array>

#include "host/panel/PanelContext.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace langyu::clock {

class FacePage;
class FaceSet;
class SkinChoices;

class FacesPage : public QWidget {
  Q_OBJECT

 public:
  FacesPage(const PanelContext& panel, FaceSet& faces, SkinChoices& skins, QWidget* parent = nullptr);

  // The page of face `n`, 1 to 3.
  FacePage& face(int n) const { return *facePages_[n - 1]; }

  // Chooses a skin at random for each face in turn, which reloads it.
  void drawRandomSkins();

  void Command9Click();  // "随机介面"

 signals:
  void moreSkinsAsked();  // "下载更多介面皮肤"

 private:
  SkinChoices& skins_;
  QTabWidget* SSTab2_;
  std::array<FacePage*, 3> facePages_{};
  QLabel* Label14_;
  QPushButton* Command9_;
};

}  // namespace langyu::clock
