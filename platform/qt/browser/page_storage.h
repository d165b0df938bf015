#pragma once

#include <QWebEngineScript>

namespace quorant::qt {

// A script that takes from every page and frame the storage the engine
// keeps in the viewer's memory without a bound for the panel's file:
// pages, which a catalogue does not need: IndexedDB, the Cache storage,
// Web SQL and service workers (the file system APIs are switched off in
// the engine, see web_engine_environment.h). localStorage and
// sessionStorage stay: the engine bounds them to 10 MiB an origin, and a
// page may keep its state there. A frame without a document of its own
// (about:blank) gets no script; its parent's first look into it takes the
// storage from it.
QWebEngineScript unboundedStorageOffScript();

} // namespace quorant::qt
