/*
 * Keeps process variables in a map from exact name to an entry holding either a value or an error
 * number. The application fills it through set and setFailing, which replace whatever the name
 * held. read and write throw through fail, whereas value answers nullopt instead. Copies duplicate
 * the whole table, and d_ is never null after any constructor or assignment.
 */
#include <quorant/process_variable_store.h>

#include "host/failure.h"

#include <functional>
#include <map>
#include <utility>

namespace quorant {

namespace {

// Once failure is set, value no longer counts: value, read and write test failure first.
struct Entry {
    Variant value;
    std::optional<std::int32_t> failure;
};

// The sign picks the kind of error: negative numbers are automation statuses, zero and above
// runtime errors.
[[noreturn]] void fail(std::int32_t errorNumber, const std::wstring& what)
{
    // The failure names the variable, so that the error log says which.
    const Failure standard = errorNumber < 0 ? Failure::automation(errorNumber) : Failure::runtime(errorNumber);
    // A number without a standard description still gives a readable text: 9999 would become
    // "Error 9999: " followed by what.
    const std::wstring text =
        standard.description().empty() ? L"Error " + std::to_wstring(errorNumber) : standard.description();
    throw Failure(errorNumber, text + L": " + what, ProcessVariableStore::ProcessVariablesSource);
}

} // namespace

struct ProcessVariableStore::Table {
    std::map<std::wstring, Entry, std::less<>> entries;
};

ProcessVariableStore::ProcessVariableStore() : d_(std::make_unique<Table>()) {}

ProcessVariableStore::ProcessVariableStore(const ProcessVariableStore& other) : d_(std::make_unique<Table>(*other.d_))
{
}

ProcessVariableStore& ProcessVariableStore::operator=(const ProcessVariableStore& other)
{
    if (this != &other)
        *d_ = *other.d_;
    return *this;
}

// A moved-from store is an empty table, not a broken one.
ProcessVariableStore::ProcessVariableStore(ProcessVariableStore&& other) noexcept
    : d_(std::exchange(other.d_, std::make_unique<Table>()))
{
}

ProcessVariableStore& ProcessVariableStore::operator=(ProcessVariableStore&& other) noexcept
{
    // Swapping leaves the source holding this store's former entries, and both tables stay
    // non-null.
    d_.swap(other.d_);
    return *this;
}

ProcessVariableStore::~ProcessVariableStore() = default;

void ProcessVariableStore::set(std::wstring_view name, Variant value)
{
    d_->entries.insert_or_assign(std::wstring(name), Entry{std::move(value), {}});
}

void ProcessVariableStore::setFailing(std::wstring_view name, std::int32_t errorNumber)
{
    d_->entries.insert_or_assign(std::wstring(name), Entry{Variant(), errorNumber});
}

std::optional<Variant> ProcessVariableStore::value(std::wstring_view name) const
{
    // The map's transparent std::less<> lets find take the view without building a std::wstring.
    const auto it = d_->entries.find(name);
    if (it == d_->entries.end() || it->second.failure)
        return std::nullopt;
    return it->second.value;
}

Variant ProcessVariableStore::read(std::wstring_view name) const
{
    const auto it = d_->entries.find(name);
    if (it == d_->entries.end())
        fail(errors::UnspecifiedAutomationFailure, L"there is no process variable \"" + std::wstring(name) + L"\"");
    if (it->second.failure)
        fail(*it->second.failure, L"the process variable \"" + std::wstring(name) + L"\" fails when read");
    return it->second.value;
}

void ProcessVariableStore::write(std::wstring_view name, const Variant& value)
{
    const auto it = d_->entries.find(name);
    if (it == d_->entries.end()) {
        d_->entries.emplace(std::wstring(name), Entry{value, {}});
        return;
    }
    // Tested before the assignment, so that a write cannot clear a failure; set does that, by
    // replacing the entry.
    if (it->second.failure)
        fail(*it->second.failure, L"the process variable \"" + std::wstring(name) + L"\" fails when written");
    it->second = Entry{value, {}};
}

} // namespace quorant
