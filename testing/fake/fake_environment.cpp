#include "testing/fake/fake_environment.h"

#include <algorithm>

namespace quorant::fake {

// Returns 0 for a missing or empty variable. A five-character value needs a buffer of six: with
// five, nothing is copied and 6 is returned.
std::size_t FakeEnvironment::getVariable(std::wstring_view name, std::span<wchar_t> buffer)
{
    const auto found = world_.environment.find(std::wstring(name));
    if (found == world_.environment.end() || found->second.empty())
        return 0;
    const std::wstring& value = found->second;
    if (value.size() >= buffer.size())
        return value.size() + 1;
    std::copy(value.begin(), value.end(), buffer.begin());
    return value.size();
}

} // namespace quorant::fake
