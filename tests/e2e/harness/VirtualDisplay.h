#pragma once
// A private X server (Xvfb) on a free display number, optionally with a
// compositor (window opacity becomes visible) and a tray host. Everything it
// started is ended when it goes out of scope.

#include <QProcess>

#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

namespace langyu::e2e {

class VirtualDisplay {
 public:
  struct Options {
    int width = 1280;
    int height = 800;
    bool compositor = false;  // xcompmgr
    bool trayHost = false;    // trayer
  };

  VirtualDisplay() : VirtualDisplay(Options{}) {}
  explicit VirtualDisplay(Options options);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }  // ":N"
  _XDisplay* connection() const { return connection_; }
  int width() const { return options_.width; }
  int height() const { return options_.height; }

 private:
  void startHelper(const QString& program, const QStringList& arguments);

  Options options_;
  std::string name_;
  pid_t server_ = -1;
  _XDisplay* connection_ = nullptr;
  std::vector<std::unique_ptr<QProcess>> helpers_;
};

}  // namespace langyu::e2e
