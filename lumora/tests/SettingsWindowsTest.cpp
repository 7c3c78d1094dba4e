// The settings windows on the off-screen platform: their controls and texts,
// the thumbnail page of a real folder, and what the buttons write to scr.ini.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <vector>

#include "IniSettings.h"
#include "config/FolderTree.h"
#include "config/MusicListBox.h"
#include "config/PageScrollBar.h"
#include "config/SettingsWindows.h"
#include "config/SpinEdit.h"
#include "imaging/DecodeBudget.h"
#include "imaging/tests/TestPictures.h"
#include "platform/audio/AudioPlayer.h"
#include "testsupport/TempDir.h"

namespace langyu::lumora {
namespace {

using langyu::testing::TempDir;
namespace pictures = langyu::imaging::testing;

// Plays nothing; remembers what it was asked.
class RecordingPlayer final : public platform::AudioPlayer {
 public:
  // Keeps a reference, so the log has to outlive the player. The fixture's audio_ does: it is
  // declared before windows_ and therefore destroyed after it, and a test can still read the log
  // once the player is gone.
  explicit RecordingPlayer(std::vector<QString>& log) : log_(log) {}
  // Succeeds for whatever path it gets and never ends by itself: a song counts as playing until
  // stop() is called, so a test decides when the music is over.
  bool play(const QString& path) override {
    log_.push_back("play " + path);
    playing_ = true;
    return true;
  }
  bool playPcm(const std::vector<std::int16_t>&, int, int) override { return false; }
  // Logged even when nothing is playing, so a needless stop would also show up in the log.
  void stop() override {
    log_.push_back("stop");
    playing_ = false;
  }
  bool isPlaying() const override { return playing_; }
  QString lastError() const override { return {}; }

 private:
  std::vector<QString>& log_;
  bool playing_ = false;
};

// The encoded bytes come back as a string, which TempDir's write takes as it is and which substr
// can cut short to make a damaged picture.
std::string jpeg(int width, int height) {
  return pictures::asString(pictures::encodeJpeg({.width = width, .height = height}));
}

// The page's thumbnails load off the window's thread: waits for the last.
void waitForPage(TForm2& form) {
  // qWaitFor keeps the event loop running while it waits, so results from the loading thread can
  // reach the form. It gives up after 10 seconds; being an EXPECT, that fails the test but lets it
  // go on.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.pageLoading(); }, 10000)) << "the page did not finish loading";
}

// Of the loaded page.
int visibleThumbnails(TForm2& form) {
  // Waiting comes first: counted during the load, the page could have fewer thumbnails than it
  // ends with. The form itself must be shown too, since Qt calls a child of a hidden window
  // invisible.
  waitForPage(form);
  int shown = 0;
  // The form numbers its thumbnails from 1, so entry i of a page, counted from 0, is image(i + 1).
  for (int k = 1; k <= 12; ++k) shown += form.image(k)->isVisible() ? 1 : 0;
  return shown;
}

// GoogleTest builds a new fixture for each test, so each starts with its own program folder, no
// scr.ini and empty records. A test first writes the files it needs, then calls shown(), which
// builds the windows on that folder; what the windows ask of the outside world goes through
// services_ and ends up in the counters and lists below.
class SettingsWindowsTest : public ::testing::Test {
 protected:
  SettingsWindowsTest() {
    // The folder the program falls back on when scr.ini names none. Tests recognise it by its
    // three pictures, against the 30 entries of pictureFolder().
    std::filesystem::create_directories(program_.path() / "pics");
    for (const char* name : {"pics/one.jpg", "pics/two.jpg", "pics/three.jpg"}) program_.write(name, jpeg(160, 120));
    services_.beep = [this] { ++beeps_; };
    services_.showMessage = [this](QWidget*, const QString& text) { messages_.push_back(text); };
    // Reads chosenFile_ at the time of the call, so a test can set the answer after the windows
    // have been built.
    services_.chooseMusicFile = [this](QWidget*) { return chosenFile_; };
    // Each call makes a new player, but all of them write to the one audio_ log, so the order of
    // calls holds across players.
    services_.makePlayer = [this] { return std::make_unique<RecordingPlayer>(audio_); };
    services_.showPreview = [this](QWidget* owner) { previewOwners_.push_back(owner); };
  }

