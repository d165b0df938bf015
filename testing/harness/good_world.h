#pragma once

#include "testing/fake/fake_world.h"

#include <string>

namespace quorant::harness {

// Where the good world keeps things.
inline constexpr const wchar_t* IniName = L"Quorant\\Quorant.ini";
inline constexpr const wchar_t* IniFile = L"D:\\Panel\\Quorant\\Quorant.ini";
inline constexpr const wchar_t* StartPage = L"D:\\Documentation\\Press 4711\\Start.html";

// The machine INI file of the good world: machine 1 uses buttons 5 to 8.
std::string goodIniText();

// A panel where everything works: machine 1 "Press 4711" at 1280 x 1024,
// its INI file with buttons 5 to 8, its start page, and a browser that is
// busy for two ticks before it shows the page.
fake::FakeWorld goodWorld();

} // namespace quorant::harness
