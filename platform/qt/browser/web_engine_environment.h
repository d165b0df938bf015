#pragma once

namespace quorant::qt {

// Prepares Qt WebEngine's Chromium for an operator panel before its first
// page is made: it keeps to itself on a closed network (no background
// networking, component updates, crash reports or pings), draws without a
// GPU on the offscreen platform, draws the web view in software where the
// machine has no GPU driver (and then loads no OpenGL at all), keeps to one renderer process, and runs
// without its sandbox only when the process runs as root, where Chromium
// cannot start with it (and then also without the zygote processes, which
// only serve the sandbox's way of starting renderers; with it, without the
// zygote for unsandboxed helpers), and sizes the script heap by a memory
// cgroup's limit where one is below the machine's memory. The
// flags are appended to any QTWEBENGINE_CHROMIUM_FLAGS of the user's.
// The library runs this by itself when the application object is created;
// calling it again changes nothing.
void prepareWebEngine();

} // namespace quorant::qt
