#pragma once
// The text form of a hive: a REGEDIT4 file in code page 936 with CRLF line
// ends, which the registry editor of a Chinese Windows imports as it stands.
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Control Panel\Desktop\Dizir2]
//   "mt1"="RUN"
//   "mt1s3"=dword:00000000
//
// Strings escape backslash and quote; a string holding a line break (or bytes
// that are not whole characters) is written as hex(1), its code page bytes and
// a closing 00, so that every value stays on one line. "@" names the default
// value. Values of other types, comments, deletion forms and lines we cannot
// read are kept as they stand; values continued with a trailing backslash are
// joined when read. A key written twice is read as one block, and of two
// values of one name the later counts, as an import would have it.

#include <string>
#include <string_view>

#include "registry/HiveDocument.h"

namespace langyu::registry {

// Never fails: whatever it cannot read is kept as lines.
HiveDocument parseHive(std::string_view bytes, std::string rootName);

std::string serializeHive(const HiveDocument& document);

}  // namespace langyu::registry
