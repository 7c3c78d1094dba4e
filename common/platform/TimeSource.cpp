#include "platform/TimeSource.h"

#include <QDebug>

#include <chrono>

namespace langyu::platform {
namespace {

using Monotonic = std::chrono::steady_clock;

// Taken while the library's statics are initialised, that is at process start.
const Monotonic::time_point kProcessStart = Monotonic::now();

bool isDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int number(std::string_view text) {
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

QDateTime SystemTimeSource::now() const { return QDateTime::currentDateTime(); }

FakeTimeSource::FakeTimeSource(QDateTime start) : start_(std::move(start)) {}

QDateTime FakeTimeSource::now() const {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Monotonic::now() - kProcessStart);
  return start_.addMSecs(elapsed.count());
}

std::optional<QDateTime> parseFakeNow(std::string_view text) {
  // Exactly YYYY-MM-DD HH:MM:SS.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const std::string_view fields[] = {text.substr(0, 4),  text.substr(5, 2),  text.substr(8, 2),
                                     text.substr(11, 2), text.substr(14, 2), text.substr(17, 2)};
  for (std::string_view f : fields) {
    if (!isDigits(f)) return std::nullopt;
  }
  const QDate date(number(fields[0]), number(fields[1]), number(fields[2]));
  const QTime time(number(fields[3]), number(fields[4]), number(fields[5]));
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  QDateTime moment(date, time, Qt::LocalTime);
  if (!moment.isValid()) return std::nullopt;  // a local time skipped by a daylight-saving change
  return moment;
}

std::unique_ptr<TimeSource> makeTimeSource(const TestSwitches& switches) {
  if (switches.fakeNow) {
    if (auto start = parseFakeNow(*switches.fakeNow)) return std::make_unique<FakeTimeSource>(*start);
    qWarning("LANGYU_FAKE_NOW is not \"YYYY-MM-DD HH:MM:SS\"; using the system clock");
  }
  return std::make_unique<SystemTimeSource>();
}

const TimeSource& processTime() {
  static const std::unique_ptr<TimeSource> clock = makeTimeSource(TestSwitches::fromEnvironment());
  return *clock;
}

QString formatLocalTime(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace langyu::platform