  QString folder() const { return QString::fromStdString(program_.path().string()); }
  QString ini() const { return QString::fromStdString(program_.file("scr.ini")); }
  void writeIni(const std::string& text) { program_.write("scr.ini", text); }
  // The raw bytes, line ends included, for tests that compare the whole file and not single keys.
  std::string iniText() const { return TempDir::read(program_.file("scr.ini")); }

  // A folder of 28 pictures of 420 x 300, one damaged and one small bitmap
  // (30 entries), and a file that is no picture.
  QString pictureFolder() {
    // Returns the folder's path but stores nothing: a test puts it into scr.ini or picks it in the
    // chooser.
    const std::filesystem::path photos = program_.path() / "photos";
    std::filesystem::create_directories(photos);
    const std::string picture = jpeg(420, 300);
    // The numbers run from 100 to 127, three digits each, so sorting by name gives the same order
    // as counting: a100.jpg is entry 0 and a127.jpg entry 27.
    for (int i = 0; i < 28; ++i) program_.write("photos/a" + std::to_string(100 + i) + ".jpg", picture);
    // The first third of a good file: the name gets it listed, but it cannot be decoded in full.
    // The capital B also tests the sorting, as it comes after a127.jpg only when case is ignored.
    program_.write("photos/B-damaged.JPG", picture.substr(0, picture.size() / 3));
    program_.write("photos/c-small.BMP",
                   pictures::asString(pictures::encodeWithQt(QImage(40, 30, QImage::Format_RGB32), "BMP")));
    program_.write("photos/notes.txt", "no picture");
    return QString::fromStdString(photos.string());
  }

  // Builds the windows and shows the main one. Call it after scr.ini and the pictures are written,
  // and once per test: a second call would destroy the first set of windows and leave earlier
  // references dangling.
  TForm2& shown() {
    windows_ = std::make_unique<SettingsWindows>(folder(), services_);
    windows_->form2().show();
    // Later visibility checks and mouse clicks need a window that is really on the screen, which
    // show() alone does not promise.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&windows_->form2()));
    return windows_->form2();
  }
  // This and the two accessors below dereference windows_, which is null until shown() has run.
  TForm3& form3() { return windows_->form3(); }
  TForm4& form4() { return windows_->form4(); }
  TForm5& form5() { return windows_->form5(); }

  // Members are destroyed in reverse order. The folder is declared first and goes last; windows_
  // is declared last and goes first, while the records its callbacks write to through the captured
  // this still exist. Keep new records above windows_.
  TempDir program_;
  SettingsServices services_;
  int beeps_ = 0;
  std::vector<QString> messages_;
  std::optional<QString> chosenFile_;
  std::vector<QString> audio_;
  std::vector<QWidget*> previewOwners_;
  std::unique_ptr<SettingsWindows> windows_;
};

TEST_F(SettingsWindowsTest, MainWindowHasItsControlsInPlaceAndCentresOnTheScreen) {
  TForm2& form = shown();
  EXPECT_EQ(form.windowTitle(), "设置：");
  EXPECT_EQ(form.size(), QSize(545, 452));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  // The expected position below is worked out from this screen size, so another size stops the
  // test here instead of giving a puzzling wrong position.
  ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(800, 800));
  EXPECT_EQ(form.pos(), QPoint(128, 174));  // 400 - 272.5 and 400 - 226, halves to even
  EXPECT_EQ(form.findChild<QLabel*>("Image13")->geometry(), QRect(0, 0, 545, 452));
  EXPECT_EQ(form.findChild<QFrame*>("Bevel1")->geometry(), QRect(16, 17, 377, 361));
  EXPECT_EQ(form.scrollBar1()->geometry(), QRect(368, 24, 16, 345));
  // Three columns 112 apart and four rows 88 apart, filled row by row. Image 6 is third in the
  // second row: left 24 + 2 * 112 = 248, top 24 + 88 = 112. Image 12 is third in the fourth row:
  // top 24 + 3 * 88 = 288.
  EXPECT_EQ(form.image(1)->geometry(), QRect(24, 24, 105, 81));
  EXPECT_EQ(form.image(6)->geometry(), QRect(248, 112, 105, 81));
  EXPECT_EQ(form.image(12)->geometry(), QRect(248, 288, 105, 81));
  struct Button {
    int number;
    const char* caption;
    int top;
    QColor colour;
  };
  // Listed from top to bottom as they stand in the window, which is not the order of their
  // numbers: the topmost is button 5.
  const Button buttons[] = {{5, "预   览", 32, Qt::blue},   {1, "图片路径", 88, Qt::blue},  {2, "用户设置", 144, Qt::blue},
                            {6, "默认设置", 200, Qt::blue}, {3, "关   于", 256, Qt::blue}, {4, "退    出", 328, Qt::red}};
  for (const Button& b : buttons) {
    QToolButton* button = form.speedButton(b.number);
    EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
    EXPECT_EQ(button->geometry(), QRect(424, b.top, 97, 33)) << b.caption;
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), b.colour) << b.caption;
    EXPECT_EQ(button->font().pixelSize(), 13);
  }
  // Without a settings file: the default folder's three pictures.
  EXPECT_EQ(form.pictureList(), QStringList({"one.jpg", "three.jpg", "two.jpg"}));
  EXPECT_EQ(visibleThumbnails(form), 3);
  // The width decides the scale: 105 / 160 is about 0.656, less than 81 / 120 = 0.675. The height
  // becomes 120 * 0.656 = 78.75, and the fraction is dropped, not rounded up.
  EXPECT_EQ(form.image(1)->pixmap().size(), QSize(105, 78));  // 160 x 120 shrunk
  EXPECT_TRUE(form.reloadMarker().isEmpty());
}

