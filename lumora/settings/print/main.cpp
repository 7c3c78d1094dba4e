// lumora-scr-ini-schema: prints scr.ini's keys and the command-line options
// that stand in for them (SchemaText.h), so that the package's checks compare
// the screen-saver description with what the program takes. For the build
// only; not in the program folder.

#include <cstdio>

#include "SchemaText.h"

int main() {
  const std::string text = langyu::lumora::scrIniSchemaText();
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
