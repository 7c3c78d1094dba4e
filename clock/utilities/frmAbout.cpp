/*
 * Builds the About dialog by hand: the constructor places its labels, rule and two buttons at
 * fixed twip positions, then centres the finished window. Painting lays the background picture, or
 * a flat colour, beneath those child widgets. The system information button works through the two
 * callbacks taken at construction: one starts the tool, the other tells the user when that did not
 * succeed.
 */
#include "utilities/frmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include "platform/x11/TaskbarHint.h"
#include "utilities/AboutText.h"
#include "utilities/SystemInformation.h"
#include "utilities/UtilityPictures.h"
#include "utilities/WindowGeometry.h"

using namespace langyu::clock;

namespace {
constexpr int kWidth = 5865;
constexpr int kHeight = 4215;
const QColor kTextColour(0x1d, 0x2b, 0x45);
}  // namespace

frmAbout::frmAbout(const QString& programFolder, std::function<bool()> startSystemInformation,
                   std::function<void(const QString&, const QString&)> showMessage, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      background_(aboutPicturePath(programFolder)),
      startSystemInformation_(std::move(startSystemInformation)),
      showMessage_(std::move(showMessage)) {
  setObjectName(QStringLiteral("frmAbout"));
  setModal(false);
  setWindowTitle(QStringLiteral("关于 ") + programTitle());
  // The window has no frame, so the whole outer size is client area and no border or caption is
  // subtracted.
  setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));

  label("lblTitle", programTitle(), twipsRect(1560, 300, 3900, 480), 12, true);
  label("lblVersion", versionLine(kClockVersion), twipsRect(1560, 840, 3900, 300), 9, true);

  const AboutLines lines = aboutLines();
  label("lblDescription", lines.makerCaption, twipsRect(1560, 1320, 720, 270), 9, false);
  label("Label3", lines.maker, twipsRect(2280, 1320, 3300, 270), 9, false);
  label("Label1", lines.homeCaption, twipsRect(1560, 1620, 720, 270), 9, false);
  link("Label14", lines.home, twipsRect(2280, 1620, 3300, 270));
  label("Label2", lines.mailCaption, twipsRect(1560, 1920, 720, 270), 9, false);
  link("Label10", lines.mail, twipsRect(2280, 1920, 3300, 270));

  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(twipsRect(240, 2400, kWidth - 480, 30));

  QLabel* disclaimer = label("lblDisclaimer", lines.credit, twipsRect(240, 2640, 3840, 1200), 9, false);
  disclaimer->setWordWrap(true);
  disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* cmdOK = new QPushButton(QStringLiteral("确定"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(twipsRect(4245, 2640, 1380, 375));
  // Enter presses this button while the focus is on a widget that does not handle the key itself.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOKClick);

  auto* cmdSysInfo = new QPushButton(QStringLiteral("系统信息(&S)..."), this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  cmdSysInfo->setGeometry(twipsRect(4245, 3180, 1380, 375));
  // Push buttons in a dialog are auto-default: with the focus here, Enter would start the tool
  // instead of closing the box.
  cmdSysInfo->setAutoDefault(false);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfoClick);

  cmdOK->setFocus();
  // Must follow setFixedSize: size() is then the final size, and without a frame it is the outer
  // size too.
  centreOnScreen(*this, size());
}

// The dialog owns the label as its parent. The object name makes it findable with findChild, and
// the returned pointer lets the caller adjust it further.
QLabel* frmAbout::label(const char* name, const QString& text, QRect where, double points, bool bold) {
  auto* shown = new QLabel(text, this);
  shown->setObjectName(QString::fromUtf8(name));
  QFont font = shown->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  shown->setFont(font);
  QPalette palette = shown->palette();
  palette.setColor(QPalette::WindowText, kTextColour);
  shown->setPalette(palette);
  shown->setGeometry(where);
  return shown;
}

QLabel* frmAbout::link(const char* name, const QString& text, QRect where) {
  // Drawn as a link, but does nothing when clicked.
  QLabel* shown = label(name, text, where, 9, false);
  // font() and palette() give the current values, so each is copied, changed and set back; the
  // blue replaces the colour label() has just set.
  QFont font = shown->font();
  font.setUnderline(true);
  shown->setFont(font);
  QPalette palette = shown->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  shown->setPalette(palette);
  shown->setCursor(Qt::PointingHandCursor);
  return shown;
}

void frmAbout::cmdOKClick() { accept(); }

void frmAbout::cmdSysInfoClick() {
  // An empty callback and one that returns false end in the same message. The first test must stay
  // in front, since calling an empty std::function throws.
  if (!startSystemInformation_ || !startSystemInformation_()) {
    showMessage_(QString::fromUtf8(kSystemInformationUnavailable), programTitle());
  }
}

void frmAbout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The pixmap is null when the picture could not be loaded; otherwise it is stretched to fill the
  // whole client area.
  if (background_.isNull()) p.fillRect(rect(), QColor(0xee, 0xf2, 0xf7));
  else p.drawPixmap(rect(), background_);
}

void frmAbout::showEvent(QShowEvent* event) {
  // The native window does not exist yet in the constructor, so the hint is set here, where Qt has
  // created the window but not yet put it on the screen.
  if (QWindow* window = windowHandle()) langyu::platform::keepOffTaskbar(*window);
  QDialog::showEvent(event);
}
