#pragma once

#include <string>
#include <vector>

namespace quorant::check {

// The calls the control made on the outside objects and the platform, in
// order, so that a failure report can name the call it followed.
class CallJournal {
public:
    void add(std::string call)
    {
        calls_.push_back(std::move(call));
        variableRead_.clear();
    }
    // A read of a process variable: a report right after it is about what
    // the control made of the value.
    void addRead(std::string call, std::wstring variable)
    {
        add(std::move(call));
        variableRead_ = std::move(variable);
    }

    // The latest call since the previous report, or "" when there was none;
    // each report takes the calls up to now.
    std::string takeLatest()
    {
        std::string latest = calls_.size() > taken_ ? calls_.back() : std::string();
        taken_ = calls_.size();
        return latest;
    }
    // The variable whose read was the latest call, "" when it was no read.
    const std::wstring& variableRead() const noexcept { return variableRead_; }

private:
    std::vector<std::string> calls_;
    std::size_t taken_ = 0;
    std::wstring variableRead_;
};

// Text in double quotes, for journal lines and findings.
std::string inQuotes(const std::wstring& text);
std::string inQuotes(const std::string& text);

} // namespace quorant::check
