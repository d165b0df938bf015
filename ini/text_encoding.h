#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorant {

// The reader reads its file as text in the system's code page, one byte a
// character at the least. A file saved in a wide encoding (Windows'
// "Unicode") reads as characters with NULs between them, so no line is a
// section header. This names such an encoding, from the file's first bytes.
enum class WideEncoding { Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

struct WideText {
    WideEncoding encoding;
    bool byteOrderMark;
};

// The wide encoding the bytes are in, with or without a byte-order mark;
// nullopt for text that is no wide encoding (ANSI, UTF-8).
std::optional<WideText> wideTextOf(std::string_view bytes);

// "UTF-16 little-endian with byte-order mark", and so on.
std::string wideTextName(const WideText& text);

} // namespace quorant
