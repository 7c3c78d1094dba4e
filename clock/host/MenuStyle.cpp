/*
 * Draws pop-up menus from a table of looks: a MenuStyle picks one row when it is built, and its
 * drawing methods read colours and sizes from that row. The style overrides split the work:
 * pixelMetric and sizeFromContents fix the geometry, drawPrimitive paints panel and frame, and
 * drawControl paints items and the empty area. Geometry and painting share the same constants, so
 * a change to a width has to be made on both sides. The painting helpers save and restore the
 * painter, because one painter serves the whole menu.
 */
#include "host/MenuStyle.h"

#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace langyu::clock {
namespace {

using F = MenuLook::Frame;
using H = MenuLook::Highlight;
using S = MenuLook::Separator;

// The row number is the style number, and the values follow the order of the fields in MenuLook,
// so a field added in the middle of the struct shifts the values after it. Empty braces stand for
// the colours of a column or banner whose width is 0; drawPanel does not read them then.
const MenuLook kLooks[kMenuStyleCount] = {
    // 经典
    {QColor(0xD4, 0xD0, 0xC8), QColor(0xD4, 0xD0, 0xC8), F::Raised, QColor(0x40, 0x40, 0x40), 0, {}, {}, 0, {}, {},
     H::Solid, QColor(0x0A, 0x24, 0x6A), QColor(0x0A, 0x24, 0x6A), QColor(0x0A, 0x24, 0x6A), Qt::black, Qt::white,
     QColor(0x80, 0x80, 0x80), S::Etched, QColor(0x80, 0x80, 0x80), 21},
    // 雅白
    {Qt::white, QColor(0xFB, 0xFB, 0xFD), F::Line, QColor(0x8A, 0x86, 0x7A), 26, QColor(0xFA, 0xF9, 0xF6),
     QColor(0xDC, 0xD8, 0xCF), 0, {}, {}, H::Framed, QColor(0xC1, 0xD2, 0xEE), QColor(0xC1, 0xD2, 0xEE),
     QColor(0x31, 0x6A, 0xC5), QColor(0x1E, 0x1E, 0x1E), QColor(0x1E, 0x1E, 0x1E), QColor(0xA0, 0xA0, 0xA0), S::Line,
     QColor(0xC5, 0xC2, 0xB8), 22},
    // 侧栏
    {QColor(0xF6, 0xF9, 0xFD), QColor(0xE4, 0xEC, 0xF7), F::Line, QColor(0x2B, 0x5C, 0xA8), 0, {}, {}, 24,
     QColor(0x0B, 0x2E, 0x6F), QColor(0x3F, 0xA9, 0xE8), H::Gradient, QColor(0x2F, 0x6F, 0xD0), QColor(0x62, 0xAE, 0xF4),
     QColor(0x22, 0x5A, 0xB0), QColor(0x13, 0x25, 0x40), Qt::white, QColor(0x9A, 0xA6, 0xB8), S::Line,
     QColor(0xB9, 0xCB, 0xE4), 23},
    // 夜色
    {QColor(0x2F, 0x31, 0x36), QColor(0x26, 0x28, 0x2C), F::Line, QColor(0x14, 0x15, 0x17), 28, QColor(0x24, 0x25, 0x29),
     QColor(0x2A, 0x2C, 0x30), 0, {}, {}, H::Solid, QColor(0xE8, 0x83, 0x3A), QColor(0xE8, 0x83, 0x3A),
     QColor(0xE8, 0x83, 0x3A), QColor(0xE8, 0xE8, 0xE8), QColor(0x1A, 0x1A, 0x1A), QColor(0x70, 0x72, 0x78), S::Line,
     QColor(0x46, 0x49, 0x50), 24},
    // 清新
    {QColor(0xF4, 0xFB, 0xF6), QColor(0xE3, 0xF5, 0xE9), F::Line, QColor(0x6C, 0xB8, 0x8A), 0, {}, {}, 0, {}, {},
     H::Rounded, QColor(0xBF, 0xE9, 0xCF), QColor(0xA6, 0xDF, 0xBC), QColor(0x4F, 0xA8, 0x74), QColor(0x1F, 0x4D, 0x33),
     QColor(0x10, 0x3B, 0x24), QColor(0x9C, 0xB8, 0xA6), S::Dotted, QColor(0x7F, 0xC1, 0x99), 24},
};

// Kept free at the right end of an item for the submenu arrow, whether or not the item has one, so
// captions end at the same limit.
constexpr int kArrowRoom = 22;
constexpr int kTextGap = 8;

// The larger of the shaded column and 28 pixels. With the present table this gives 28 for all five
// looks (columns of 0, 26 and 28), so captions start at the same distance from the item's edge.
int iconRoom(const MenuLook& look) { return std::max(look.iconColumn, 28); }

QString visibleText(const QString& text) {
  // The menu passes "caption\tshortcut"; our items have no shortcuts.
  return text.section(u'\t', 0, 0);
}

}  // namespace

