#pragma once
// The five looks of the pop-up menu ("风格1" to "风格5"), drawn by a proxy
// style set on the menu and its submenus:
//   0 经典  grey panel with a raised frame, navy highlight
//   1 雅白  white panel, icon column, framed pale-blue highlight
//   2 侧栏  vertical gradient banner with the program's name, gradient highlight
//   3 夜色  dark panel, warm orange highlight
//   4 清新  mint panel, rounded highlight, dotted separators
// Everything that is not part of a menu is drawn by Fusion.

#include <QColor>
#include <QProxyStyle>

class QStyleOptionMenuItem;

namespace langyu::clock {

inline constexpr int kMenuStyleCount = 5;

struct MenuLook {
  enum class Frame { Raised, Line };
  enum class Highlight { Solid, Framed, Gradient, Rounded };
  enum class Separator { Etched, Line, Dotted };

  QColor panel;
  QColor panelBottom;  // the panel is a vertical gradient from panel to panelBottom
  Frame frame = Frame::Line;
  QColor frameColour;
  int iconColumn = 0;  // width of a shaded column behind the icons, 0 for none
  QColor columnLeft, columnRight;
  int banner = 0;  // width of the side banner, 0 for none
  QColor bannerTop, bannerBottom;
  Highlight highlight = Highlight::Solid;
  QColor highlightFill, highlightFill2, highlightBorder;
  QColor text, highlightedText, disabledText;
  Separator separator = Separator::Line;
  QColor separatorColour;
  int itemHeight = 22;
};

const MenuLook& menuLook(int style);

class MenuStyle final : public QProxyStyle {
 public:
  explicit MenuStyle(int style);

  int styleIndex() const { return style_; }
  // Room the menu leaves at its left edge for the side banner.
  int bannerWidth() const { return look_.banner; }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;

 private:
  void drawPanel(QPainter* painter, const QRect& menuRect) const;
  void drawFrame(QPainter* painter, const QRect& menuRect) const;
  void drawItem(const QStyleOptionMenuItem* item, QPainter* painter) const;
  void drawSeparator(QPainter* painter, const QRect& rect) const;
  void drawHighlight(QPainter* painter, const QRect& rect) const;
  void drawCheckMark(QPainter* painter, const QRect& box, const QColor& colour, bool radio) const;
  void drawArrow(QPainter* painter, const QRect& rect, const QColor& colour) const;

  int style_;
  const MenuLook& look_;
};

}  // namespace langyu::clock
