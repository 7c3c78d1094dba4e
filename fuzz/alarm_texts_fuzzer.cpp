// Feeds arbitrary texts to Tocsin's reading of the stored date and time texts
// (the alarm store holds them as the user or another program left them).
// Nothing crashes, and what reads is a real day and time that writes back to a
// text reading as the same.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/DateTimeText.h"

using langyu::tocsin::DateTimeText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (const auto date = DateTimeText::readDate(text)) {
    if (!date->isValid() || DateTimeText::readDate(DateTimeText::date(*date)) != date) std::abort();
  }
  if (const auto time = DateTimeText::readTime(text)) {
    if (!time->isValid() || DateTimeText::readTime(DateTimeText::time(*time)) != time) std::abort();
  }
  return 0;
}
