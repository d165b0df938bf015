#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace quorant::check {

struct Section;

// A look at the machine INI file beside the reader's own rules: what a
// person wrote that the reader takes otherwise (a byte-order mark, a value
// that looks true but reads false, comments, blanks around names, repeated
// sections and entries, sections no machine reaches, a switched-on button
// without its picture entry). Adds the number of lines as a fact and one
// finding a thing. fileName is the name the reader's messages show.
// A file in a wide encoding (UTF-16, UTF-32) is named as such, and its
// lines are not looked at: the reader finds none of them.
struct IniSections {
    // The sections the reader finds, by upper-case name.
    std::set<std::wstring> found;
    // Lines that look meant as a header the reader does not take, by the
    // upper-case name they seem to mean: "line 1 \"[Machine1 ]\" ...".
    std::map<std::wstring, std::string> nearHeaders;
    // Why the reader finds no section at all; empty when it reads the file.
    std::string unreadable;
};
IniSections analyseIniFile(const std::string& bytes, const std::wstring& fileName, std::optional<int> machineCount,
                           Section& out);

} // namespace quorant::check
