#pragma once

#include "platform/file_system.h"

#include <string>

namespace quorant::posix {

// An open file descriptor; closed when the object goes.
class PosixInputFile final : public InputFile {
public:
    // name: the control's name of the file, which a failing read reports.
    PosixInputFile(int descriptor, std::wstring name) noexcept : descriptor_(descriptor), name_(std::move(name)) {}
    ~PosixInputFile() override;
    PosixInputFile(const PosixInputFile&) = delete;
    PosixInputFile& operator=(const PosixInputFile&) = delete;

    // The file's size when it was opened. A read that comes short once that
    // much has arrived ends the file: no further read is needed to learn it.
    void expectSize(std::size_t size) noexcept { expectedSize_ = size; }

    // A failing read throws error 52, naming the file.
    std::size_t read(std::span<char> buffer) override;

private:
    int descriptor_;
    std::wstring name_;
    std::size_t expectedSize_ = static_cast<std::size_t>(-1);
    std::size_t delivered_ = 0;
    bool atEnd_ = false;
};

} // namespace quorant::posix