// Numbers out of range go to the nearest look: -1 gives look 0, and 9 gives look 4. The reference
// points into the static table, which is why MenuStyle can keep it as a member.
const MenuLook& menuLook(int style) { return kLooks[std::clamp(style, 0, kMenuStyleCount - 1)]; }

// The number is clamped here just as menuLook clamps it, so styleIndex() names the same row that
// look_ refers to.
MenuStyle::MenuStyle(int style)
    : QProxyStyle(QStringLiteral("Fusion")), style_(std::clamp(style, 0, kMenuStyleCount - 1)), look_(menuLook(style)) {}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    // Must equal the width that drawFrame paints and the inset fw in drawPanel: two pixels for the
    // raised edge, one for a line.
    case PM_MenuPanelWidth: return look_.frame == F::Raised ? 2 : 1;
    // Keeps the rounded highlight off the frame at both sides.
    case PM_MenuHMargin: return look_.highlight == H::Rounded ? 3 : 0;
    case PM_MenuVMargin: return look_.frame == F::Raised ? 1 : 3;
    case PM_SmallIconSize: return 16;
    case PM_SubMenuOverlap: return -1;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

// Menu items are measured here from their text, and the size passed in is not used. A caption 60
// pixels wide gives 28 + 8 + 60 + 22 + 14 = 132 pixels; the height comes from the look.
QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
  if (type != CT_MenuItem) return QProxyStyle::sizeFromContents(type, option, size, widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (!item) return size;
  // Ten pixels is less than any caption item needs (at least 72), so a separator does not widen
  // the menu. MenuStylePreview repeats the height of 7.
  if (item->menuItemType == QStyleOptionMenuItem::Separator) return {10, 7};
  QString text = visibleText(item->text);
  // The ampersand marks the access key and is not painted, so it must not count in the width.
  text.remove(u'&');
  const int textWidth = item->fontMetrics.horizontalAdvance(text);
  return {iconRoom(look_) + kTextGap + textWidth + kArrowRoom + 14, look_.itemHeight};
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  switch (element) {
    case PE_PanelMenu:
      drawPanel(painter, option->rect);
      return;
    case PE_FrameMenu:
      drawFrame(painter, option->rect);
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  switch (element) {
    case CE_MenuEmptyArea:
      // The menu hands the whole rectangle with the items clipped out; the
      // panel drawn again there keeps its gradient and banner seamless.
      drawPanel(painter, widget ? widget->rect() : option->rect);
      return;
    case CE_MenuItem:
      // An option of another type fails the cast, and nothing is drawn.
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) drawItem(item, painter);
      return;
    default:
      QProxyStyle::drawControl(element, option, painter, widget);
  }
}

// The gradient spans menuRect, so callers pass the rectangle of the whole menu; a smaller one
// would squeeze the full range of colours into that part. A look with a banner gets no icon
// column, even if both widths are set.
void MenuStyle::drawPanel(QPainter* painter, const QRect& menuRect) const {
  painter->save();
  QLinearGradient panel(menuRect.topLeft(), menuRect.bottomLeft());
  panel.setColorAt(0, look_.panel);
  panel.setColorAt(1, look_.panelBottom);
  painter->fillRect(menuRect, panel);
  const int fw = look_.frame == F::Raised ? 2 : 1;
  const QRect inner = menuRect.adjusted(fw, fw, -fw, -fw);
  if (look_.banner > 0) {
    const QRect banner(inner.left(), inner.top(), look_.banner, inner.height());
    // This gradient runs upwards: position 0 is the foot of the banner, so bannerTop colours the
    // foot and bannerBottom the head.
    QLinearGradient fill(banner.bottomLeft(), banner.topLeft());
    fill.setColorAt(0, look_.bannerTop);
    fill.setColorAt(1, look_.bannerBottom);
    painter->fillRect(banner, fill);
    // The program's name stands upright, one character under the other, at
    // the foot of the banner.
    QFont font = painter->font();
    font.setBold(true);
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    const QString name = QStringLiteral("朗屿时钟");
    const int step = metrics.height() - 2;
    // The name is left out when the menu is too short for it. With a step of 18 pixels the four
    // characters need 72 + 12 = 84 pixels of banner height.
    if (step * name.size() + 12 <= banner.height()) {
      painter->setFont(font);
      painter->setPen(QColor(255, 255, 255, 235));
      // Counts back from the foot: with the banner's bottom at 200 and a step of 18, the first
      // cell starts at 200 - 8 - 72 = 120 and the last ends at 191.
      int top = banner.bottom() - 8 - step * int(name.size());
      // Goes by UTF-16 unit, which suits a name whose characters each take one unit.
      for (const QChar c : name) {
        painter->drawText(QRect(banner.left(), top, banner.width(), step), Qt::AlignCenter, QString(c));
        top += step;
      }
    }
  } else if (look_.iconColumn > 0) {
    // The column keeps its own width here, while the icon's room may be wider: 28 pixels beside a
    // column of 26.
    const QRect column(inner.left(), inner.top(), look_.iconColumn, inner.height());
    QLinearGradient fill(column.topLeft(), column.topRight());
    fill.setColorAt(0, look_.columnLeft);
    fill.setColorAt(1, look_.columnRight);
    painter->fillRect(column, fill);
  }
  painter->restore();
}

