#include "platform/posix/posix_module_info.h"

#include <string>

// A small module of its own that asks for its own file name, as Quorant.so
// does; the tests load copies of it under other names.
extern "C" void probeModuleFileName(std::wstring& name) { name = quorant::posix::PosixModuleInfo().moduleFileName(); }