TEST_F(SettingsWindowsTest, ThumbnailPagesOfAStoredFolderStepAndJump) {
  writeIni("[sys]\r\ndir=" + pictureFolder().toStdString() + "\r\n");
  TForm2& form = shown();
  ASSERT_EQ(form.pictureList().size(), 30);
  EXPECT_EQ(form.pictureList()[28], "B-damaged.JPG");
  EXPECT_EQ(form.pictureList()[29], "c-small.BMP");
  PageScrollBar* bar = form.scrollBar1();
  // 30 entries at 12 a page fill two pages and half of a third; pages count from 0, so the last is
  // 2.
  EXPECT_EQ(bar->maximum(), 2);
  EXPECT_EQ(visibleThumbnails(form), 12);
  // 420 x 300 at a quarter: 105 wide and 75 high, within the 81 there is room for.
  EXPECT_EQ(form.image(1)->pixmap().size(), QSize(105, 75));

  // The bar counts in pages, so a single step and a page step each move by one: this goes to page
  // 1, the next action to page 2.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(visibleThumbnails(form), 12);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // a124 to a127, then the damaged picture (hidden) and the small bitmap at its own size.
  EXPECT_EQ(form.paging().page(), 2);
  // Entries 24 to 29 are left for page 2, six in all, and the damaged one stays hidden.
  EXPECT_EQ(visibleThumbnails(form), 5);
  // The damaged picture, entry 28, keeps its place on the page (28 - 24 + 1 = 5) and leaves it
  // blank; the bitmap after it does not move up.
  EXPECT_FALSE(form.image(5)->isVisible());
  EXPECT_TRUE(form.image(6)->isVisible());
  EXPECT_EQ(form.image(6)->pixmap().size(), QSize(40, 30));
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // on the last page: nothing
  EXPECT_EQ(form.paging().page(), 2);
  EXPECT_EQ(bar->value(), 2);
  EXPECT_EQ(visibleThumbnails(form), 5);

  bar->setSliderDown(true);  // the thumb dragged to 0 and let go
  bar->setSliderPosition(0);
  EXPECT_EQ(form.paging().page(), 2);  // dragging alone changes no page
  // Letting go is what turns the dragged position into a page change.
  bar->setSliderDown(false);
  EXPECT_EQ(form.paging().page(), 0);
  waitForPage(form);
  EXPECT_TRUE(form.image(12)->isVisible());
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // on page 0: nothing
  EXPECT_EQ(form.paging().page(), 0);
}