void MenuStyle::drawFrame(QPainter* painter, const QRect& r) const {
  painter->save();
  // This branch uses its own fixed colours; frameColour has no effect on a raised frame.
  if (look_.frame == F::Raised) {
    // The two-pixel raised edge of the classic desktop.
    const QColor light(0xD4, 0xD0, 0xC8), white(Qt::white), shadow(0x80, 0x80, 0x80), dark(0x40, 0x40, 0x40);
    painter->setPen(light);
    // The light lines stop one pixel short so that the dark lines own the corners. In a rectangle
    // of 100 by 50 the light top edge runs from x 0 to 98, and the dark right edge fills x 99 from
    // top to bottom. The white and shadow lines repeat this one pixel further in.
    painter->drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    painter->drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    painter->setPen(dark);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->setPen(white);
    painter->drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-2, 1));
    painter->drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -2));
    painter->setPen(shadow);
    painter->drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    painter->drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
  } else {
    painter->setPen(look_.frameColour);
    painter->setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height, so both are reduced to keep the right and bottom edges inside.
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

void MenuStyle::drawSeparator(QPainter* painter, const QRect& rect) const {
  const int y = rect.center().y();
  // Starts to the right of a shaded column, leaving the column unbroken: a column of 26 puts the
  // start at 34. Without a column the line begins 4 pixels in.
  const int left = rect.left() + (look_.iconColumn > 0 ? look_.iconColumn + kTextGap : 4);
  const int right = rect.right() - 4;
  painter->save();
  switch (look_.separator) {
    case S::Etched:
      painter->setPen(look_.separatorColour);
      painter->drawLine(left, y, right, y);
      painter->setPen(Qt::white);
      // The white line directly under the coloured one gives the engraved effect; in an item 7
      // pixels high they take the fourth and fifth rows.
      painter->drawLine(left, y + 1, right, y + 1);
      break;
    case S::Line:
      painter->setPen(look_.separatorColour);
      painter->drawLine(left, y, right, y);
      break;
    case S::Dotted:
      painter->setPen(Qt::NoPen);
      painter->setBrush(look_.separatorColour);
      // Without a pen, a rectangle of 1 by 1 fills exactly one pixel, so this sets one dot in
      // every four pixels.
      for (int x = left + 2; x < right; x += 4) painter->drawRect(x, y, 1, 1);
      break;
  }
  painter->restore();
}

// Painted before the mark, icon and text of the item, which would otherwise be covered. Only the
// gradient and rounded kinds use highlightFill2.
void MenuStyle::drawHighlight(QPainter* painter, const QRect& rect) const {
  painter->save();
  switch (look_.highlight) {
    case H::Solid:
      painter->fillRect(rect, look_.highlightFill);
      break;
    case H::Framed:
      painter->setPen(look_.highlightBorder);
      painter->setBrush(look_.highlightFill);
      // Leaves one pixel free at each side: in an item 100 wide the outline runs from x 1 to 98,
      // as the pen adds one pixel at the right.
      painter->drawRect(rect.adjusted(1, 0, -2, -1));
      break;
    case H::Gradient: {
      QLinearGradient fill(rect.topLeft(), rect.topRight());
      fill.setColorAt(0, look_.highlightFill);
      fill.setColorAt(1, look_.highlightFill2);
      painter->fillRect(rect.adjusted(1, 0, -1, 0), fill);
      break;
    }
    case H::Rounded: {
      painter->setRenderHint(QPainter::Antialiasing);
      QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
      fill.setColorAt(0, look_.highlightFill);
      fill.setColorAt(1, look_.highlightFill2);
      painter->setPen(QPen(look_.highlightBorder, 1));
      painter->setBrush(fill);
      // The half pixels centre the one-pixel border on whole pixels, so antialiasing does not blur
      // its straight parts. The extra pixel at top and bottom separates the highlight from the
      // neighbouring items.
      painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 1.5, -0.5, -1.5), 9, 9);
      break;
    }
  }
  painter->restore();
}

