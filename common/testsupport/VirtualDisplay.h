#pragma once
// A private X server (Xvfb) on a free display number for one test, optionally
// with the desktop helpers a user's session has: a window manager (openbox,
// which follows the EWMH standard: frames, stay-on-top layers, moves, dialog
// placement), a compositor (window opacity becomes visible) and a tray host.
// The constructor returns once each helper has shown that it runs (it owns
// its selection or has announced itself on the root window), and throws when
// one does not come up. Everything it started ends when it goes out of scope.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

struct _XDisplay;

namespace langyu::testing {

class VirtualDisplay {
 public:
  struct Options {
    int width = 1280;
    int height = 800;
    bool compositor = false;     // xcompmgr
    bool trayHost = false;       // trayer
    bool windowManager = false;  // openbox
  };

  VirtualDisplay() : VirtualDisplay(Options{}) {}
  explicit VirtualDisplay(Options options);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // True when the X server program is installed.
  static bool serverInstalled();

  const std::string& name() const { return name_; }  // ":N"
  _XDisplay* connection() const { return connection_; }
  int width() const { return options_.width; }
  int height() const { return options_.height; }
  bool hasWindowManager() const { return options_.windowManager; }

 private:
  void startServer();
  void stop();  // ends the helpers and the server
  // Starts a helper program on this display; it keeps its files in a private folder.
  pid_t startHelper(const std::vector<std::string>& argv);
  // Waits until `ready` holds; throws, with the helpers' messages, when the
  // helper ended or the deadline passed first.
  void waitForHelper(pid_t helper, const std::string& what, bool (VirtualDisplay::*ready)() const);
  bool selectionOwned(const char* selection) const;
  bool compositorRuns() const { return selectionOwned("_NET_WM_CM_S0"); }
  bool trayHostRuns() const { return selectionOwned("_NET_SYSTEM_TRAY_S0"); }
  bool windowManagerRuns() const;

  Options options_;
  std::string name_;
  pid_t server_ = -1;
  _XDisplay* connection_ = nullptr;
  std::filesystem::path helperHome_;  // the helpers' configuration, caches and messages
  std::vector<pid_t> helpers_;
};

}  // namespace langyu::testing
