#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorant::posix {

// The process locale's character set (LC_CTYPE) is the system code page of
// this platform: environment values, file names and the module's name cross
// into the component through it.

// A byte that does not form a character becomes U+FFFD, so nothing is
// dropped silently.
std::wstring decodeLocale(std::string_view bytes);
// nullopt when a character has no encoding in the locale's character set.
std::optional<std::string> encodeLocale(std::wstring_view text);

} // namespace quorant::posix
