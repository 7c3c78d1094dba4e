/*
 * Runs the main settings window: it lists the chosen folder's pictures, shows them a page at a
 * time and opens the companion windows. A reload reads the settings file into edit1_ and memo1_,
 * resets paging_ and calls loadPage, which hands the paths to loader_. Thumbnails come back from
 * loading threads through queued calls to thumbnailReady, where shownPage_ and pagePending_ decide
 * whether they still count. edit2_ marks that the next activation must reload.
 */
#include "config/TForm2.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include "IniSettings.h"
#include "ScrIni.h"
#include "config/ConfigPictures.h"
#include "config/WindowButtons.h"
#include "config/PageScrollBar.h"
#include "config/PictureFolder.h"
#include "config/TForm3.h"
#include "config/TForm4.h"
#include "config/TForm5.h"
#include "config/Thumbnails.h"
#include "config/UserOptions.h"
#include "platform/x11/Centring.h"
#include "platform/x11/TaskbarHint.h"

namespace langyu::lumora {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Left and top edges of the cells, three across and four down, filled row by row.
constexpr int kColumns[] = {24, 136, 248};
constexpr int kRows[] = {24, 112, 200, 288};

}  // namespace

TForm2::TForm2(QString programFolder, const SettingsServices& services, TForm3& form3, TForm4& form4, TForm5& form5,
               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      programFolder_(std::move(programFolder)),
      settingsPath_(scrini::pathFor(programFolder_)),
      services_(services),
      form3_(form3),
      form4_(form4),
      form5_(form5),
      loader_([this](std::uint64_t page, int slot, std::optional<QImage> thumbnail) {
        // On a loading thread: the cells are the window thread's.
        QMetaObject::invokeMethod(
            this, [this, page, slot, thumbnail = std::move(thumbnail)] { thumbnailReady(page, slot, thumbnail); },
            Qt::QueuedConnection);
      }) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("设置："));
  setFixedSize(kSettingsWidth, kSettingsHeight);

  // Created first, so that the widgets made after it are stacked above the picture.
  auto* background = new QLabel(this);
  background->setObjectName(QStringLiteral("Image13"));
  background->setGeometry(0, 0, kSettingsWidth, kSettingsHeight);
  background->setPixmap(QPixmap(windowPicture(kSettingsBackgroundFile)));

  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(16, 17, 377, 361);

  for (int k = 0; k < kThumbnailsPerPage; ++k) {
    auto* cell = new QLabel(this);
    cell->setObjectName(QStringLiteral("Image%1").arg(k + 1));
    // Cell 7, for example, has column 7 % 3 = 1 and row 7 / 3 = 2, which puts it at 136, 200.
    cell->setGeometry(kColumns[k % 3], kRows[k / 3], kThumbnailWidth, kThumbnailHeight);
    cell->setAlignment(Qt::AlignCenter);
    cell->hide();
    images_[k] = cell;
  }

  scrollBar_ = new PageScrollBar(this);
  scrollBar_->setObjectName(QStringLiteral("ScrollBar1"));
  scrollBar_->setGeometry(368, 24, 16, 345);
  // Leaves nothing to scroll until startFirstPage knows how many pictures there are.
  scrollBar_->setMaximum(0);
  connect(scrollBar_, &PageScrollBar::stepDown, this, &TForm2::ScrollBar1StepDown);
  connect(scrollBar_, &PageScrollBar::stepUp, this, &TForm2::ScrollBar1StepUp);
  connect(scrollBar_, &PageScrollBar::thumbReleased, this, &TForm2::ScrollBar1ThumbReleased);

  struct ButtonPlace {
    int number;
    const char* caption;
    int top;
    void (TForm2::*handler)();
  };
  // Listed from top to bottom as they appear. The numbers follow another order and give the object
  // name, the handler and the place in buttons_.
  const ButtonPlace places[] = {
      {5, "预   览", 32, &TForm2::SpeedButton5Click},   {1, "图片路径", 88, &TForm2::SpeedButton1Click},
      {2, "用户设置", 144, &TForm2::SpeedButton2Click}, {6, "默认设置", 200, &TForm2::SpeedButton6Click},
      {3, "关   于", 256, &TForm2::SpeedButton3Click},   {4, "退    出", 328, &TForm2::SpeedButton4Click},
  };
  for (const ButtonPlace& place : places) {
    QToolButton* button = makeFlatButton(this, QStringLiteral("SpeedButton%1").arg(place.number),
                                         QString::fromUtf8(place.caption), QRect(424, place.top, 97, 33),
                                         place.number == 4 ? kRed : kBlue);
    connect(button, &QToolButton::clicked, this, place.handler);
    buttons_[place.number - 1] = button;
  }

  connect(&form4_, &TForm4::folderConfirmed, this, &TForm2::folderConfirmed);
}

// Takes the button's own number, 1 to 6; there is no range check.
QToolButton* TForm2::speedButton(int number) const { return buttons_[number - 1]; }

bool TForm2::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TForm2::showEvent(QShowEvent* event) {
  // No taskbar button for the settings.
  if (QWindow* window = windowHandle()) platform::keepOffTaskbar(*window);
  QWidget::showEvent(event);
  // Without a window manager the window may never become active: the first
  // showing counts as the first activation.
  FormActivate();
}

