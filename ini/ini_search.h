#pragma once

#include "ini/ini_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorant {

// The value of Entry in the first section named Section, searched in the
// first IniLineCount lines with the reader's rules (names compared without
// regard to case, nothing trimmed), as the file's bytes: valid until the
// next load. nullopt when either is missing. Makes the lookup table of the
// lines when it is not up to date.
std::optional<std::string_view> findIniValue(IniState& ini, std::wstring_view Section, std::wstring_view Entry);

// Whether a value that findIniValue just gave, decoded, is the word TRUE in
// any letter case, each character compared as a lookup compares names.
bool isTrueWord(const IniState& ini, std::string_view value);

} // namespace quorant
