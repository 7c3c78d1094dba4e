// Linked into every test program: before any test runs, requests to end the
// session are only recorded, the registry and the "Windows folder" are the
// build's own, and windows draw off screen unless a test starts a display.
// Values already in the environment win, so a runner can redirect them; an
// empty value is no value and is replaced. The programs that tests start
// inherit them.
#include <stdlib.h>

#include <fstream>
#include <string>

namespace {

#ifdef LANGYU_SANITIZE_TESTS
// Qt Multimedia's GStreamer integration keeps its device monitors and
// PulseAudio connections until the process ends, Qt's D-Bus thread keeps its
// read buffers, and GLib keeps what its start-up allocates; none of it is ours
// (we never call PulseAudio or D-Bus directly).
constexpr const char* kLeakSuppressions =
    "leak:libpulse.so\n"
    "leak:libdbus-1.so\n"
    "leak:gst_device_monitor_start\n"
    "leak:_dl_init\n";
#endif

void setUnlessGiven(const char* name, const std::string& value) {
  const char* given = ::getenv(name);
  if (!given || !*given) ::setenv(name, value.c_str(), 1);
}

struct TestEnvironment {
  TestEnvironment() {
    const std::string logs = LANGYU_TEST_LOG_DIR;
    setUnlessGiven("LANGYU_SESSION_LOG", logs + "/session.log");
    setUnlessGiven("LANGYU_REGISTRY_DIR", logs + "/registry");
    setUnlessGiven("LANGYU_SYSTEM_DIR", logs + "/system");
    setUnlessGiven("QT_QPA_PLATFORM", "offscreen");
    setUnlessGiven("QT_MEDIA_BACKEND", "gstreamer");
#ifdef LANGYU_SANITIZE_TESTS
    // The sanitizer builds of the programs that tests start read these.
    const std::string suppressions = logs + "/lsan.supp";
    std::ofstream(suppressions) << kLeakSuppressions;
    setUnlessGiven("ASAN_OPTIONS", "fast_unwind_on_malloc=0");
    setUnlessGiven("LSAN_OPTIONS", "suppressions=" + suppressions + ":print_suppressions=0");
#endif
  }
};

const TestEnvironment environment;

}  // namespace

#ifdef LANGYU_SANITIZE_TESTS
// The test program itself reads its options before any constructor runs; full
// stacks let the suppressions see library frames.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return kLeakSuppressions; }
#endif
