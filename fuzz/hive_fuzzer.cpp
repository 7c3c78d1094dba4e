// Hive parser: any bytes parse without crashing; the text we write reads back
// to the same hive and the same text (a rewrite never drifts, loses a line or
// turns a value into a kept line); a value set afterwards reads back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "registry/HiveText.h"

using namespace langyu::registry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const HiveDocument parsed = parseHive(bytes, "HKEY_CURRENT_USER");
  const std::string first = serializeHive(parsed);
  HiveDocument doc = parseHive(first, "HKEY_CURRENT_USER");
  if (!(doc == parsed) || serializeHive(doc) != first) std::abort();

  doc.setValue("Control Panel\\Desktop\\Dizir2", HiveEntry::string("mt1", "RUN"));
  const HiveDocument changed = parseHive(serializeHive(doc), "HKEY_CURRENT_USER");
  const HiveEntry* back = changed.findValue("control panel\\desktop\\dizir2", "MT1");
  if (!back || back->kind != HiveEntry::Kind::String || back->text != "RUN") std::abort();
  return 0;
}
