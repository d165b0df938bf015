#pragma once

#include <QString>

#include <vector>

namespace quorant::check {

struct CheckOptions;
struct Installation;
struct MachineChecked;
struct Section;

// Writes, through the viewer's offscreen screenshot, one picture per
// machine and resolution into the folder, and index.html showing them
// side by side. Each screenshot that fails is a warning with the viewer's
// own message.
void renderScreens(const Installation& installation, const CheckOptions& options,
                   const std::vector<MachineChecked>& machines, Section& out);

// The viewer beside this program, else the one of the build tree.
QString defaultViewerProgram();

} // namespace quorant::check
