// scr.ini's description: the music list's key names, and the description as
// text, from which the package's checks learn the options and defaults.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SchemaText.h"
#include "ScrIni.h"

namespace langyu::lumora {
namespace {

TEST(ScrIniSongKey, IsSongFollowedByTheDecimalNumber) {
  EXPECT_EQ(scrini::songKey(0), "song0");
  EXPECT_EQ(scrini::songKey(12), "song12");
}

bool hasLine(const std::string& text, const std::string& wanted) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line == wanted) return true;
  }
  return false;
}

TEST(ScrIniSchemaText, NamesEachReadersDefaultAndTheOptionsInTheirOwnUnits) {
  const std::string text = scrIniSchemaText();
  const char* const lines[] = {
      // The time: the show's and the dialog's defaults differ; 默认设置 writes the show's.
      "key sys 3 show=15000 dialog=13000 reset=15000 low=1000",
      "key sys 1 show=1 dialog=0 reset=0",
      "key sys 6 show=6 dialog=6 reset=8 low=1 high=100",
      "key sys dir show= dialog= reset=",
      "key song play show=no reset=no",
      "key song cyc show=0 dialog=1",
      "key song song<n> show= dialog=",
      // In seconds on the command line: at least one, at most a day.
      "option interval number sys 3 low=1 high=86400 default=15",
      // Taken as given on the command line, kept to the key's range by the show.
      "option speed number sys 6 low=1 high=100 default=6",
      "option fit choice sys 4 0=0 1=1 2=2",
      "option music choice song play on=yes off=no",
      "option dir folder sys dir",
  };
  for (const char* line : lines) EXPECT_TRUE(hasLine(text, line)) << line << "\nnot in:\n" << text;
}

}  // namespace
}  // namespace langyu::lumora
