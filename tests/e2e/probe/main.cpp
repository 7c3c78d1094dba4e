// A small window with the properties the harness reads, to check the harness
// itself and to stand for other programs' windows:
//   e2e_probe TITLE X Y [round] [opacity=0.5] [top] [passthrough] [normal]
// "normal" makes an ordinary window that a window manager decorates; without
// it the window is a frameless tool window. Prints "click X Y" for every
// mouse button press it receives.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cstdio>

namespace {

class Probe : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 160, 80)); }
  void mousePressEvent(QMouseEvent* e) override {
    std::printf("click %d %d\n", e->position().toPoint().x(), e->position().toPoint().y());
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  Probe probe;
  Qt::WindowFlags flags = args.mid(4).contains("normal") ? Qt::WindowFlags(Qt::Window) : Qt::FramelessWindowHint | Qt::Tool;
  for (const QString& a : args.mid(4)) {
    if (a == "top") flags |= Qt::WindowStaysOnTopHint;
    if (a == "passthrough") flags |= Qt::WindowTransparentForInput;
  }
  probe.setWindowFlags(flags);
  probe.setWindowTitle(args.value(1));
  probe.setGeometry(args.value(2).toInt(), args.value(3).toInt(), 128, 128);
  for (const QString& a : args.mid(4)) {
    if (a == "round") probe.setMask(QRegion(0, 0, 128, 128, QRegion::Ellipse));
    if (a.startsWith("opacity=")) probe.setWindowOpacity(a.mid(8).toDouble());
  }
  probe.show();
  return app.exec();
}
