#pragma once
// One face's page of "时钟属性" ("图形时钟", "卡通图形时钟" or "卡通数字时钟"):
// its skin list, opacity, show switch, and the hand colours of the two
// analog faces or the digit strips of the digital one.

#include <QWidget>

#include <array>

#include "host/panel/PanelContext.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QScrollBar;

namespace langyu::clock {

class ColourBox;
class FaceSet;
class FileListBox;
class SkinChoices;
struct FacePanelState;

class FacePage : public QWidget {
 public:
  // The page of face `n`, 1 to 3.
  FacePage(int n, const PanelContext& panel, FaceSet& faces, QWidget* parent = nullptr);

  // Lists the face's skins and sets its controls from save.ini; "是否显示"
  // shows the face when the stored state ticks it.
  void load(const FacePanelState& stored);
  // Lists the digit strips and marks the stored one (the digital face).
  void loadDigitStrips(const QString& digitStrip);
  // The stored hand colours (the analog faces).
  void loadHandColours(const FacePanelState& stored);
  // "皮肤选择-共N个皮肤" on the skin frame.
  void showSkinCount();
  // Chooses a skin at random, which reloads the face; an empty list keeps its skin.
  void drawRandomSkin(SkinChoices& skins);

  void Check4Click(Qt::CheckState state);  // "是否显示"
  void HScroll1Change(int value);          // "透明度(1-255)"
  void File1Click(int n, int index);       // "皮肤选择" (File1(n)), "时间字型选择" (File1(4))
  void colourBoxClick(int hand);           // "秒针颜色", "分针颜色", "时针颜色"

 private:
  void createHandColours();
  void createDigitStrips();
  void connectHandlers();

  int n_;
  PanelContext panel_;
  FaceSet& faces_;
  QGridLayout* layout_;
  QGroupBox* skinFrame_;
  FileListBox* File1_;           // File1(n)
  QLabel* Label2_;               // Label2(n)
  QScrollBar* HScroll1_;         // HScroll1(n)
  QLabel* Label1_;               // Label1(n)
  QCheckBox* Check4_;            // Check4(n)
  std::array<ColourBox*, 3> colourBoxes_{};  // Picture1(0..2) or Picture2(0..2)
  FileListBox* fontList_ = nullptr;   // File1(4), the digital face only
  QLabel* fontLabel_ = nullptr;       // Label2(4)
};

}  // namespace langyu::clock
