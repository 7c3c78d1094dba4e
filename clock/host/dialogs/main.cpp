// clock-dialog: the file-open and colour dialogs of Clock's panel, each run in
// a process of its own. Clock runs all day; a dialog's file lists, icons, type
// database and worker threads go with this process when the dialog closes,
// instead of staying in Clock for good.
//
//   clock-dialog sound-file FOLDER [--transient-for WINDOW]
//   clock-dialog colour #RRGGBB [--transient-for WINDOW]
//
// The answer goes to the standard output (PanelDialogAnswer.h). WINDOW is the
// X window the dialog belongs to (the panel), so it stays in front of it.

#include <QColorDialog>
#include <QFileDialog>
#include <QScreen>
#include <QWindow>

#include <cstdio>
#include <memory>

#include "app/SuiteApplication.h"
#include "host/PanelDialogAnswer.h"

namespace {

using namespace langyu::clock;

// The window the dialog belongs to, when the command line names one.
std::unique_ptr<QWindow> belongTo(QDialog& dialog, const QStringList& arguments) {
  const qsizetype at = arguments.indexOf(QStringLiteral("--transient-for"));
  if (at < 0 || at + 1 >= arguments.size()) return nullptr;
  bool ok = false;
  const WId window = arguments.at(at + 1).toULongLong(&ok);
  if (!ok || window == 0) return nullptr;
  std::unique_ptr<QWindow> owner(QWindow::fromWinId(window));
  if (!owner) return nullptr;
  dialog.winId();  // makes the native window
  dialog.windowHandle()->setTransientParent(owner.get());
  return owner;
}

// In the middle of the screen, where the panel stands too (a dialog that
// belongs to another process's window is otherwise put in the corner).
void centre(QDialog& dialog) {
  dialog.adjustSize();
  if (const QScreen* screen = dialog.screen()) {
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  }
}

int answer(const QByteArray& text) {
  std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int chooseSoundFile(const QString& folder, const QStringList& arguments) {
  // The filter "音乐文件 | *.*": every file.
  QFileDialog dialog(nullptr, QStringLiteral("打开"), folder, QStringLiteral("音乐文件 (*)"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  const auto owner = belongTo(dialog, arguments);
  centre(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer(cancelledAnswer());
  return answer(chosenAnswer(dialog.selectedFiles().constFirst()));
}

int chooseColour(const QString& initial, const QStringList& arguments) {
  QColorDialog dialog{QColor(initial)};
  dialog.setWindowTitle(QStringLiteral("颜色"));
  const auto owner = belongTo(dialog, arguments);
  centre(dialog);
  if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) return answer(cancelledAnswer());
  return answer(chosenAnswer(dialog.selectedColor().name(QColor::HexRgb)));
}

}  // namespace

int main(int argc, char** argv) {
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() >= 3 && arguments.at(1) == u"sound-file") return chooseSoundFile(arguments.at(2), arguments);
  if (arguments.size() >= 3 && arguments.at(1) == u"colour") return chooseColour(arguments.at(2), arguments);
  std::fprintf(stderr, "usage: clock-dialog sound-file FOLDER | colour #RRGGBB [--transient-for WINDOW]\n");
  return 2;
}
