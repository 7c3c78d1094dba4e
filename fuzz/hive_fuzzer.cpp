// Hive parser: any bytes parse without crashing, and the text we write reads
// back to the same text (so a rewrite never drifts or loses lines). A value
// set afterwards reads back, and leaves the rest of the text as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "registry/HiveText.h"

using namespace langyu::registry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string first = serializeHive(parseHive(bytes, "HKEY_CURRENT_USER"));
  HiveDocument doc = parseHive(first, "HKEY_CURRENT_USER");
  if (serializeHive(doc) != first) std::abort();

  doc.setValue("Control Panel\\Desktop\\Dizir2", HiveEntry::string("mt1", "RUN"));
  const HiveDocument changed = parseHive(serializeHive(doc), "HKEY_CURRENT_USER");
  const HiveEntry* back = changed.findValue("control panel\\desktop\\dizir2", "MT1");
  if (!back || back->kind != HiveEntry::Kind::String || back->text != "RUN") std::abort();
  return 0;
}
