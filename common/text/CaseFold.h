#pragma once
// Case-insensitive comparison of section, key and value names, as the Windows
// profile and registry functions compare them: letters of every script that
// code page 936 holds (Latin, Greek, Cyrillic, full-width Latin, Roman
// numerals) match their other case.

#include <string_view>

namespace langyu::text {

char32_t foldCase(char32_t cp);

bool equalsIgnoreCaseUtf8(std::string_view a, std::string_view b);

// Compares code page 936 bytes character by character; ASCII takes a fast path.
bool equalsIgnoreCaseCp936(std::string_view a, std::string_view b);

// The order in which Windows lists file names (UTF-8 here): their code page 936
// bytes with the case of letters folded, so Chinese names follow their pinyin;
// names equal but for case keep a fixed order, by their unfolded bytes.
bool fileNameLess(std::string_view a, std::string_view b);

}  // namespace langyu::text