TEST_F(SettingsWindowsTest, MissingStoredFolderShowsNoThumbnails) {
  // A stored folder that is missing does not fall back on the default one: pics exists here with
  // three pictures, yet the list stays empty. Only an empty dir leads there.
  writeIni("[sys]\r\ndir=/no/such/folder\r\n");
  TForm2& form = shown();
  EXPECT_TRUE(form.pictureList().isEmpty());
  EXPECT_EQ(visibleThumbnails(form), 0);
  EXPECT_EQ(form.scrollBar1()->maximum(), 0);
}

TEST_F(SettingsWindowsTest, HostilePicturesGetNoThumbnailAndLeaveNothingOfTheBudgetHeld) {
  const std::string good = jpeg(420, 300);
  // The leading letters fix the sorted order, so case k is thumbnail k + 1. Good pictures stand
  // first and last: the last shows that the three failures before it do not stop the page from
  // loading.
  struct Case {
    const char* name;
    std::string bytes;
    bool thumbnail;
  } cases[] = {
      {"a-good.jpg", good, true},
      {"b-bomb.bmp", pictures::asString(pictures::gifBomb(5792, 5792)), false},
      {"c-progressive-11000.jpg", pictures::asString(pictures::hugeProgressiveJpeg(11000, 11000)), false},
      {"d-cut.jpg", good.substr(0, good.size() / 2), false},
      {"e-good.jpg", good, true},
  };
  std::filesystem::create_directories(program_.path() / "hostile");
  for (const Case& c : cases) program_.write(std::string("hostile/") + c.name, c.bytes);
  writeIni("[sys]\r\ndir=" + program_.file("hostile") + "\r\n");
  TForm2& form = shown();
  // The list goes by file name, so pictures that cannot be shown still count as entries.
  ASSERT_EQ(form.pictureList().size(), std::size(cases));
  waitForPage(form);
  for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
    EXPECT_EQ(form.image(k + 1)->isVisible(), cases[k].thumbnail) << cases[k].name;
  }
  // The thumbnails are small copies: every decoded picture has given its share back.
  EXPECT_EQ(imaging::DecodeBudget::program().held(), 0);
}

TEST_F(SettingsWindowsTest, DefaultSettingsRestoreTheOptionsAndTheDefaultFolderButKeepTheMusic) {
  // Keys 4, 5 and 7 are left out on purpose: the button has to write them, not merely change what
  // is there. The stored values given for 1, 2, 3, 6, dir and play all differ from the defaults.
  writeIni("[sys]\r\n1=1\r\n2=1\r\n3=4000\r\n6=30\r\ndir=" + pictureFolder().toStdString() +
           "\r\n[song]\r\nplay=yes\r\ncyc=0\r\nhow=1\r\nsong0=/m/a.mp3\r\n");
  TForm2& form = shown();
  ASSERT_EQ(form.pictureList().size(), 30);
  // Away from the centre, so that a window centred anew by the button would be noticed.
  form.move(5, 6);
  form.speedButton(6)->click();
  const IniSettings settings(ini());
  // The speed restored here is 8 and the time 15000, while the user settings dialog without a file
  // opens with 6 and 13 seconds. The two sets of defaults differ; do not merge them.
  const std::pair<const char*, const char*> expected[] = {{"1", "0"}, {"2", "0"}, {"3", "15000"}, {"4", "0"},
                                                          {"5", "0"}, {"6", "8"}, {"7", "0"},      {"dir", ""}};
  // The fallback "?" tells a key that is missing from one stored empty, which matters for dir.
  for (const auto& [key, value] : expected) EXPECT_EQ(settings.readString("sys", key, "?"), value) << key;
  EXPECT_EQ(settings.readString("song", "play", "?"), "no");
  // Still the stored 0, although the dialog's own default for this key is 1: the button leaves it
  // alone.
  EXPECT_EQ(settings.readString("song", "cyc", "?"), "0");
  EXPECT_EQ(settings.readString("song", "song0", "?"), "/m/a.mp3");
  EXPECT_EQ(form.pictureList(), QStringList({"one.jpg", "three.jpg", "two.jpg"}));
  EXPECT_EQ(visibleThumbnails(form), 3);
  EXPECT_EQ(form.pos(), QPoint(5, 6));  // no window moves
}

