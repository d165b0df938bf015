#pragma once

#include <optional>
#include <string>

namespace quorant::check {

struct Section;

// A look at the machine INI file beside the reader's own rules: what a
// person wrote that the reader takes otherwise (a byte-order mark, a value
// that looks true but reads false, comments, blanks around names, repeated
// sections and entries, sections no machine reaches, a switched-on button
// without its picture entry). Adds the number of lines as a fact and one
// finding a thing. fileName is the name the reader's messages show.
void analyseIniFile(const std::string& bytes, const std::wstring& fileName, std::optional<int> machineCount,
                    Section& out);

} // namespace quorant::check
