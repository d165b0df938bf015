#pragma once

#include "ini/ini_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorant {

// The value of Entry in the first section named Section, searched in the
// first IniLineCount lines with the reader's rules (names compared without
// regard to case, nothing trimmed); nullopt when either is missing. Makes
// the lookup table of the lines when it is not up to date.
std::optional<std::wstring> findIniValue(IniState& ini, std::wstring_view Section, std::wstring_view Entry);

} // namespace quorant
