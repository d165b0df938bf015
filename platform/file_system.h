#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace quorant {

// A file opened for reading; destroying it releases the file.
class InputFile {
public:
    virtual ~InputFile() = default;

    // Reads up to buffer.size() bytes; 0 at the end. Throws a Failure when
    // the read fails part-way.
    virtual std::size_t read(std::span<char> buffer) = 0;
};

// The file system, addressed with the control's own path names.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // True only for an ordinary file: not a folder, not hidden, not a
    // system file. Throws a Failure when the system refuses to search.
    virtual bool isOrdinaryFile(const std::wstring& path) = 0;
    // nullptr when the file cannot be opened, for whatever reason.
    virtual std::unique_ptr<InputFile> openForReading(const std::wstring& path) = 0;
};

} // namespace quorant
