/*
 * Builds the scenario in which everything succeeds, returned by value so that each caller can
 * change its own copy before use. Its entries depend on one another: the machine number selects
 * the designation, and the INI name translates to the path under which the INI text is stored.
 */
#include "testing/harness/good_world.h"

#include <quorant/process_variable_names.h>

namespace quorant::harness {

std::string goodIniText()
{
    // TRUE is spelt in three letter cases, and each line ends in a carriage return and line feed.
    return "[Machine1]\r\nF5=TRUE\r\nF6=true\r\nF7=True\r\nF8=TRUE\r\n"
           "[Footer]\r\nF5=Standard\\F_Back.gif\r\nF6=Standard\\F_Forward.gif\r\n"
           "F7=Standard\\F_Stop.gif\r\nF8=Standard\\F_Refresh.gif\r\n";
}

fake::FakeWorld goodWorld()
{
    fake::FakeWorld world;
    // The empty second member means no scripted error, so reads and writes of the variable
    // succeed.
    world.processVariables[processvar::MachineNumber] = {Variant::i2(1), {}};
    world.processVariables[processvar::MachineCount] = {Variant::i2(2), {}};
    world.processVariables[processvar::machineDesignation(1)] = {Variant::string(L"Press 4711"), {}};
    world.processVariables[processvar::Resolution] = {Variant::i2(1280), {}};
    world.processVariables[processvar::ArabicClient] = {Variant::boolean(false), {}};
    world.pathTranslation[IniName] = IniFile;
    world.files[IniFile] = {goodIniText(), false, false};
    world.files[StartPage] = {"<html><title>Press 4711</title></html>", false, false};
    // The first two reads answer busy, and the third and all later ones idle, because the last
    // value repeats.
    world.browser.busy = {true, true, false};
    world.browser.locationName = {L"Press 4711: spare parts"};
    return world;
}

} // namespace quorant::harness
