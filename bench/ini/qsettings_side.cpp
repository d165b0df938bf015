// Qt's QSettings in IniFormat. It keeps parsed files in a process-wide cache
// and parses again only when the file's size or time stamp changed: cold
// touches the file before every round, warm leaves it alone.
#include "footer_benchmark.h"

#include <QSettings>
#include <QString>

#include <chrono>

namespace quorant::bench {
namespace {

FooterValues readFooter(const QString& fileName)
{
    const QString machine = QString::fromUtf8(MachineSection.data(), MachineSection.size()) + u'/';
    const QString footer = QString::fromUtf8(FooterSection.data(), FooterSection.size()) + u'/';
    QSettings settings(fileName, QSettings::IniFormat);
    FooterValues values;
    for (int button = 1; button <= ButtonCount; ++button) {
        const QString entry = QString::fromStdString(buttonEntry(button));
        values.used[button - 1] = isTrueWord(settings.value(machine + entry).toString().toStdString());
        if (values.used[button - 1])
            values.texts[button - 1] = settings.value(footer + entry).toString().toStdString();
    }
    return values;
}

void QSettingsCold(benchmark::State& state, IniShape shape)
{
    QString fileName;
    auto stamp = std::filesystem::file_time_type::clock::now();
    runFooterBenchmark(
        state, shape,
        [&](const std::filesystem::path& file) {
            if (fileName.isEmpty())
                fileName = QString::fromStdString(file.string());
            return readFooter(fileName);
        },
        [&](const std::filesystem::path& file) {
            stamp += std::chrono::seconds(1);
            std::filesystem::last_write_time(file, stamp);
        });
}

void QSettingsWarm(benchmark::State& state, IniShape shape)
{
    QString fileName;
    runFooterBenchmark(state, shape, [&](const std::filesystem::path& file) {
        if (fileName.isEmpty())
            fileName = QString::fromStdString(file.string());
        return readFooter(fileName);
    });
}

} // namespace

QUORANT_INI_BENCHMARK(QSettingsCold);
QUORANT_INI_BENCHMARK(QSettingsWarm);

} // namespace quorant::bench
