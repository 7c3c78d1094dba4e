#pragma once
// What the X11 services share: the program's own X connection, and reading a
// window property as a list of items. Include it after Qt's headers: Xlib's
// macros (Status, Bool) break them.

#include <X11/Xlib.h>

#include <cstddef>
#include <vector>

namespace langyu::platform {

// Qt's connection to the X server; nothing outside X11 (for example on the
// offscreen platform of the widget tests).
Display* applicationDisplay();

// A property's items (format 32 items arrive as longs), empty when absent or
// of another type.
template <typename Item>
std::vector<Item> windowProperty(Display* display, Window window, Atom name, Atom type, std::size_t maxItems = 4096) {
  Atom actualType = 0;
  int actualFormat = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::vector<Item> items;
  if (XGetWindowProperty(display, window, name, 0, static_cast<long>(maxItems), False, type, &actualType,
                         &actualFormat, &count, &remaining, &data) != Success) {
    return items;
  }
  if (data && actualType != 0 && count > 0) {
    if (actualFormat == 32) {
      const long* values = reinterpret_cast<const long*>(data);
      for (unsigned long i = 0; i < count; ++i) items.push_back(static_cast<Item>(values[i]));
    } else if (actualFormat == 8) {
      for (unsigned long i = 0; i < count; ++i) items.push_back(static_cast<Item>(data[i]));
    }
  }
  if (data) XFree(data);
  return items;
}

}  // namespace langyu::platform
