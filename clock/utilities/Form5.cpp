/*
 * Shows a local page in a web view above three buttons. openPage and the two page buttons all go
 * through navigate, which sets the window title and loads the page. When a load finishes,
 * watchForDrawn polls the page by script until it reports that it has drawn itself, and pageDrawn
 * is emitted. The window title also serves as the mark of the page last asked for, so it must be
 * set before the load.
 */
#include "utilities/Form5.h"

#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

#include "utilities/WindowGeometry.h"

using namespace langyu::clock;

namespace {

// Outer window size in twips: 824 by 499 pixels.
constexpr int kOuterWidth = 12360;
constexpr int kOuterHeight = 7485;
// Margins of the layout table: the view at (120, 120), the buttons 345 twips
// below it, all three ending 225 twips from the right edge.
constexpr int kMargin = 120;
constexpr int kButtonHeight = 495;
constexpr int kDrawnPollMs = 20;
constexpr int kDrawnAttempts = 500;  // ten seconds

}  // namespace

Form5::Form5(const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), programFolder_(programFolder) {
  setObjectName(QStringLiteral("Form5"));
  resize(clientSizeForOuterTwips(kOuterWidth, kOuterHeight));

  WebBrowser1_ = new QWebEngineView(this);
  WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
  QWebEngineSettings* settings = WebBrowser1_->settings();
  settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);

  const auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
  };
  Command1_ = button("Command1", QStringLiteral("万年历"));
  Command2_ = button("Command2", QStringLiteral("世界时间"));
  Command3_ = button("Command3", QStringLiteral("退出"));
  connect(Command1_, &QPushButton::clicked, this, &Form5::Command1Click);
  connect(Command2_, &QPushButton::clicked, this, &Form5::Command2Click);
  connect(Command3_, &QPushButton::clicked, this, &Form5::Command3Click);
  // loadFinished also comes after a failed load, and its result is ignored here; the attempt limit
  // ends the polling when no mark appears.
  connect(WebBrowser1_, &QWebEngineView::loadFinished, this, [this](bool) { watchForDrawn(kDrawnAttempts); });

  centreOnScreen(*this, {twipsToPixels(kOuterWidth), twipsToPixels(kOuterHeight)});
}

// The member is already null while the view is being destroyed, so a script callback or resize
// arriving then returns early.
Form5::~Form5() {
  // The view goes first, while the window it reports to is still whole.
  delete std::exchange(WebBrowser1_, nullptr);
}

void Form5::resizeEvent(QResizeEvent* event) {
  // There is no view before the constructor makes it or once the destructor has taken it.
  if (!WebBrowser1_) return;
  // The view fills the window above the buttons, which keep to the bottom right.
  const int margin = twipsToPixels(kMargin);
  const int buttonHeight = twipsToPixels(kButtonHeight);
  const int buttonTop = height() - margin - buttonHeight;
  WebBrowser1_->setGeometry(margin, margin, width() - 2 * margin, buttonTop - 2 * margin);
  const int right = width() - twipsToPixels(225);
  // The buttons are placed from right to left, each measured from its neighbour. 1200 twips less
  // the width of 975 leaves a gap of 15 pixels before Command3_; 1080 less 975 leaves 7 before
  // Command2_.
  Command3_->setGeometry(right - twipsToPixels(735), buttonTop, twipsToPixels(735), buttonHeight);
  Command2_->setGeometry(Command3_->x() - twipsToPixels(1200), buttonTop, twipsToPixels(975), buttonHeight);
  Command1_->setGeometry(Command2_->x() - twipsToPixels(1080), buttonTop, twipsToPixels(975), buttonHeight);
  QWidget::resizeEvent(event);
}

void Form5::openPage(Page page, std::optional<QDateTime> now) {
  // Keeping the difference rather than the moment lets the given clock run on: an hour's lead is
  // 3600000 ms at every later switch too. A call without now keeps an earlier offset.
  if (now) clockOffsetMs_ = QDateTime::currentDateTime().msecsTo(*now);
  navigate(page);
  show();
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void Form5::Command1Click() { navigate(Page::Calendar); }

void Form5::Command2Click() { navigate(Page::WorldTime); }

void Form5::Command3Click() { close(); }

void Form5::navigate(Page page) {
  setWindowTitle(pageCaption(page));
  QUrl url = QUrl::fromLocalFile(pagePath(programFolder_, page));
  if (clockOffsetMs_) {
    const QDateTime now = QDateTime::currentDateTime().addMSecs(*clockOffsetMs_);
    // Qt writes a local time in ISO form without its zone; converting to a fixed offset adds it,
    // such as +08:00.
    url.setQuery(QUrlQuery{{QStringLiteral("now"), now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate)}});
  }
  WebBrowser1_->load(url);
}

// Asks once and, on an empty answer, tries again with one attempt fewer. The script's answer
// arrives asynchronously, so its round trips come on top of the pauses between attempts.
void Form5::watchForDrawn(int attemptsLeft) {
  if (attemptsLeft <= 0 || !WebBrowser1_) return;
  const QString caption = windowTitle();
  WebBrowser1_->page()->runJavaScript(
      QStringLiteral("document.documentElement && document.documentElement.dataset.drawn || ''"),
      [this, caption, attemptsLeft](const QVariant& drawn) {
        if (!WebBrowser1_ || caption != windowTitle()) return;  // gone, or another page was asked for
        if (!drawn.toString().isEmpty()) {
          emit pageDrawn(caption, drawn.toString().toDouble());
          return;
        }
        // With this window as context, Qt drops the pending call if the window is destroyed first.
        QTimer::singleShot(kDrawnPollMs, this, [this, attemptsLeft] { watchForDrawn(attemptsLeft - 1); });
      });
}
