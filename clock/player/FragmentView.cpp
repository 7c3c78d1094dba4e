#include "FragmentView.h"

#include <QRegularExpression>

namespace langyu::clock {

QString withoutActiveContent(const QString& html) {
  static const QRegularExpression blocks(
      QStringLiteral("<(script|noscript|iframe|object|embed)\\b.*?(</\\1\\s*>|$)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression singles(QStringLiteral("<(embed|object|iframe)\\b[^>]*/?>"),
                                          QRegularExpression::CaseInsensitiveOption);
  QString out = html;
  out.remove(blocks);
  out.remove(singles);
  return out;
}

FragmentView::FragmentView(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setUndoRedoEnabled(false);
}

void FragmentView::showPage(const QString& html) { setHtml(withoutActiveContent(html)); }

QVariant FragmentView::loadResource(int, const QUrl&) { return {}; }

}  // namespace langyu::clock
