#pragma once

namespace quorant::viewer {

// Makes this process the one that orphans below it are handed to, so that
// a helper whose parent ended early is still found below it.
void adoptOrphans();

// Ends every process below this one at once (SIGKILL reaches a stopped
// one too) and reaps those that are its own children. Returns how many
// there were.
int endDescendantProcesses();

} // namespace quorant::viewer
