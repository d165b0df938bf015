/*
 * Keeps process variables in a map whose entries hold either a value or the error number that
 * every access is to fail with. set() and setFailing() prepare an entry and replace whatever was
 * there, while read() and write() act as the control's side and throw through fail(). value()
 * answers nullopt where read() would throw.
 */
#include <quorant/process_variable_store.h>

#include "host/failure.h"

namespace quorant {

void ProcessVariableStore::set(std::wstring_view name, Variant value)
{
    // The empty second member clears a failure left by setFailing().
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
        fail(errors::UnspecifiedAutomationFailure, L"there is no process variable \"" + std::wstring(name) + L"\"");
    if (it->second.failure)
        fail(*it->second.failure, L"the process variable \"" + std::wstring(name) + L"\" fails when read");
    return it->second.value;
}

void ProcessVariableStore::write(std::wstring_view name, const Variant& value)
{
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        entries_.emplace(std::wstring(name), Entry{value, {}});
        return;
    }
    // Writing does not cure a failing variable; the entry stays as it is until set() replaces it.
    if (it->second.failure)
        fail(*it->second.failure, L"the process variable \"" + std::wstring(name) + L"\" fails when written");
    it->second = Entry{value, {}};
}

void ProcessVariableStore::fail(std::int32_t errorNumber, const std::wstring& what)
{
    // The failure names the variable, so that the error log says which.
    const Failure standard = errorNumber < 0 ? Failure::automation(errorNumber) : Failure::runtime(errorNumber);
    // If 9999 has no standard description, the failure reads: Error 9999: the process variable "x"
    // fails when read.
    const std::wstring text =
        standard.description().empty() ? L"Error " + std::to_wstring(errorNumber) : standard.description();
    throw Failure(errorNumber, text + L": " + what, ProcessVariablesSource);
}

} // namespace quorant
