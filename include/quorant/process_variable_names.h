#pragma once

#include <cstdint>
#include <string>

// The panel's process variables that the component reads and writes, by
// the names the panel project gives them: their one home, for the
// control, the stand-ins, the tests, the tools and the panel application.
// Since 1.0.
namespace quorant::processvar {

// Written at start-up: the component's name (QuorantSettings::componentName,
// "Quorant" unless it is set).
inline constexpr const wchar_t* OcxName = L"Ch-1.intern<.ocxname>";
// The machine the panel serves, 1-based, and how many it has.
inline constexpr const wchar_t* MachineNumber = L"Ch-1.intern_v<.i1_01>";
inline constexpr const wchar_t* MachineCount = L"parameter<.maschinenanzahl>";
// The screen's width in pixels: 1280, 1024 or 800.
inline constexpr const wchar_t* Resolution = L"parameter<.aufloesung>";
// Whether the panel runs in Arabic.
inline constexpr const wchar_t* ArabicClient = L"Ch-1.param_client<.arabisch>";

// The designation of machine n.
inline std::wstring machineDesignation(std::int16_t machineNumber)
{
    return L"parameter<.maschinenbez_" + std::to_wstring(machineNumber) + L">";
}

} // namespace quorant::processvar
