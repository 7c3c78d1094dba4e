/*
 * Builds a fixed-size window holding a grid of line edits and moves their texts to and from an ini
 * file. The constructor places the widgets before it reads the file, because reading writes
 * straight into the cells kept in Text_. Text_ is indexed [column][row] while TimetableCells is
 * [row][column], so both copying loops swap the indices. Edits are not tracked: clearing and
 * typing change only the widgets until a save, and reading again overwrites whatever they hold.
 */
#include "utilities/Form8.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <utility>

#include "utilities/UtilityPictures.h"
#include "utilities/WindowGeometry.h"

using namespace langyu::clock;

namespace {

// These measures, like those in the two tables below, are in twips and must go through
// twipsToPixels, twipsRect or clientSizeForOuterTwips before a widget gets them.
constexpr int kOuterWidth = 11955;
constexpr int kOuterHeight = 6345;
constexpr int kCellHeight = 270;
constexpr int kHeaderTop = 840;
constexpr int kButtonTop = 5760;
constexpr int kToggleTop = 5880;
constexpr int kButtonHeight = 375;

struct Column {
  const char* header;
  int left;
  int width;
};
// The position in this table is the column number handed to timetableKey, so reordering entries
// would put headings above texts from other sections.
constexpr Column kColumns[kTimetableColumns] = {
    {"时间", 840, 855},    {"星期一", 1920, 1335}, {"星期二", 3360, 1335}, {"星期三", 4800, 1335},
    {"星期四", 6240, 1335}, {"星期五", 7680, 1335}, {"星期六", 9120, 1335}, {"星期日", 10560, 1215},
};

struct Row {
  const char* label;
  int top;
  bool bold;
};
// The position is also the number in the file's keys: the row labelled "4" is entry 4, stored
// under curricula4. The step from 2640 to 3240 is wider than the usual 360 and sets that row apart
// from the next.
constexpr Row kRows[kTimetableRows] = {
    {"早读", 1200, false}, {"1", 1560, true}, {"2", 1920, true}, {"3", 2280, true},
    {"4", 2640, true},     {"5", 3240, true}, {"6", 3600, true}, {"7", 3960, true},
    {"8", 4320, true},     {"晚自习", 4800, false}, {"晚自习", 5160, false},
};

// The column tests come first and win where a coloured row and column cross: row 9 in column 7
// gets the colour of column 7, not that of the late rows.
QColor cellColour(int row, int column) {
  if (column == 0) return QColor(0xC0, 0xFF, 0xC0);
  if (column == 7) return QColor(0xC0, 0xFF, 0xFF);
  if (row == 0 || row >= 9) return QColor(0xC0, 0xC0, 0xFF);
  return Qt::white;
}

// The parent owns the new label, so callers may drop the returned pointer.
QLabel* label(const QString& text, QWidget* parent, QRect where, bool bold, double points = 9) {
  auto* shown = new QLabel(text, parent);
  QFont font = shown->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  shown->setFont(font);
  shown->setAlignment(Qt::AlignCenter);
  shown->setGeometry(where);
  return shown;
}

}  // namespace

