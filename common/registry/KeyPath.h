#pragma once
// Key paths below a hive root, as code page 936 bytes: names joined by single
// backslashes, "" for the root itself. Names compare without regard to case.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace langyu::registry {

// The names of `path` split at its backslashes (by whole characters); empty
// names stand where backslashes are doubled or lead or trail. "" gives none.
std::vector<std::string_view> splitKeyPath(std::string_view path);

// A caller's path made canonical: leading and trailing backslashes dropped.
// Nothing when a name inside is empty or the path holds CR, LF or NUL, which
// no key name may contain.
std::optional<std::string> normalizeKeyPath(std::string_view path);

// True when every name of a non-empty path is non-empty.
bool isCanonicalKeyPath(std::string_view path);

// The form that names and key paths matching without regard to case share:
// their characters case-folded, in UTF-8, so that it can key a hash map.
std::string foldedName(std::string_view cp936);

// True when two names (or key paths) have the same folded form.
bool sameName(std::string_view a, std::string_view b);

}  // namespace langyu::registry
