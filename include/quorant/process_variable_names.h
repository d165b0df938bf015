#pragma once

#include <string>
#include <string_view>

// The panel's process variables that the control uses, by the names the
// panel project gives them.
namespace quorant::variables {

// Written at start-up: the component's name (the file name of Quorant.so
// without folder and extension).
inline constexpr std::wstring_view ComponentName = L"Ch-1.intern<.ocxname>";
// Read at start-up: the number of the machine this view serves (1, 2, ...).
inline constexpr std::wstring_view MachineNumber = L"Ch-1.intern_v<.i1_01>";
// Read at start-up: how many machines the panel has.
inline constexpr std::wstring_view MachineCount = L"parameter<.maschinenanzahl>";
// Read at start-up: the screen's width in pixels, 1280, 1024 or 800.
inline constexpr std::wstring_view Resolution = L"parameter<.aufloesung>";
// Read at start-up: true when the panel runs in Arabic.
inline constexpr std::wstring_view Arabic = L"Ch-1.param_client<.arabisch>";

// Read at start-up: the designation of machine n, which names its
// catalogue's folder.
inline std::wstring machineDesignation(int machineNumber)
{
    return L"parameter<.maschinenbez_" + std::to_wstring(machineNumber) + L">";
}

} // namespace quorant::variables
