#include "weather/FragmentView.h"

#include <QRegularExpression>

namespace langyu::clock {

FragmentView::FragmentView(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setUndoRedoEnabled(false);
}

void FragmentView::showPage(const QString& html) {
  // A fragment has no body of its own; as in a browser, its text is the
  // body's text, so that the BODY style of the style blocks before it applies.
  if (html.contains(QStringLiteral("<body"), Qt::CaseInsensitive)) {
    setHtml(html);
    return;
  }
  static const QRegularExpression leadingStyles(QStringLiteral("^(\\s*<style\\b.*?</style\\s*>)*"),
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::DotMatchesEverythingOption);
  const qsizetype styleEnd = leadingStyles.match(html).capturedEnd();
  setHtml(html.left(styleEnd) + QStringLiteral("<html><body>") + html.mid(styleEnd) + QStringLiteral("</body></html>"));
}

QVariant FragmentView::loadResource(int, const QUrl&) { return {}; }

}  // namespace langyu::clock