TEST_F(SettingsWindowsTest, FolderChooserStoresTheSelectedFolderAndShowsItsFirstPage) {
  TForm2& form = shown();
  form.speedButton(1)->click();
  TForm4& chooser = form4();
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(chooser.windowTitle(), "请选择你的图片路径：");
  EXPECT_EQ(chooser.size(), QSize(282, 257));
  EXPECT_EQ(chooser.shellTreeView1()->geometry(), QRect(8, 8, 265, 177));
  EXPECT_EQ(chooser.shellTreeView1()->indentation(), 19);
  EXPECT_EQ(chooser.bitBtn1()->text(), "退 出");
  EXPECT_EQ(chooser.bitBtn1()->pos(), QPoint(40, 216));
  EXPECT_EQ(chooser.bitBtn2()->text(), "确 定");
  EXPECT_EQ(chooser.bitBtn2()->pos(), QPoint(168, 216));

  // Created only now, with the chooser already open; the tree must find a folder that was not
  // there when it first appeared.
  const QString photos = pictureFolder();
  ASSERT_TRUE(chooser.shellTreeView1()->selectPath(photos));
  chooser.bitBtn1()->click();  // 退出: nothing written
  EXPECT_FALSE(chooser.isVisible());
  // No scr.ini existed at the start, so its absence proves that neither opening the chooser nor
  // leaving it this way writes anything.
  EXPECT_FALSE(std::filesystem::exists(program_.file("scr.ini")));

  form.speedButton(1)->click();
  EXPECT_EQ(chooser.shellTreeView1()->selectedPath(), photos);  // kept while hidden
  chooser.bitBtn2()->click();
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(IniSettings(ini()).readString("sys", "dir", "?"), photos);
  EXPECT_EQ(form.storedFolder(), photos);
  EXPECT_EQ(form.pictureList().size(), 30);
  EXPECT_EQ(visibleThumbnails(form), 12);
  EXPECT_TRUE(form.reloadMarker().isEmpty());

  form.speedButton(1)->click();
  // With nothing selected, the confirming button stores an empty dir, which stands for the default
  // folder: the list goes from 30 entries back to 3.
  chooser.shellTreeView1()->clearSelection();
  chooser.bitBtn2()->click();
  EXPECT_EQ(IniSettings(ini()).readString("sys", "dir", "?"), "");
  EXPECT_EQ(form.pictureList().size(), 3);
}

TEST_F(SettingsWindowsTest, FolderTreeSelectsWithEitherMouseButton) {
  shown();
  FolderTree* tree = form4().shellTreeView1();
  form4().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form4()));
  ASSERT_TRUE(tree->selectPath(folder()));
  QTreeWidgetItem* programItem = tree->currentItem();
  // The program folder's children are looked up below, so it has to be expanded first.
  programItem->setExpanded(true);
  QTreeWidgetItem* pics = nullptr;
  for (int c = 0; c < programItem->childCount(); ++c) {
    if (programItem->child(c)->text(0) == "pics") pics = programItem->child(c);
  }
  ASSERT_NE(pics, nullptr);
  // visualItemRect() gives viewport coordinates, and the click goes to the viewport; an item
  // scrolled out of view would have its centre where no click can land.
  tree->scrollToItem(pics);
  QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(pics).center());
  EXPECT_EQ(tree->selectedPath(), folder() + "/pics");
}

TEST_F(SettingsWindowsTest, AboutBeepsEachTimeAndPreviewGoesToTheShow) {
  TForm2& form = shown();
  form.speedButton(3)->click();
  EXPECT_EQ(beeps_, 1);
  EXPECT_TRUE(form5().isVisible());
  EXPECT_EQ(form5().windowTitle(), "关于...");
  EXPECT_EQ(form5().size(), QSize(400, 300));
  EXPECT_TRUE(form5().windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form5().speedButton1()->text(), "确   定");
  EXPECT_EQ(form5().speedButton1()->geometry(), QRect(312, 262, 73, 25));
  EXPECT_EQ(form5().speedButton1()->palette().color(QPalette::ButtonText), QColor(128, 0, 255));
  form5().speedButton1()->click();
  EXPECT_FALSE(form5().isVisible());
  form.speedButton(3)->click();
  EXPECT_EQ(beeps_, 2);

  form.speedButton(5)->click();
  // The main window hands itself over as the owner, and one click asks for exactly one preview.
  EXPECT_EQ(previewOwners_, std::vector<QWidget*>{&form});
  form.speedButton(4)->click();  // 退出
  EXPECT_FALSE(form.isVisible());
}

