/*
 * Supplies the name comparisons behind the world's lookups and decides whether a child's member is
 * scripted to fail.
 */
#include "testing/fake/fake_world.h"

#include "host/text.h"

#include <algorithm>

namespace quorant::fake {

// As a map's ordering, this makes "a.ini" and "A.INI" the same key, since neither sorts before the
// other.
bool IgnoringCase::operator()(std::wstring_view a, std::wstring_view b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](wchar_t x, wchar_t y) { return upperCase(x) < upperCase(y); });
}

bool containsIgnoringCase(const std::vector<std::wstring>& names, std::wstring_view name)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const std::wstring& listed) { return equalsIgnoringCase(listed, name); });
}

bool FakeWorld::childFails(std::wstring_view child, std::wstring_view member) const
{
    // The child's name must match exactly; only the member is compared without regard to letter
    // case. An unlisted child fails nothing.
    const auto found = childFailures.find(std::wstring(child));
    return found != childFailures.end() && containsIgnoringCase(found->second, member);
}

} // namespace quorant::fake
