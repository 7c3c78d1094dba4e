// How long a page of the program folder takes until it is drawn in a Qt
// WebEngine view set up as the page viewer sets it up (JavaScript on, no
// remote access). The pages mark their first drawing in
// document.documentElement.dataset.drawn (performance.now() at that moment).
//
//   page_load_bench PAGE [--query now=2026-02-17] [--size 809x433] [--runs 5]
//                        [--screenshot out.png] [--print 'JS expression']
//
// The first run includes starting the web engine's processes, as the first
// opening of the viewer does; the later runs each load the page in a new view.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdio>
#include <memory>

namespace {

struct Options {
  QString page;
  QString query;
  QSize size{809, 433};
  int runs = 5;
  QString screenshot;
  QString print;
};

bool parse(const QStringList& args, Options& options) {
  for (int i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--query" && hasValue) options.query = args[++i];
    else if (arg == "--runs" && hasValue) options.runs = args[++i].toInt();
    else if (arg == "--screenshot" && hasValue) options.screenshot = args[++i];
    else if (arg == "--print" && hasValue) options.print = args[++i];
    else if (arg == "--size" && hasValue) {
      const QStringList wh = args[++i].split('x');
      if (wh.size() != 2) return false;
      options.size = QSize(wh[0].toInt(), wh[1].toInt());
    } else if (!arg.startsWith("--") && options.page.isEmpty()) options.page = arg;
    else return false;
  }
  return !options.page.isEmpty() && options.runs > 0;
}

// Runs `script` in the view's page and waits for its result.
QVariant evaluate(QWebEngineView& view, const QString& script) {
  QVariant result;
  QEventLoop loop;
  view.page()->runJavaScript(script, [&](const QVariant& value) {
    result = value;
    loop.quit();
  });
  loop.exec();
  return result;
}

void pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Run {
  double wallMs = -1;   // from load() until the page's mark was seen
  double pageMs = -1;   // the page's own performance.now() at its mark
};

Run loadOnce(QWebEngineView& view, const QUrl& url) {
  QElapsedTimer clock;
  clock.start();
  view.load(url);
  while (clock.elapsed() < 30000) {
    const QString drawn = evaluate(view, "document.documentElement && document.documentElement.dataset.drawn || ''").toString();
    if (!drawn.isEmpty()) return {static_cast<double>(clock.nsecsElapsed()) / 1e6, drawn.toDouble()};
    pause(2);
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Options options;
  if (!parse(app.arguments(), options)) {
    std::fprintf(stderr, "usage: page_load_bench PAGE [--query Q] [--size WxH] [--runs N] "
                         "[--screenshot FILE] [--print JS]\n");
    return 2;
  }
  QUrl url = QUrl::fromLocalFile(QFileInfo(options.page).absoluteFilePath());
  if (!options.query.isEmpty()) url.setQuery(QUrlQuery(options.query));

  std::unique_ptr<QWebEngineView> view;
  for (int run = 0; run < options.runs; ++run) {
    view = std::make_unique<QWebEngineView>();
    view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    view->resize(options.size);
    view->show();
    const Run result = loadOnce(*view, url);
    if (result.wallMs < 0) {
      std::fprintf(stderr, "%s: the page never marked itself drawn\n", qPrintable(options.page));
      return 1;
    }
    std::printf("%s run %d: load() to drawn %.1f ms (page's own clock: %.1f ms)\n",
                run == 0 ? "cold" : "warm", run + 1, result.wallMs, result.pageMs);
  }
  if (!options.print.isEmpty()) {
    std::printf("%s\n", qPrintable(evaluate(*view, options.print).toString()));
  }
  if (!options.screenshot.isEmpty()) {
    pause(300);  // let the compositor put the last frame on screen
    if (!view->grab().save(options.screenshot)) return 1;
  }
  return 0;
}
