/*
 * Puts text in double quotes, as UTF-8; quotes inside the text stay unescaped.
 */
#include "apps/check/call_journal.h"

#include "host/text.h"

namespace quorant::check {

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

std::string inQuotes(const std::wstring& text) { return inQuotes(toUtf8(text)); }

} // namespace quorant::check
