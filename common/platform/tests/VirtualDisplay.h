#pragma once
// A private Xvfb for one test: it picks a free display number itself
// (-displayfd), and is stopped when the object goes.

#include <memory>
#include <string>

#include "ChildProcess.h"

namespace langyu::platform::testing {

class VirtualDisplay {
 public:
  VirtualDisplay(int width = 1024, int height = 768);
  ~VirtualDisplay();

  bool ok() const { return !name_.empty(); }
  const std::string& name() const { return name_; }  // ":N"
  std::string why() const { return why_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  std::string why_;
};

}  // namespace langyu::platform::testing
