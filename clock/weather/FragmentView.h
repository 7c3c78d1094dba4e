#pragma once
// W2: shows the stored weather fragment. The fragment comes from the network,
// so the view is a rich-text view that runs no script, loads nothing (no
// picture, style sheet or frame, neither from the network nor from local
// files) and follows no link: it shows the text and tables of the page only.

#include <QTextBrowser>

namespace langyu::clock {

class FragmentView : public QTextBrowser {
 public:
  explicit FragmentView(QWidget* parent = nullptr);

  void showPage(const QString& html);

  // Nothing is ever loaded from outside the page.
  QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace langyu::clock
