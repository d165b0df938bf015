#pragma once

#include "platform/file_system.h"

namespace quorant::posix {

// An open file descriptor; closed when the object goes.
class PosixInputFile final : public InputFile {
public:
    explicit PosixInputFile(int descriptor) noexcept : descriptor_(descriptor) {}
    ~PosixInputFile() override;
    PosixInputFile(const PosixInputFile&) = delete;
    PosixInputFile& operator=(const PosixInputFile&) = delete;

    // A failing read throws error 52.
    std::size_t read(std::span<char> buffer) override;

private:
    int descriptor_;
};

} // namespace quorant::posix
