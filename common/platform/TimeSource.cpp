#include "platform/TimeSource.h"

#include <QDebug>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "text/Numbers.h"

namespace langyu::platform {
namespace {

constexpr qint64 kNsPerSecond = 1'000'000'000;
constexpr qint64 kNsPerMs = 1'000'000;

qint64 nanoseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return qint64(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

// The fake clock's origin, taken while the library's statics are initialised,
// that is at process start: the time since boot (which runs on through sleep
// and is not moved by setting the system clock) and how far the system clock
// was into its second.
struct ProcessStart {
  qint64 sinceBootNs;
  qint64 wallIntoSecondNs;
};
const ProcessStart kProcessStart = [] {
  const qint64 boot = nanoseconds(CLOCK_BOOTTIME);
  return ProcessStart{boot, nanoseconds(CLOCK_REALTIME) % kNsPerSecond};
}();

}  // namespace

QDateTime SystemTimeSource::now() const { return QDateTime::currentDateTime(); }

qint64 SystemTimeSource::nowMSecsSinceEpoch() const { return QDateTime::currentMSecsSinceEpoch(); }

FakeTimeSource::FakeTimeSource(const QDateTime& start) : startMs_(start.toMSecsSinceEpoch()) {}

QDateTime FakeTimeSource::now() const { return QDateTime::fromMSecsSinceEpoch(nowMSecsSinceEpoch()); }

qint64 FakeTimeSource::nowMSecsSinceEpoch() const {
  // Past the start by the run time of the process, plus the part of a second
  // the system clock was into at process start: the fake seconds turn with
  // the real ones.
  const qint64 elapsed = nanoseconds(CLOCK_BOOTTIME) - kProcessStart.sinceBootNs;
  return startMs_ + (kProcessStart.wallIntoSecondNs + elapsed) / kNsPerMs;
}

// A timer on the system clock, set for a far moment with "cancel on set": the
// kernel cancels it whenever the system clock is set, and when the machine
// resumes (the system clock then leaps past the time that ran meanwhile).
struct ClockJumpWatch::Backend {
  explicit Backend(std::function<void()> onJump) : onJump(std::move(onJump)) {
    fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) return;  // no notice; the faces still re-aim at every tick
    arm();
    notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { readable(); });
  }
  ~Backend() {
    notifier.reset();
    if (fd >= 0) close(fd);
  }

  void arm() {
    itimerspec far{};
    far.it_value.tv_sec = time_t(nanoseconds(CLOCK_REALTIME) / kNsPerSecond) + 10 * 365 * 24 * 3600;
    timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr);
  }

  void readable() {
    std::uint64_t expirations = 0;
    const bool jumped = read(fd, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
    arm();  // a cancelled timer stays cancelled until it is set again
    if (jumped) onJump();
  }

  std::function<void()> onJump;
  int fd = -1;
  std::unique_ptr<QSocketNotifier> notifier;
};

ClockJumpWatch::ClockJumpWatch(std::function<void()> onJump)
    : backend_(std::make_unique<Backend>(std::move(onJump))) {}

ClockJumpWatch::~ClockJumpWatch() = default;

std::optional<QDateTime> parseFakeNow(std::string_view text) {
  // Exactly YYYY-MM-DD HH:MM:SS.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const std::string_view fields[] = {text.substr(0, 4),  text.substr(5, 2),  text.substr(8, 2),
                                     text.substr(11, 2), text.substr(14, 2), text.substr(17, 2)};
  int numbers[6] = {};
  for (int i = 0; i < 6; ++i) {
    const auto number = text::digitsNumber(fields[i]);
    if (!number) return std::nullopt;
    numbers[i] = static_cast<int>(*number);
  }
  const QDate date(numbers[0], numbers[1], numbers[2]);
  const QTime time(numbers[3], numbers[4], numbers[5]);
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
