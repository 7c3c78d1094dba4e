// The QtDBus side of the logind questions, against a private bus daemon with a
// stand-in logind on it: the real system bus is never reached. The asking
// side runs in a child process whose system bus is the private one (a
// process keeps its first system bus connection for good).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ChildProcess.h"
#include "platform/launch/Spawn.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;
using namespace std::chrono_literals;

constexpr const char* kBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>custom</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// What a child asking `question` over the bus at `address` hears.
std::string heard(const std::string& address, const std::string& question) {
  testing::ChildProcess asker({testing::selfExecutable(), "--ask-logind", question},
                              {"DBUS_SYSTEM_BUS_ADDRESS=" + address});
  return asker.readLine(20s).value_or("(no line)");
}

TEST(SystemLogindBus, AsksLogindsManagerAndReportsFailuresAsNoAnswer) {
  const auto daemon = findProgram("dbus-daemon");
  if (!daemon) GTEST_SKIP() << "dbus-daemon is needed";
  TempDir dir;
  const std::string config = dir.write("bus.conf", kBusConfig);
  testing::ChildProcess bus({*daemon, "--config-file=" + config, "--nofork", "--print-address=1"}, {}, true);
  const std::optional<std::string> address = bus.readLine(20s);
  ASSERT_TRUE(address && !address->empty());

  EXPECT_EQ(heard(*address, "CanPowerOff"), "(failed)");  // nobody owns logind's name yet
  {
    testing::ChildProcess logind({testing::selfExecutable(), "--fake-logind", *address, "challenge"});
    ASSERT_EQ(logind.readLine(20s), "ready");
    EXPECT_EQ(heard(*address, "CanPowerOff"), "answer challenge");
    EXPECT_EQ(heard(*address, "CanReboot"), "(failed)");  // the stand-in answers this one with an error
  }
  EXPECT_EQ(heard("unix:path=" + dir.file("no-bus-here"), "CanPowerOff"), "(failed)");
}

}  // namespace
}  // namespace langyu::platform