TEST_F(SettingsWindowsTest, UserSettingsWithoutAFileOpenWithTheirDefaultsAndSaveThem) {
  TForm2& form = shown();
  form.speedButton(2)->click();
  TForm3& dialog = form3();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), "用户设置:");
  EXPECT_EQ(dialog.size(), QSize(430, 301));
  QTabWidget* pages = dialog.pageControl1();
  ASSERT_EQ(pages->count(), 3);
  EXPECT_EQ(pages->tabText(0), "图片设置");
  EXPECT_EQ(pages->tabText(1), "效果设置");
  EXPECT_EQ(pages->tabText(2), "音效设置");
  // The captions in the order the group returns its buttons, so a swapped pair fails as well as a
  // wrong text.
  const auto captions = [](QButtonGroup* group) {
    QStringList texts;
    for (QAbstractButton* b : group->buttons()) texts << b->text();
    return texts;
  };
  EXPECT_EQ(captions(dialog.radioGroup1()), QStringList({"图片随机播放", "图片顺序播放"}));
  EXPECT_EQ(captions(dialog.radioGroup2()), QStringList({"随机效果转换", "顺序效果转换"}));
  EXPECT_EQ(captions(dialog.radioGroup3()), QStringList({"图片平铺", "图片居中", "图片拉伸"}));
  EXPECT_EQ(dialog.checkBox1()->text(), "循环");
  EXPECT_EQ(dialog.checkBox2()->text(), "反转效果");
  EXPECT_EQ(dialog.checkBox3()->text(), "转换时清除前一图片");
  EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "图片转换时间:");
  EXPECT_EQ(dialog.findChild<QLabel*>("Label2")->text(), "秒");
  EXPECT_EQ(dialog.findChild<QLabel*>("Label3")->text(), "效果速度：");
  const char* buttonTexts[] = {"插  入", "播  放", "清  空", "删  除"};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(dialog.button(i)->text(), QString::fromUtf8(buttonTexts[i - 1]));
  EXPECT_EQ(dialog.listBox1()->size(), QSize(249, 185));
  EXPECT_EQ(dialog.bitBtn1()->text(), "退 出");
  EXPECT_EQ(dialog.bitBtn1()->pos(), QPoint(88, 256));
  EXPECT_EQ(dialog.bitBtn2()->text(), "确 定");
  EXPECT_EQ(dialog.bitBtn2()->pos(), QPoint(264, 256));

  // The ids count from 0 and are the very numbers stored in scr.ini, so 0 here is written as 1=0,
  // 2=0 and 4=0 below.
  EXPECT_EQ(dialog.radioGroup1()->checkedId(), 0);
  EXPECT_EQ(dialog.radioGroup2()->checkedId(), 0);
  EXPECT_EQ(dialog.radioGroup3()->checkedId(), 0);
  // The field shows seconds while the file holds milliseconds: 13 here is saved as 3=13000.
  EXPECT_EQ(dialog.spinEdit1()->fieldText(), "13");
  EXPECT_EQ(dialog.spinEdit2()->fieldText(), "6");
  EXPECT_TRUE(dialog.checkBox1()->isChecked());
  EXPECT_FALSE(dialog.checkBox2()->isChecked());
  EXPECT_FALSE(dialog.checkBox3()->isChecked());
  EXPECT_EQ(dialog.listBox1()->count(), 0);

  dialog.bitBtn2()->click();
  EXPECT_FALSE(dialog.isVisible());
  // The whole file is compared, so the order of sections and keys and the line ends count too. The
  // empty list gives how=0 and play=no, and no dir appears, as this dialog does not write the
  // folder.
  EXPECT_EQ(iniText(), "[song]\r\ncyc=1\r\nhow=0\r\nplay=no\r\n\r\n[sys]\r\n1=0\r\n2=0\r\n3=13000\r\n4=0\r\n5=0\r\n6=6\r\n7=0\r\n");
  EXPECT_TRUE(messages_.empty());
}

