#pragma once
// Little-endian integers for the binary file formats the generator writes.

#include <cstdint>
#include <string>

namespace langyu::assets {

inline void putLe16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

inline void putLe32(std::string& out, std::uint32_t v) {
  putLe16(out, v & 0xffff);
  putLe16(out, v >> 16);
}

}  // namespace langyu::assets
