/*
 * Writes and parses the text in which the dialog helper reports its answer. Both readers take
 * their value from chosenValue, so files and colours obey the same framing. A file answer keeps
 * cancelled and failed apart, while a colour answer folds both into nothing.
 */
#include "host/PanelDialogAnswer.h"

namespace langyu::clock {

namespace {

constexpr char kChosen[] = "chosen\n";
constexpr char kCancelled[] = "cancelled\n";

// The chosen value, which runs to the last line break (a path may hold line breaks).
std::optional<QString> chosenValue(const QByteArray& output) {
  if (!output.startsWith(kChosen) || !output.endsWith('\n')) return std::nullopt;
  const qsizetype start = qsizetype(sizeof kChosen) - 1;
  // The prefix is 7 bytes and the closing line break 1, so 8 bytes or fewer hold no value. The
  // prefix alone reaches this test, since its own line break satisfies endsWith.
  if (output.size() <= start + 1) return std::nullopt;
  return QString::fromUtf8(output.mid(start, output.size() - start - 1));
}

}  // namespace

QByteArray chosenAnswer(const QString& value) { return kChosen + value.toUtf8() + '\n'; }

QByteArray cancelledAnswer() { return kCancelled; }

PanelDialogs::FileAnswer fileAnswerFrom(const std::optional<QByteArray>& output) {
  using Choice = PanelDialogs::FileChoice;
  if (!output) return {Choice::Failed, {}};
  if (*output == kCancelled) return {Choice::Cancelled, {}};
  if (const std::optional<QString> path = chosenValue(*output)) return {Choice::Chosen, *path};
  return {Choice::Failed, {}};
}

std::optional<QColor> colourAnswerFrom(const std::optional<QByteArray>& output) {
  if (!output) return std::nullopt;
  const std::optional<QString> name = chosenValue(*output);
  // QColor also parses other lengths, such as #rgb, so the length is checked first.
  if (!name || !name->startsWith(u'#') || name->size() != 7) return std::nullopt;
  const QColor colour(*name);
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

}  // namespace langyu::clock
