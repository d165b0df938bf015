#pragma once

#include <string>
#include <vector>

namespace quorant::check {

// The calls the control made on the outside objects and the platform, in
// order, so that a failure report can name the call it followed.
class CallJournal {
public:
    void add(std::string call) { calls_.push_back(std::move(call)); }

    // The latest call since the previous report, or "" when there was none;
    // each report takes the calls up to now.
    std::string takeLatest()
    {
        std::string latest = calls_.size() > taken_ ? calls_.back() : std::string();
        taken_ = calls_.size();
        return latest;
    }

private:
    std::vector<std::string> calls_;
    std::size_t taken_ = 0;
};

// Text in double quotes, for journal lines and findings.
std::string inQuotes(const std::wstring& text);
std::string inQuotes(const std::string& text);

} // namespace quorant::check
