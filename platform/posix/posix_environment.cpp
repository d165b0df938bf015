#include "platform/posix/posix_environment.h"

#include "platform/posix/locale_text.h"

#include <algorithm>
#include <cstdlib>

namespace quorant::posix {

std::size_t PosixEnvironment::getVariable(std::wstring_view name, std::span<wchar_t> buffer)
{
    // A name the locale cannot write, or one getenv cannot ask for, names no
    // variable of this process.
    if (name.empty() || name.find_first_of(std::wstring_view(L"=\0", 2)) != std::wstring_view::npos)
        return 0;
    const std::optional<std::string> narrowName = encodeLocale(name);
    if (!narrowName)
        return 0;
    const char* raw = std::getenv(narrowName->c_str());
    if (raw == nullptr)
        return 0;
    const std::wstring value = decodeLocale(raw);
    if (value.empty())
        return 0;
    if (value.size() >= buffer.size())
        return value.size() + 1;
    std::copy(value.begin(), value.end(), buffer.begin());
    return value.size();
}

} // namespace quorant::posix
