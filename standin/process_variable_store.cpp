#include "standin/process_variable_store.h"

#include "host/failure.h"

namespace quorant {

void ProcessVariableStore::set(const std::wstring& name, Variant value)
{
    entries_[name] = Entry{std::move(value), {}};
}

void ProcessVariableStore::setFailing(const std::wstring& name, std::int32_t errorNumber)
{
    entries_[name] = Entry{Variant(), errorNumber};
}

std::optional<Variant> ProcessVariableStore::value(const std::wstring& name) const
{
    const auto it = entries_.find(name);
    if (it == entries_.end() || it->second.failure)
        return std::nullopt;
    return it->second.value;
}

Variant ProcessVariableStore::read(const std::wstring& name) const
{
    const auto it = entries_.find(name);
    if (it == entries_.end())
        fail(errors::UnspecifiedAutomationFailure);
    if (it->second.failure)
        fail(*it->second.failure);
    return it->second.value;
}

void ProcessVariableStore::write(const std::wstring& name, const Variant& value)
{
    const auto it = entries_.find(name);
    if (it != entries_.end() && it->second.failure)
        fail(*it->second.failure);
    entries_[name] = Entry{value, {}};
}

void ProcessVariableStore::fail(std::int32_t errorNumber)
{
    if (errorNumber < 0)
        throw Failure::automation(errorNumber);
    throw Failure::runtime(errorNumber);
}

} // namespace quorant
