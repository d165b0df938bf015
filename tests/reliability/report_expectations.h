#pragma once

#include "control_life.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quorant::reliability {

// So many reports of this number under this procedure name.
struct Expected {
    std::string proc;
    double number;
    int times = 1;
};

inline std::map<std::pair<std::string, double>, int> tally(const std::vector<Report>& reports)
{
    std::map<std::pair<std::string, double>, int> counts;
    for (const Report& r : reports)
        ++counts[{r.proc, r.number}];
    return counts;
}

inline std::string describe(const std::map<std::pair<std::string, double>, int>& counts)
{
    std::ostringstream text;
    for (const auto& [key, times] : counts)
        text << "  " << times << " x " << key.first << " " << key.second << "\n";
    return counts.empty() ? "  none\n" : text.str();
}

// The reports made are exactly the expected ones, each as often as
// expected: none missing, none twice, none under another name.
inline ::testing::AssertionResult reportsAre(const std::vector<Report>& reports, const std::vector<Expected>& expected)
{
    std::map<std::pair<std::string, double>, int> wanted;
    for (const Expected& e : expected)
        wanted[{e.proc, e.number}] += e.times;
    const auto made = tally(reports);
    if (made == wanted)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "reports made:\n" << describe(made) << "expected:\n" << describe(wanted);
}

// Every failed call of a reporting procedure was followed by its report.
inline ::testing::AssertionResult everyFailureReported(const ControlLife& life)
{
    const auto faults = life.unreportedFailures();
    if (faults.empty())
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const auto& fault : faults)
        failure << fault << "\n";
    return failure;
}

} // namespace quorant::reliability
