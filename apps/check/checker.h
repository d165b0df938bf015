#pragma once

#include "apps/check/catalogue_crawl.h"
#include "apps/check/report.h"

#include <QSize>

#include <string>
#include <vector>

namespace quorant::check {

struct CheckOptions;
struct Installation;

struct MachineChecked {
    int number;
    std::string designation;
    // The browser's area at the machine's resolution, in pixels, and the
    // pages the crawl reached, the start page first.
    QSize browserSize;
    std::vector<PageReached> pages;
};

struct CheckResult {
    Report report;
    std::vector<MachineChecked> machines; // those the control ran for; none when it could not run
    // A command line that asks for what the installation does not have
    // (a machine beyond the machine count); the report is then incomplete.
    std::string commandLineMistake;
};

// Runs the control once per machine of the installation and reports what
// the panel will show and what is wrong.
CheckResult checkInstallation(const Installation& installation, const CheckOptions& options);

} // namespace quorant::check
