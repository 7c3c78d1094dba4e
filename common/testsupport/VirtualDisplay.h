#pragma once
// A private X display for one test, optionally with the desktop helpers a
// user's session has. The desktop is one of
//  - a bare X server (Xvfb);
//  - Xvfb with openbox, an EWMH window manager (frames, stay-on-top layers,
//    moves, dialog placement);
//  - Xvfb with GNOME's mutter as the X11 window manager;
//  - a Wayland session: mutter as a headless Wayland compositor with a
//    virtual monitor, whose XWayland server is the X display (its name and
//    authority file come from mutter).
// A compositor (window opacity becomes visible) and a tray host may be added.
// The constructor returns once each helper has shown that it runs (it owns
// its selection or has announced itself on the root window), and throws when
// one does not come up. Everything it started ends when it goes out of scope.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

namespace langyu::testing {

class VirtualDisplay {
 public:
  enum class Desktop {
    Bare,           // Xvfb alone
    Openbox,        // Xvfb and openbox
    MutterX11,      // Xvfb and mutter as the window manager
    MutterWayland,  // mutter's headless Wayland session and its XWayland
  };

  struct Options {
    int width = 1280;
    int height = 800;
    bool compositor = false;  // xcompmgr
    bool trayHost = false;    // trayer
    Desktop desktop = Desktop::Bare;
  };

  // The variables a desktop session gives the programs started in it:
  // DISPLAY, XAUTHORITY, WAYLAND_DISPLAY and XDG_SESSION_TYPE. An empty value
  // means the variable is unset.
  using Environment = std::vector<std::pair<std::string, std::string>>;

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
  bool hasWindowManager() const { return options_.desktop != Desktop::Bare; }
  Desktop desktop() const { return options_.desktop; }
  Environment sessionEnvironment() const;

 private:
  void startServer();
  // Starts mutter's Wayland session and connects to its XWayland display.
  void startWaylandSession();
  void startWaylandSessionOnce();
  void endHelpers();
  void connect();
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
  bool waylandSessionReported() const;

  Options options_;
  std::string name_;
  std::string authority_;        // XAUTHORITY of an XWayland display
  std::string waylandDisplay_;   // the Wayland socket's path
  pid_t server_ = -1;
  _XDisplay* connection_ = nullptr;
  std::filesystem::path helperHome_;  // the helpers' configuration, caches, runtime folder and messages
  std::vector<pid_t> helpers_;
};

}  // namespace langyu::testing