TEST_F(SettingsWindowsTest, NumberFieldsKeepTheirLimitsAndNameTextThatIsNoNumber) {
  shown().speedButton(2)->click();
  TForm3& dialog = form3();
  // Selecting everything first makes the new text replace the old. The keys arrive one by one, so
  // the field checks its limits after each: "150" passes through 1 and 15 before it is cut to 100.
  const auto type = [](SpinEdit* field, const char* text) {
    field->editor()->selectAll();
    QTest::keyClicks(field->editor(), QString::fromUtf8(text));
  };
  type(dialog.spinEdit2(), "150");
  EXPECT_EQ(dialog.spinEdit2()->fieldText(), "100");
  type(dialog.spinEdit1(), "0");
  EXPECT_EQ(dialog.spinEdit1()->fieldText(), "1");
  type(dialog.spinEdit1(), "250");
  EXPECT_EQ(dialog.spinEdit1()->fieldText(), "250");  // no upper limit
  // From 100 the step would lead to -100; it stops at the lower limit of 1.
  dialog.spinEdit2()->stepBy(-200);
  EXPECT_EQ(dialog.spinEdit2()->fieldText(), "1");
  EXPECT_TRUE(messages_.empty());

  dialog.spinEdit2()->editor()->selectAll();
  QTest::keyClick(dialog.spinEdit2()->editor(), Qt::Key_Backspace);
  // Comparing the whole list shows that emptying the field gives one message, not several. An
  // empty text is no number and is not replaced by the limit.
  EXPECT_EQ(messages_, std::vector<QString>{"'' is not a valid integer value"});
  QTest::keyClicks(dialog.spinEdit2()->editor(), "-");
  EXPECT_EQ(messages_.back(), "'-' is not a valid integer value");
  EXPECT_EQ(dialog.spinEdit2()->fieldText(), "-");  // kept as typed

  // 确定 stops the options at the speed: keys before it written, the rest not,
  // and the dialog still closes.
  dialog.bitBtn2()->click();
  EXPECT_EQ(messages_.back(), "'-' is not a valid integer value");
  EXPECT_FALSE(dialog.isVisible());
  const IniSettings settings(ini());
  // 250 seconds times 1000. The time is saved before the speed, so it gets into the file although
  // the speed then fails.
  EXPECT_EQ(settings.readString("sys", "3", "?"), "250000");
  EXPECT_EQ(settings.readString("sys", "5", "?"), "0");
  // There was no scr.ini before, so the fallback means the key was never written, not that an old
  // value was kept.
  EXPECT_EQ(settings.readString("sys", "6", "?"), "?");
  EXPECT_EQ(settings.readString("sys", "7", "?"), "?");
}

