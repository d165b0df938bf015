/*
 * Builds the section, entry and path names the catalogue uses and reads numbers back out of such
 * names. Reading back is strict: the number found is turned into a name again and must give the
 * same text, apart from case.
 */
#include "control/catalogue_rules.h"

#include "host/catalogue_names.h"
#include "host/text.h"

#include <limits>

namespace quorant::catalogue {

namespace {

// The number whose decimal text, after prefix, the name is; nullopt for
// any other name.
std::optional<long> numberAfter(std::wstring_view name, std::wstring_view prefix)
{
    // At least one and at most seven characters may follow the prefix, so the value cannot
    // overflow a long. A lone "-" passes as 0 and is left to the callers' comparison.
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 7 ||
        !equalsIgnoringCase(name.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const std::wstring_view digits = name.substr(prefix.size());
    long value = 0;
    const bool negative = digits.front() == L'-';
    for (std::size_t i = negative ? 1 : 0; i < digits.size(); ++i) {
        if (digits[i] < L'0' || digits[i] > L'9')
            return std::nullopt;
        value = value * 10 + (digits[i] - L'0');
    }
    return negative ? -value : value;
}

} // namespace

std::wstring iniFileName(const std::wstring& ocxName) { return ocxName + L"\\" + ocxName + L".ini"; }

std::wstring machineSection(std::int16_t machine) { return L"Machine" + std::to_wstring(machine); }

std::wstring buttonEntry(int button) { return L"F" + std::to_wstring(button); }

// "machine12" gives 12. "Machine012" also reads as 12 but is refused, because the name built from
// 12 is "Machine12".
std::optional<std::int16_t> machineOfSection(std::wstring_view name)
{
    const std::optional<long> number = numberAfter(name, L"Machine");
    // Checked before the cast, which would otherwise turn 65537 into 1.
    if (!number || *number < std::numeric_limits<std::int16_t>::min() ||
        *number > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    const auto machine = static_cast<std::int16_t>(*number);
    // Only the text the control builds names the section.
    if (!equalsIgnoringCase(machineSection(machine), name))
        return std::nullopt;
    return machine;
}

std::optional<int> buttonOfEntry(std::wstring_view name)
{
    const std::optional<long> number = numberAfter(name, L"F");
    if (!number || *number < 1 || *number > IniButtons)
        return std::nullopt;
    const int button = static_cast<int>(*number);
    // Refuses "F01", which reads as 1 but is not the entry "F1".
    if (!equalsIgnoringCase(buttonEntry(button), name))
        return std::nullopt;
    return button;
}

std::wstring footerPictureName(const std::wstring& value)
{
    const auto first = value.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return {};
    // Only spaces are cut, not tabs. For "  a.bmp " the first character is at 2 and the last at 6,
    // so 6 - 2 + 1 = 5 characters remain.
    return value.substr(first, value.find_last_not_of(L' ') - first + 1);
}

std::wstring startPageCandidate(std::size_t n, const std::wstring& designation,
                                const std::function<std::wstring()>& dokuDir)
{
    // Even n takes the fixed root and odd n the dokuDir one, which is asked for only then. 0 and 1
    // try StartEtkPage, 2 and 3 StartPage. No separator is added between the pieces.
    const std::wstring root = n % 2 == 0 ? std::wstring(FixedDocumentationRoot) : dokuDir();
    return root + designation + (n < 2 ? StartEtkPage : StartPage);
}

} // namespace quorant::catalogue
