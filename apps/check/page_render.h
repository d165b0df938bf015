#pragma once

#include "platform/posix/drive_map.h"

#include <QString>

#include <vector>

namespace quorant::check {

struct MachineChecked;
struct Section;

// Shows every page the crawl reached in the panel's own browser (its
// navigation policy and drives, offscreen), at the size of the browser's
// area at the machine's resolution, writes each into the folder as
// machine<N>-page<K>.png and pages.html, a contact sheet of them, one
// part a machine. Needs a QApplication. A page that does not load in time
// is a warning, and its place on the sheet says why.
void renderPages(const std::vector<MachineChecked>& machines, const posix::DriveMap& drives, const QString& folder,
                 Section& out);

} // namespace quorant::check