void MenuStyle::drawCheckMark(QPainter* painter, const QRect& box, const QColor& colour, bool radio) const {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // Drawn first so that the mark lies on top of the square.
  if (look_.highlight == H::Framed) {
    // A ticked item sits in a small framed square, as on an office-style menu.
    painter->setPen(look_.highlightBorder);
    painter->setBrush(look_.highlightFill);
    painter->drawRect(QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5));
  }
  // The centre is taken in floating point: for a box of 19 pixels it is 9.5 from the edge, the
  // middle of the middle pixel, where the integer centre would give 9.
  const QPointF c = QRectF(box).center();
  if (radio) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawEllipse(c, 3, 3);
  } else {
    QPainterPath tick;
    tick.moveTo(c + QPointF(-4, 0));
    tick.lineTo(c + QPointF(-1.2, 3));
    tick.lineTo(c + QPointF(4.5, -3.5));
    painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
  }
  painter->restore();
}

void MenuStyle::drawArrow(QPainter* painter, const QRect& rect, const QColor& colour) const {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // The arrow stays within the kArrowRoom pixels at the right end: in an item 132 wide it spans x
  // 119 to 123.5, while the text area ends at 108.
  const QPointF c(rect.right() - 10, QRectF(rect).center().y());
  QPainterPath arrow;
  arrow.moveTo(c + QPointF(-2, -4));
  arrow.lineTo(c + QPointF(2.5, 0));
  arrow.lineTo(c + QPointF(-2, 4));
  arrow.closeSubpath();
  painter->setPen(Qt::NoPen);
  painter->setBrush(colour);
  painter->drawPath(arrow);
  painter->restore();
}

// Paints from back to front: highlight, then mark or icon, then caption, then arrow. The panel
// behind them must already be there, since an item without highlight paints no background.
void MenuStyle::drawItem(const QStyleOptionMenuItem* item, QPainter* painter) const {
  const QRect rect = item->rect;
  if (item->menuItemType == QStyleOptionMenuItem::Separator) {
    drawSeparator(painter, rect);
    return;
  }
  if (item->menuItemType == QStyleOptionMenuItem::EmptyArea) return;

  const bool enabled = item->state & State_Enabled;
  // A disabled item shows no highlight even when the menu marks it as selected, and its text keeps
  // the disabled colour.
  const bool selected = enabled && (item->state & State_Selected);
  if (selected) drawHighlight(painter, rect);
  const QColor ink = !enabled ? look_.disabledText : selected ? look_.highlightedText : look_.text;

  const QRect iconBox(rect.left(), rect.top(), iconRoom(look_), rect.height());
  const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
  // A ticked item shows its mark in place of its icon, as both use the same box.
  if (checked) {
    drawCheckMark(painter, QRect(iconBox.center() - QPoint(9, 9), QSize(19, 19)), ink,
                  item->checkType == QStyleOptionMenuItem::Exclusive);
  } else if (!item->icon.isNull()) {
    // Asks for a pixmap suited to the screen's scale, so that at a ratio of 2 the icon can use 32
    // pixels for its 16 logical ones.
    const QPixmap pixmap = item->icon.pixmap(QSize(16, 16), painter->device()->devicePixelRatioF(),
                                             enabled ? QIcon::Normal : QIcon::Disabled);
    // Subtracting 7 centres the 16 pixels: in a box 28 wide the integer centre is 13, so the icon
    // covers x 6 to 21, with 6 pixels free on either side.
    painter->drawPixmap(QRect(iconBox.center() - QPoint(7, 7), QSize(16, 16)), pixmap);
  }

  painter->save();
  painter->setPen(ink);
  painter->setFont(item->font);
  // Mirrors the sum in sizeFromContents: of 132 pixels, 132 - 28 - 8 - 22 = 74 remain for a
  // caption measured at 60, the difference being the 14 spare pixels added there.
  const QRect textRect(iconBox.right() + kTextGap, rect.top(), rect.width() - iconBox.width() - kTextGap - kArrowRoom,
                       rect.height());
  // TextShowMnemonic hides the ampersand and underlines the letter after it.
  painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextSingleLine,
                    visibleText(item->text));
  painter->restore();

  if (item->menuItemType == QStyleOptionMenuItem::SubMenu) drawArrow(painter, rect, ink);
}

}  // namespace langyu::clock
