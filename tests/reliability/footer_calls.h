#pragma once

#include "control_life.h"
#include "testing/harness/good_world.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace quorant::reliability {

using harness::goodIniText;
using harness::goodWorld;
using harness::IniFile;
using harness::IniName;
using harness::StartPage;

// The pictures of the good world's buttons 5 to 8.
inline const std::map<int, std::string> GoodPictures{{5, "Standard\\F_Back.gif"},
                                                     {6, "Standard\\F_Forward.gif"},
                                                     {7, "Standard\\F_Stop.gif"},
                                                     {8, "Standard\\F_Refresh.gif"}};

inline std::int64_t buttonOf(const fake::TraceRecord& record)
{
    const fake::TraceValue button = record.field("button");
    const auto* number = std::get_if<std::int64_t>(&button);
    return number ? *number : 0;
}

// The footer puts of one member from trace record `from` on.
template <typename Each>
void footerPuts(const ControlLife& life, const std::string& member, std::size_t from, Each each)
{
    const auto& records = life.trace();
    for (std::size_t i = from; i < records.size(); ++i)
        if (records[i].call == "footer.put" && records[i].text("member") == member)
            each(records[i]);
}

// Picture put into each of the buttons 1 to 10.
inline std::map<int, std::string> pictures(const ControlLife& life, std::size_t from = 0)
{
    std::map<int, std::string> found;
    footerPuts(life, "ButtonPicture", from, [&](const fake::TraceRecord& r) {
        if (buttonOf(r) <= 10)
            found[static_cast<int>(buttonOf(r))] = r.text("value");
    });
    return found;
}

inline std::set<int> activeButtons(const ControlLife& life, std::size_t from = 0)
{
    std::set<int> found;
    footerPuts(life, "ButtonActive", from,
               [&](const fake::TraceRecord& r) { found.insert(static_cast<int>(buttonOf(r))); });
    return found;
}

inline std::set<int> withExitButton(const std::map<int, std::string>& pictures)
{
    std::set<int> buttons{11};
    for (const auto& [button, picture] : pictures)
        buttons.insert(button);
    return buttons;
}

inline int textIndexCount(const ControlLife& life)
{
    int count = 0;
    footerPuts(life, "ButtonTextIndex", 0, [&](const fake::TraceRecord&) { ++count; });
    return count;
}

// With the good file back in its place, a new instance's show sets up
// buttons 5 to 8 from it: the reader is not stuck.
inline bool readsTheRepairedFile(ControlLife& life)
{
    life.world().files[IniFile] = {goodIniText(), false, false};
    constexpr int Fresh = 100;
    life.initialize(Fresh);
    const std::size_t from = life.trace().size();
    life.show(Fresh);
    life.terminate(Fresh);
    return pictures(life, from) == GoodPictures;
}

} // namespace quorant::reliability
