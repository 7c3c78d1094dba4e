// Lines from a pipe: split at line ends whatever the chunks, a character cut
// between two writes kept whole, the last unfinished line and the end told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "app/InputLines.h"
#include "testsupport/Wait.h"

namespace langyu::app {
namespace {

using langyu::testing::waitUntil;

class InputLinesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::pipe(fds_), 0); }
  void TearDown() override {
    ::close(fds_[0]);
    if (fds_[1] >= 0) ::close(fds_[1]);
  }
  void write(const std::string& bytes) { ASSERT_EQ(::write(fds_[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void closeWriter() {
    ::close(fds_[1]);
    fds_[1] = -1;
  }
  bool linesReach(std::size_t count) {
    return waitUntil([&] {
      QCoreApplication::processEvents();
      return lines_.size() >= count;
    });
  }

  int fds_[2] = {-1, -1};
  std::vector<std::string> lines_;
  int ends_ = 0;
};

TEST_F(InputLinesTest, SplitsAtLineEndsWhateverTheChunksAndTellsTheEndOnce) {
  InputLines input(fds_[0], [this](const QString& line) { lines_.push_back(line.toStdString()); }, [this] { ++ends_; });
  write("calendar\nworld");
  ASSERT_TRUE(linesReach(1));
  write("time 2026-12-15T10:20:00+08:00\r\n\n日\xE5");  // 历 cut after its first byte
  ASSERT_TRUE(linesReach(3));
  write("\x8E\x86\nlast without end");
  ASSERT_TRUE(linesReach(4));
  closeWriter();
  ASSERT_TRUE(linesReach(5));
  ASSERT_TRUE(waitUntil([&] {
    QCoreApplication::processEvents();
    return ends_ > 0;
  }));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(lines_, (std::vector<std::string>{"calendar", "worldtime 2026-12-15T10:20:00+08:00", "", "日历",
                                              "last without end"}));
  EXPECT_EQ(ends_, 1);
}

}  // namespace
}  // namespace langyu::app
