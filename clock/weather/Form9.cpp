/*
 * Runs the weather window from the choice of a city to the forecast on show. A click on Command1
 * turns the chosen city into a search address and gives it to W1, which answers later by signal
 * with a page or a reason for failure. Both answers end in storeAndShow, which writes the page to
 * disk and hands it to W2, while Label1 tells the state. load() has to be called after
 * construction to fill the region list.
 */
#include "weather/Form9.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "files/FileAccess.h"
#include "platform/Paths.h"
#include "platform/launch/LaunchTable.h"
#include "settings/TwipsLayout.h"
#include "weather/FragmentView.h"
#include "weather/PageFetch.h"
#include "weather/RegionCities.h"
#include "weather/WeatherPage.h"

using langyu::clock::placeInTwips;
namespace weather = langyu::clock::weather;

Form9::Form9(const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      programFolder_(programFolder) {
  setObjectName(QStringLiteral("Form9"));
  setWindowTitle(QStringLiteral("天气预报"));
  // The window deletes itself when closed, so it must be created with new and not be used after
  // closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(langyu::clock::sizeInTwips(8160, 6480));
  // This sets the control pointers, which are uninitialised until then, so it must come before the
  // connections.
  createControls();
  connect(Combo1_, &QComboBox::currentIndexChanged, this, &Form9::Combo1Click);
  connect(Command1_, &QPushButton::clicked, this, &Form9::Command1Click);
  connect(W1_, &langyu::clock::PageFetch::downloadComplete, this, &Form9::W1DownloadComplete);
  connect(W1_, &langyu::clock::PageFetch::downloadFailed, this, &Form9::W1DownloadFailed);
}

void Form9::createControls() {
  auto* Label3 = new QLabel(QStringLiteral("地区："), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  placeInTwips(Label3, 120, 240, 600, 315);
  Combo1_ = new QComboBox(this);
  Combo1_->setObjectName(QStringLiteral("Combo1"));
  Combo1_->setCursor(Qt::PointingHandCursor);
  placeInTwips(Combo1_, 720, 240, 1455, 315);
  auto* Label2 = new QLabel(QStringLiteral("城市："), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  placeInTwips(Label2, 2400, 240, 720, 315);
  Combo2_ = new QComboBox(this);
  Combo2_->setObjectName(QStringLiteral("Combo2"));
  Combo2_->setCursor(Qt::PointingHandCursor);
  placeInTwips(Combo2_, 3120, 240, 1335, 315);
  Command1_ = new QPushButton(QStringLiteral("查看"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  placeInTwips(Command1_, 4560, 240, 615, 375);
  Label1_ = new QLabel(QStringLiteral("查看完成"), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  QFont status = Label1_->font();
  status.setPointSizeF(10.5);
  Label1_->setFont(status);
  placeInTwips(Label1_, 5520, 360, 1815, 285);
  W2_ = new langyu::clock::FragmentView(this);
  W2_->setObjectName(QStringLiteral("W2"));
  placeInTwips(W2_, 240, 720, 7755, 5535);
  // W1 is no widget and needs no place; as a child of the window it is deleted with it.
  W1_ = new langyu::clock::PageFetch(this);
  W1_->setObjectName(QStringLiteral("W1"));
}

void Form9::load() {
  // The first item added to an empty combo box becomes the current one, which runs Combo1Click and
  // lists that region's cities. Setting the index to -1 afterwards runs it again with an empty
  // text and clears them.
  for (const langyu::clock::Region& region : langyu::clock::weatherRegions()) Combo1_->addItem(region.name);
  Combo1_->setCurrentIndex(-1);
  // The start page takes the same way as a download: W1DownloadComplete stores and shows it. If
  // the file cannot be read, the text arrives empty and nothing changes.
  W1_->navigate(QUrl::fromLocalFile(programFolder_ + QStringLiteral("/data/weather_Load.htm")));
}

void Form9::Combo1Click() {
  Combo2_->clear();
  Combo2_->addItems(langyu::clock::citiesOf(Combo1_->currentText()));
  // Filling the list selects its first city; -1 undoes that, so the user has to choose one and
  // Command1Click can tell when none was chosen.
  Combo2_->setCurrentIndex(-1);
}

void Form9::Command1Click() {
  const QString city = Combo2_->currentText();
  if (city.isEmpty()) {
    showMessage(QStringLiteral("请选择城市!"));
    return;
  }
  // The table is read again at each click, so an address corrected in launch.ini counts without
  // reopening the window.
  const auto table = langyu::platform::LaunchTable::load((programFolder_ + QStringLiteral("/launch.ini")).toStdString());
  const QString name = QString::fromLatin1(weather::kSiteAddressName);
  const auto site = table.address(weather::kSiteAddressName);
  if (!site) {
    showMessage(QStringLiteral("还没有设置天气网站的地址。\n请在程序文件夹的 launch.ini 文件的 [addresses] 一节中填写\n"
                               "%1 = http://网址\n然后再点“查看”。")
                    .arg(name));
    return;
  }
  const auto address = weather::searchAddress(QString::fromStdString(*site), city);
  if (!address) {
    // Passing both texts to one arg() call replaces the markers in a single pass, so a "%2" inside
    // the user's address is left as it is.
    showMessage(QStringLiteral("天气网站的地址“%1”不能使用：只能使用 http:// 或 https:// 开头的网址。\n"
                               "请在程序文件夹的 launch.ini 文件的 [addresses] 一节中改正 %2，然后再点“查看”。")
                    .arg(QString::fromStdString(*site), name));
    return;
  }
  // The answer comes later from the event loop, so the waiting text set next does not overwrite a
  // result.
  W1_->navigate(*address);
  Label1_->setText(QStringLiteral("请 稍 后 …"));
}

void Form9::W1DownloadComplete(const QString& page) {
  const QString html = weather::cutFragment(page);
  // An empty page leaves the view, the stored file and the status text as they were.
  if (html.isEmpty()) return;
  storeAndShow(html);
  Label1_->setText(QStringLiteral("下载完成"));
}

void Form9::W1DownloadFailed(const QString& reason) {
  // Shown as a browser shows its own page for a failed download.
  storeAndShow(weather::errorPage(reason));
  Label1_->setText(QStringLiteral("下载失败"));
}

// The page exists in two forms: the file gets code page 936 bytes from storedPage, the view gets
// the Unicode text. Both have the style block in front, where FragmentView expects it when it
// wraps a fragment in a body.
void Form9::storeAndShow(const QString& html) {
  // A failed write (no data folder) is not reported; the page is shown all the same.
  const std::string stored = weather::storedPage(html);
  const QString storedPath = langyu::platform::dataFolder(programFolder_) + QStringLiteral("/data/weather.htm");
  (void)langyu::files::replaceFileAtomically(storedPath.toStdString(), stored);
  W2_->showPage(weather::kStyleBlock + html);
}

void Form9::showMessage(const QString& text) {
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("提示"), text, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("message"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // open() returns at once instead of waiting for the answer, so the box must live on the heap and
  // delete itself when closed.
  box->open();
}
