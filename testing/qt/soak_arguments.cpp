/*
 * Sets a default display platform and cuts one option with its value out of an argument list.
 */
#include "testing/qt/soak_arguments.h"

#include <QByteArray>

namespace quorant::harness {

void runOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::optional<double> takeMaxGrowthPercent(QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--max-growth-percent"));
    // Index 0 is the program's name, and an option standing last has no value to take.
    if (at <= 0 || at + 1 >= arguments.size())
        return std::nullopt;
    const double percent = arguments.at(at + 1).toDouble();
    arguments.remove(at, 2);
    return percent;
}

} // namespace quorant::harness
