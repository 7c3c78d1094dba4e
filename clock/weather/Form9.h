#pragma once
// Form9, the weather page "天气预报": a region and a city are chosen, the
// weather site's search page for the city is fetched, the forecast is cut out
// between two comment markers, stored with a style block as data/weather.htm
// and shown. The site's address is launch.ini's [addresses] weather-site.
//
// Controls carry their form names as object names ("Combo1", "Combo2",
// "Command1", "Label1", "W2"); W1, the page fetcher, shows nothing.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace langyu::clock {
class FragmentView;
class PageFetch;
}  // namespace langyu::clock

class Form9 : public QWidget {
 public:
  explicit Form9(const QString& programFolder, QWidget* parent = nullptr);

  // The window's load: the regions listed, the local start page fetched.
  void load();

  langyu::clock::PageFetch& W1() const { return *W1_; }
  langyu::clock::FragmentView* W2() const { return W2_; }

  void Combo1Click();
  void Command1Click();  // "查看"
  void W1DownloadComplete(const QString& html);
  void W1DownloadFailed(const QString& reason);

 private:
  void createControls();
  // Writes the page to data/weather.htm and shows it.
  void storeAndShow(const QString& html);
  void showMessage(const QString& text);

  QString programFolder_;
  QComboBox* Combo1_;
  QComboBox* Combo2_;
  QPushButton* Command1_;
  QLabel* Label1_;
  langyu::clock::FragmentView* W2_;
  langyu::clock::PageFetch* W1_;
};
