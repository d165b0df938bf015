#pragma once

namespace quorant::qt {

// With Qt Quick's software drawing neither the web view nor the engine
// draws with OpenGL, yet on its way to that the engine would still
// make an OpenGL context for its pages to share and have the platform make
// a throwaway one to ask whether OpenGL may run on a thread of its own.
// Without a GPU driver each of them loads Mesa's software rasteriser.
// This leaves both out; only from the application object's start-up
// routines, before the engine's, and only where the software drawing has
// been chosen.
void leaveOpenGlUnused();

} // namespace quorant::qt
