/*
 * Wraps another file system so that reading a file in a wide encoding is reported, while the
 * reader still gets the same bytes. Each opened file is wrapped in turn and judged by its first
 * bytes.
 */
#include "component/wide_text_watch.h"

#include "host/text.h"
#include "ini/text_encoding.h"

namespace quorant {

namespace {

// Passes the bytes on unchanged and looks at the first of them.
class WatchedInputFile final : public InputFile {
public:
    WatchedInputFile(std::unique_ptr<InputFile> file, std::wstring name,
                     const std::function<void(const std::wstring&)>& told)
        : file_(std::move(file)), name_(std::move(name)), told_(told)
    {
    }

    std::size_t read(std::span<char> buffer) override
    {
        const std::size_t count = file_->read(buffer);
        // An empty read does not use up the check. After the first bytes it is over, so a file is
        // reported once at most.
        if (first_ && count > 0) {
            first_ = false;
            if (const std::optional<WideText> wide = wideTextOf(std::string_view(buffer.data(), count)))
                told_(name_ + L" is saved as " + fromUtf8(wideTextName(*wide)) +
                      L", which the INI reader does not read (it reads ANSI or UTF-8 text): it finds no section; "
                      L"save the file as ANSI or UTF-8");
        }
        return count;
    }

private:
    std::unique_ptr<InputFile> file_;
    std::wstring name_;
    // Refers to the watch's own function, so the watch must outlive the files it opened.
    const std::function<void(const std::wstring&)>& told_;
    bool first_ = true;
};

} // namespace

std::unique_ptr<InputFile> WideTextWatch::openForReading(const std::wstring& path)
{
    std::unique_ptr<InputFile> file = files_.openForReading(path);
    // A file that did not open stays null for the caller, and calling an empty function would
    // throw.
    if (!file || !told_)
        return file;
    return std::make_unique<WatchedInputFile>(std::move(file), path, told_);
}

} // namespace quorant