void TForm2::closeEvent(QCloseEvent* event) {
  loader_.cancel();
  // Results already queued when the window closes are then ignored by thumbnailReady.
  pagePending_ = 0;
  form3_.stopMusic();
  event->accept();
  // Sent last, since a listener may end the settings mode on it; the music and the loading have
  // been stopped by then.
  emit closed();
}

void TForm2::FormActivate() {
  // An empty marker means the list is current, so merely switching back to this window keeps the
  // page the user was on.
  if (edit2_.isEmpty()) return;
  centreWindows();
  readPictureList();
  form3_.stopMusic();
  startFirstPage();
  edit2_.clear();
}

void TForm2::centreWindows() {
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  const QSize screenSize = where->size();
  for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(&form3_), static_cast<QWidget*>(&form4_),
                          static_cast<QWidget*>(&form5_)}) {
    // The frame is only counted for a visible window; a hidden one may not have been given its
    // frame yet, so its plain size is used.
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(platform::centredTopLeft(screenSize, outer));
  }
}

void TForm2::readPictureList() {
  // Opened afresh for each reading, so that values just written by this window or the dialog are
  // seen.
  const IniSettings settings(settingsPath_);
  edit1_ = scrini::dialogValue(settings, scrini::kPictureFolder);
  memo1_ = listPictureFiles(pictureFolderPath(edit1_, programFolder_));
}

void TForm2::startFirstPage() {
  // The paging must know the new count before its maximum is asked for.
  paging_.reset(static_cast<int>(memo1_.size()));
  scrollBar_->setMaximum(paging_.maximum());
  scrollBar_->setValue(0);
  // Setting the bar's value sends none of the connected signals, so the first page is loaded
  // explicitly.
  loadPage(0);
}

void TForm2::loadPage(int first) {
  const ThumbnailPaths paths = thumbnailPaths(memo1_, first, edit1_, programFolder_);
  // Emptied at once, so no picture of the previous page stays visible while the new ones load, and
  // unused cells remain hidden.
  for (QLabel* cell : images_) {
    cell->clear();
    cell->hide();
  }
  // Only slots with a path are awaited: a page with two pictures starts at 2.
  pagePending_ = static_cast<int>(std::ranges::count_if(paths, [](const QString& path) { return !path.isEmpty(); }));
  // A result cannot overtake this assignment, because it is queued to this thread and waits until
  // control returns to the event loop.
  shownPage_ = loader_.loadPage(paths);
}

void TForm2::thumbnailReady(std::uint64_t page, int slot, const std::optional<QImage>& thumbnail) {
  // Drops results of a page that has since been replaced, and those arriving after closing has set
  // the count to 0.
  if (page != shownPage_ || pagePending_ == 0) return;
  // Counted before the check below, because a picture that could not be loaded is also an answer.
  --pagePending_;
  if (!thumbnail) return;  // the cell stays empty
  images_[slot]->setPixmap(QPixmap::fromImage(*thumbnail));
  images_[slot]->show();
}

void TForm2::ScrollBar1StepDown() {
  // An empty result means there is no page to move to, so the thumbnails stay and nothing is
  // loaded again.
  if (const auto first = paging_.stepDown()) loadPage(*first);
}

void TForm2::ScrollBar1StepUp() {
  if (const auto first = paging_.stepUp()) loadPage(*first);
}

void TForm2::ScrollBar1ThumbReleased(int position) {
  if (const auto first = paging_.thumbReleased(position)) loadPage(*first);
}

void TForm2::SpeedButton5Click() {
  if (services_.showPreview) services_.showPreview(this);
}

void TForm2::SpeedButton1Click() {
  form4_.show();
  // Showing does nothing for a window that is already open, so it is also raised and activated.
  form4_.raise();
  form4_.activateWindow();
}

void TForm2::SpeedButton2Click() { form3_.open(); }

void TForm2::SpeedButton6Click() {
  try {
    IniSettings settings(settingsPath_);
    writeDefaultSettings(settings);
  } catch (const IniWriteError& error) {
    reportRefusedWrite(services_, this, error);
    // After a refused write, the list, the page and the music are left as they were.
    return;
  }
  // Reloads directly instead of through FormActivate, so it needs no marker and does not move the
  // windows.
  readPictureList();
  form3_.stopMusic();
  startFirstPage();
}

void TForm2::SpeedButton3Click() {
  if (services_.beep) services_.beep();
  form5_.show();
  form5_.raise();
  form5_.activateWindow();
}

void TForm2::SpeedButton4Click() { close(); }

void TForm2::folderConfirmed(const QString& folder) {
  // Set before the window is activated below, so whichever call to FormActivate comes first does
  // the reload and clears it.
  edit2_ = QStringLiteral("1");
  try {
    IniSettings settings(settingsPath_);
    scrini::write(settings, scrini::kPictureFolder, folder);
  } catch (const IniWriteError& error) {
    reportRefusedWrite(services_, this, error);
    return;
  }
  form4_.close();
  activateWindow();
  // Becoming active again reloads; without a window manager nothing
  // activates it, so reload here as well (the marker makes it happen once).
  FormActivate();
}

void TForm2::message(const QString& text) {
  if (services_.showMessage) services_.showMessage(this, text);
}

}  // namespace langyu::lumora
