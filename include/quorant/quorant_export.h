#pragma once

// Marks what libquorant.so.1 exports: the interface's names. Everything else in
// the library is built hidden (see component/quorant.map).
#if defined(__GNUC__) || defined(__clang__)
#define QUORANT_EXPORT __attribute__((visibility("default")))
#else
#define QUORANT_EXPORT
#endif