TEST_F(SettingsWindowsTest, MusicListButtonsNumberEntriesAsThePlainListDoes) {
  std::vector<std::string> songs;
  // write() returns the full path, which goes into the file and is compared with the list's
  // entries later.
  for (const char* name : {"a.mp3", "b.wav", "c.mid"}) songs.push_back(program_.write(name, "sound"));
  writeIni("[song]\r\ncyc=0\r\nhow=3\r\nsong0=" + songs[0] + "\r\nsong1=" + songs[1] + "\r\nsong2=" + songs[2] + "\r\n");
  shown().speedButton(2)->click();
  TForm3& dialog = form3();
  MusicListBox* list = dialog.listBox1();
  ASSERT_EQ(list->count(), 3);
  EXPECT_FALSE(dialog.checkBox1()->isChecked());

  // With no entry picked, the delete button acts on number 0, so a.mp3 goes and b.wav moves up to
  // take its place.
  dialog.button(4)->click();  // 删除 before any pick: the first entry
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text().toStdString(), songs[1]);
  EXPECT_FALSE(dialog.button(2)->isEnabled());

  // The list is on the third page, index 2, and has to be in view before a real mouse click can
  // reach it.
  dialog.pageControl1()->setCurrentIndex(2);
  // Item 1 is now c.mid, songs[2], because the first entry has been deleted. The click both picks
  // the entry and enables the play button.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_TRUE(dialog.button(2)->isEnabled());
  dialog.button(2)->click();  // 播放
  EXPECT_EQ(audio_, std::vector<QString>{"play " + QString::fromStdString(songs[2])});
  dialog.button(4)->click();  // deletes the playing entry: the player stops
  EXPECT_EQ(audio_.back(), "stop");
  // The picked number is still 1, but a single entry, number 0, is left; the click must neither
  // fail nor delete that one instead.
  dialog.button(4)->click();  // nothing at number 1 now
  EXPECT_EQ(list->count(), 1);

  chosenFile_ = QString::fromStdString(songs[0]);
  dialog.button(1)->click();  // 插入
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text().toStdString(), songs[0]);

  dialog.bitBtn2()->click();
  const IniSettings settings(ini());
  // The old how was 3; it now counts the two entries left, b.wav and a.mp3. The old song2 line
  // stays in the file, so a reader must go by how and not by which keys exist.
  EXPECT_EQ(settings.readString("song", "how", "?"), "2");
  // The file had no play key: it is written from the list, yes with entries in it and no when it
  // is empty.
  EXPECT_EQ(settings.readString("song", "play", "?"), "yes");
  EXPECT_EQ(settings.readString("song", "song0", "?").toStdString(), songs[1]);
  EXPECT_EQ(settings.readString("song", "song1", "?").toStdString(), songs[0]);
  EXPECT_EQ(settings.readString("song", "song2", "?").toStdString(), songs[2]);  // beyond the new length: left

  dialog.button(3)->click();  // 清空 while hidden keeps nothing
  dialog.close();
  windows_->form2().speedButton(2)->click();  // the list right after a save is not refreshed
  // The file still names two songs, so an empty list shows that this opening did not read them
  // again.
  EXPECT_EQ(list->count(), 0);
}

TEST_F(SettingsWindowsTest, CancelWritesNothingAndStopsTheSong) {
  const std::string song = program_.write("a.mp3", "sound");
  writeIni("[song]\r\nhow=1\r\nsong0=" + song + "\r\n[sys]\r\n1=1\r\n");
  shown().speedButton(2)->click();
  TForm3& dialog = form3();
  dialog.button(2)->click();  // entry 0 before any pick
  ASSERT_TRUE(dialog.isPlayingMusic());
  // A change away from the stored 1=1, so that a cancel which saved after all would alter the
  // file.
  dialog.radioGroup1()->button(0)->setChecked(true);
  dialog.bitBtn1()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.isPlayingMusic());
  // Byte for byte the text written at the start: cancelling neither adds default keys nor reorders
  // the sections.
  EXPECT_EQ(iniText(), "[song]\r\nhow=1\r\nsong0=" + song + "\r\n[sys]\r\n1=1\r\n");
  // Opened again: the controls come from the file. Escape cancels as 退出 does.
  windows_->form2().speedButton(2)->click();
  EXPECT_EQ(dialog.radioGroup1()->checkedId(), 1);
  dialog.radioGroup1()->button(0)->setChecked(true);
  // Sent to the number field's inner editor, where the focus may well be: the key has to get past
  // it to the dialog.
  QTest::keyClick(dialog.spinEdit1()->editor(), Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(iniText(), "[song]\r\nhow=1\r\nsong0=" + song + "\r\n[sys]\r\n1=1\r\n");
}

TEST_F(SettingsWindowsTest, EnterInANumberFieldSavesLikeOk) {
  shown().speedButton(2)->click();
  TForm3& dialog = form3();
  dialog.spinEdit1()->editor()->selectAll();
  QTest::keyClicks(dialog.spinEdit1()->editor(), "7");
  // The dialog closes on this key alone, without the confirming button, and the text just typed
  // must already count: 7 seconds become 7000.
  QTest::keyClick(dialog.spinEdit1()->editor(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(IniSettings(ini()).readString("sys", "3", "?"), "7000");
}

}  // namespace
}  // namespace langyu::lumora
