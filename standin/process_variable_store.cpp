#include <quorant/process_variable_store.h>

#include "host/failure.h"

namespace quorant {

void ProcessVariableStore::set(std::wstring_view name, Variant value)
{
    entries_.insert_or_assign(std::wstring(name), Entry{std::move(value), {}});
}

void ProcessVariableStore::setFailing(std::wstring_view name, std::int32_t errorNumber)
{
    entries_.insert_or_assign(std::wstring(name), Entry{Variant(), errorNumber});
}

std::optional<Variant> ProcessVariableStore::value(std::wstring_view name) const
{
    const auto it = entries_.find(name);
    if (it == entries_.end() || it->second.failure)
        return std::nullopt;
    return it->second.value;
}

Variant ProcessVariableStore::read(std::wstring_view name) const
{
    const auto it = entries_.find(name);
    if (it == entries_.end())
        fail(errors::UnspecifiedAutomationFailure);
    if (it->second.failure)
        fail(*it->second.failure);
    return it->second.value;
}

void ProcessVariableStore::write(std::wstring_view name, const Variant& value)
{
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        entries_.emplace(std::wstring(name), Entry{value, {}});
        return;
    }
    if (it->second.failure)
        fail(*it->second.failure);
    it->second = Entry{value, {}};
}

void ProcessVariableStore::fail(std::int32_t errorNumber)
{
    if (errorNumber < 0)
        throw Failure::automation(errorNumber);
    throw Failure::runtime(errorNumber);
}

} // namespace quorant
