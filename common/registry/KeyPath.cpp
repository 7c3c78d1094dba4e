#include "KeyPath.h"

#include "text/Cp936.h"
#include "text/CaseFold.h"

namespace langyu::registry {

std::vector<std::string_view> splitKeyPath(std::string_view path) {
  std::vector<std::string_view> names;
  if (path.empty()) return names;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < path.size();) {
    const std::size_t length = text::cp936CharLength(path, pos);
    if (length == 1 && path[pos] == '\\') {
      names.push_back(path.substr(start, pos - start));
      start = pos + 1;
    }
    pos += length;
  }
  names.push_back(path.substr(start));
  return names;
}

std::optional<std::string> normalizeKeyPath(std::string_view path) {
  if (path.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
  auto names = splitKeyPath(path);
  std::size_t first = 0, last = names.size();
  while (first < last && names[first].empty()) ++first;
  while (last > first && names[last - 1].empty()) --last;
  std::string canonical;
  for (std::size_t i = first; i < last; ++i) {
    if (names[i].empty()) return std::nullopt;
    if (i > first) canonical += '\\';
    canonical += names[i];
  }
  return canonical;
}

bool isCanonicalKeyPath(std::string_view path) {
  for (auto name : splitKeyPath(path)) {
    if (name.empty()) return false;
  }
  return true;
}

namespace {

bool leadingNamesEqual(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b,
                       std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!text::equalsIgnoreCaseCp936(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace

bool keyPathsEqual(std::string_view a, std::string_view b) {
  const auto namesA = splitKeyPath(a);
  const auto namesB = splitKeyPath(b);
  return namesA.size() == namesB.size() && leadingNamesEqual(namesA, namesB, namesA.size());
}

bool keyPathIsWithin(std::string_view path, std::string_view ancestor) {
  const auto names = splitKeyPath(path);
  const auto ancestorNames = splitKeyPath(ancestor);
  return names.size() >= ancestorNames.size() && leadingNamesEqual(names, ancestorNames, ancestorNames.size());
}

}  // namespace langyu::registry