Form8::Form8(const QString& programFolder, std::function<void(const QString&, const QString&)> showMessage,
             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      showMessage_(std::move(showMessage)) {
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(QStringLiteral("课程表"));
  // The buttons below the grid need a little more height than the outer size gives.
  const QSize client = clientSizeForOuterTwips(kOuterWidth, kOuterHeight);
  // The toggle ends at 5880 + 375 = 6255 twips, just 90 short of the whole outer height, hence the
  // lower bound with 8 pixels to spare.
  setFixedSize(client.width(), std::max(client.height(), twipsToPixels(kToggleTop + kButtonHeight) + 8));

  const QPixmap picture(timetablePicturePath(programFolder));
  // A picture that is missing or cannot be loaded gives a null pixmap, and the window then keeps
  // its ordinary background.
  if (!picture.isNull()) {
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    setPalette(palette);
    setAutoFillBackground(true);
  }

  placeTitleAndLabels();
  placeCells();
  placeButtons();

  filePath_ = syllabusPath(programFolder);
  // The file must be named before readAllCells uses it; the path is also kept for the message
  // about a failed save.
  file_.SpecifyIni(filePath_);
  readAllCells();
  centreOnScreen(*this, {twipsToPixels(kOuterWidth), twipsToPixels(kOuterHeight)});
}

void Form8::placeTitleAndLabels() {
  // Spanning width() centres the title over the window, which works because the constructor has
  // already fixed the size.
  label(QStringLiteral("课     程    表"), this, QRect(0, 14, width(), 30), true, 14.25)->setObjectName("Label1");
  for (int column = 0; column < kTimetableColumns; ++column) {
    const Column& c = kColumns[column];
    label(QString::fromUtf8(c.header), this, twipsRect(c.left, kHeaderTop, c.width, 300), false);
  }
  for (const Row& r : kRows) {
    label(QString::fromUtf8(r.label), this, twipsRect(120, r.top, 660, kCellHeight), r.bold);
  }
}

// Cells are created column by column, and Qt's default tab order follows creation, so Tab moves
// down a column before going on to the next.
void Form8::placeCells() {
  for (int column = 0; column < kTimetableColumns; ++column) {
    for (int row = 0; row < kTimetableRows; ++row) {
      auto* cell = new QLineEdit(this);
      cell->setObjectName(QStringLiteral("Text%1_%2").arg(column).arg(row));
      cell->setGeometry(twipsRect(kColumns[column].left, kRows[row].top, kColumns[column].width, kCellHeight));
      cell->setAlignment(Qt::AlignCenter);
      cell->setTextMargins(0, 0, 0, 0);
      QPalette palette = cell->palette();
      // Base is the palette role a line edit paints its background with.
      palette.setColor(QPalette::Base, cellColour(row, column));
      cell->setPalette(palette);
      Text_[column][row] = cell;
    }
  }
}

QPushButton* Form8::button(const char* name, const QString& caption, int leftTwips, int topTwips, int widthTwips) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(QString::fromUtf8(name));
  b->setGeometry(twipsRect(leftTwips, topTwips, widthTwips, kButtonHeight));
  b->setAutoDefault(false);
  return b;
}

void Form8::placeButtons() {
  Check1_ = button("Check1", QStringLiteral("修改"), 840, kToggleTop, 855);
  Check1_->setCheckable(true);
  Command1_ = button("Command1", QStringLiteral("清空"), 3360, kButtonTop, 1095);
  Command3_ = button("Command3", QStringLiteral("重新读取"), 4800, kButtonTop, 1095);
  Command2_ = button("Command2", QStringLiteral("保存"), 6240, kButtonTop, 1095);
  Command4_ = button("Command4", QStringLiteral("退出"), 10560, kButtonTop, 1095);
  // toggled fires only on a change, so the hidden state that matches an unpressed Check1_ has to
  // be set by hand here.
  for (QPushButton* editing : {Command1_, Command2_, Command3_}) editing->hide();
  connect(Check1_, &QPushButton::toggled, this, &Form8::Check1Click);
  connect(Command1_, &QPushButton::clicked, this, &Form8::Command1Click);
  connect(Command2_, &QPushButton::clicked, this, &Form8::Command2Click);
  connect(Command3_, &QPushButton::clicked, this, &Form8::Command3Click);
  connect(Command4_, &QPushButton::clicked, this, &Form8::Command4Click);
}

void Form8::Check1Click(bool pressed) {
  for (QPushButton* editing : {Command1_, Command2_, Command3_}) editing->setVisible(pressed);
}

// The file is not touched, so Command3Click can still bring the saved texts back.
void Form8::Command1Click() {
  for (auto& column : Text_) {
    for (QLineEdit* cell : column) cell->clear();
  }
}

void Form8::Command2Click() { writeAllCells(); }

void Form8::Command3Click() { readAllCells(); }

// close() by itself merely hides a widget; the window is destroyed because UtilityWindows::open
// sets WA_DeleteOnClose.
void Form8::Command4Click() { close(); }

void Form8::readAllCells() {
  const TimetableCells cells = readTimetable(file_);
  for (int row = 0; row < kTimetableRows; ++row) {
    for (int column = 0; column < kTimetableColumns; ++column) {
      QLineEdit* cell = Text_[column][row];
      cell->setText(cells[row][column]);
      cell->setCursorPosition(0);  // a text longer than the cell shows its beginning
    }
  }
}

void Form8::writeAllCells() {
  TimetableCells cells;
  for (int row = 0; row < kTimetableRows; ++row) {
    for (int column = 0; column < kTimetableColumns; ++column) cells[row][column] = Text_[column][row]->text();
  }
  // The write stands left of && so that it runs even when no message callback was given.
  if (!writeTimetable(file_, cells) && showMessage_) {
    showMessage_(QStringLiteral("课程表没有保存：不能写入 %1").arg(filePath_), windowTitle());
  }
}
