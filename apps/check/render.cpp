/*
 * Has quorant-viewer take a screenshot for each machine and screen width and lays them out in a
 * table. renderScreens first plans all shots, each with a copy of the variables file that names
 * its machine, then runs the viewers a few at a time as separate processes, and last reports and
 * writes index.html. An empty failure text in a Shot stands for success so far: a shot that
 * already has one is not started, and those that fail while running are marked the same way. The
 * temporary folder holds the variable copies and must last until the viewers have ended.
 */
#include "apps/check/render.h"

#include "apps/check/check_options.h"
#include "apps/check/checker.h"
#include "apps/check/installation.h"
#include "apps/check/report.h"
#include "host/design.h"
#include "host/text.h"

#include <quorant/process_variable_names.h>

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fstream>
#include <memory>

namespace quorant::check {

namespace {

// Screenshots taken at once; each runs a browser engine of its own.
constexpr int ParallelShots = 3;
// Given to the viewer as its own limit; renderScreens waits longer than this before it kills the
// process.
constexpr int TimeoutSeconds = 30;

struct Shot {
    int machine;
    int resolution;
    QString file;
    QString variables;
    QString failure; // empty once written
};

QString local(const std::filesystem::path& path) { return QString::fromLocal8Bit(path.string()); }

// A copy of the variables file that names the machine.
bool writeVariablesFor(const Installation& installation, int machine, const QString& file)
{
    std::ifstream in(installation.variables, std::ios::binary);
    // Parsing without exceptions gives a discarded value for a missing or broken file, which the
    // next test turns into false.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return false;
    // Number 0 leaves the document as it was, with whatever machine number it has or lacks.
    if (machine != 0)
        document[toUtf8(processvar::MachineNumber)] = machine;
    std::ofstream out(file.toLocal8Bit().toStdString(), std::ios::binary);
    out << document.dump(2) << "\n";
    return static_cast<bool>(out);
}

QStringList viewerArguments(const Installation& installation, const CheckOptions& options, const Shot& shot)
{
    QStringList arguments{QStringLiteral("--install"),    local(installation.folder),
                          QStringLiteral("--variables"),  shot.variables,
                          QStringLiteral("--resolution"), QString::number(shot.resolution),
                          QStringLiteral("--screenshot"), shot.file,
                          QStringLiteral("--timeout"),    QString::number(TimeoutSeconds),
                          QStringLiteral("--offscreen")};
    for (auto it = options.drives.begin(); it != options.drives.end(); ++it)
        arguments << QStringLiteral("--drive") << QStringLiteral("%1=%2").arg(it.key(), it.value());
    return arguments;
}

QString lastLine(const QByteArray& output)
{
    // Without trimming, output ending in a line break would give an empty last line.
    const QList<QByteArray> lines = output.trimmed().split('\n');
    return lines.isEmpty() ? QString() : QString::fromLocal8Bit(lines.last());
}

QString htmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// Each screenshot a third of its size, so that the widths compare.
void writeIndex(const QString& folder, const std::vector<Shot>& shots, const std::vector<MachineChecked>& machines)
{
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Quorant screens</title>\n"
                       "<style>body{font-family:sans-serif;background:#eee}td{vertical-align:top;padding:8px}"
                       "img{border:1px solid #888}.failed{color:#a00}</style></head><body>\n"
                       "<h1>Quorant screens</h1>\n<table>\n<tr><th></th>");
    for (const design::Screen& screen : design::Screens)
        html += QStringLiteral("<th>%1 pixels wide</th>").arg(screen.Width);
    html += QStringLiteral("</tr>\n");
    for (const MachineChecked& machine : machines) {
        html += QStringLiteral("<tr><th>machine %1<br>%2</th>")
                    .arg(machine.number)
                    .arg(htmlEscaped(QString::fromStdString(machine.designation)));
        // Shots were planned in the order of design::Screens, so the cells of a row fall under the
        // right headings.
        for (const Shot& shot : shots) {
            if (shot.machine != machine.number)
                continue;
            // The bare name works because index.html lies in the same folder, which can then be
            // moved as a whole.
            const QString name = QFileInfo(shot.file).fileName();
            if (shot.failure.isEmpty())
                html += QStringLiteral("<td><a href=\"%1\"><img src=\"%1\" alt=\"%1\" width=\"%2\"></a><br>%1</td>")
                            .arg(name)
                            .arg(shot.resolution / 3);
            else
                html += QStringLiteral("<td class=\"failed\">%1: %2</td>").arg(name, htmlEscaped(shot.failure));
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    QFile index(QDir(folder).filePath(QStringLiteral("index.html")));
    if (index.open(QIODevice::WriteOnly | QIODevice::Truncate))
        index.write(html.toUtf8());
}

} // namespace

QString defaultViewerProgram()
{
    // A viewer next to this program goes before one on the PATH; if neither exists the result is
    // empty, and renderScreens reports it.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quorant-viewer"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("quorant-viewer"));
}

void renderScreens(const Installation& installation, const CheckOptions& options,
                   const std::vector<MachineChecked>& machines, Section& out)
{
    const QString folder = QDir(options.renderFolder).absolutePath();
    const QString viewer = options.viewerProgram.isEmpty() ? defaultViewerProgram() : options.viewerProgram;
    out.fact("folder", folder.toStdString());
    out.fact("viewer", viewer.toStdString());
    if (!QDir().mkpath(folder)) {
        out.error("render-folder", "the folder " + folder.toStdString() + " cannot be made");
        return;
    }
    if (!QFileInfo(viewer).isExecutable()) {
        out.error("render-no-viewer",
                  "there is no quorant-viewer at " + viewer.toStdString() + "; name one with --viewer");
        return;
    }
    // The variables of each machine, and the panel's error log of the
    // viewers, stay out of the way.
    QTemporaryDir scratch;
    std::vector<Shot> shots;
    for (const MachineChecked& checked : machines) {
        const int machine = checked.number;
        const QString variables = scratch.filePath(QStringLiteral("machine%1.json").arg(machine));
        // One copy serves all widths; if it fails, each shot of the machine starts out failed and
        // no viewer is run for it.
        const bool written = writeVariablesFor(installation, machine, variables);
        for (const design::Screen& screen : design::Screens) {
            const int resolution = screen.Width;
            Shot shot{machine, resolution,
                      QDir(folder).filePath(QStringLiteral("machine%1-%2.png").arg(machine).arg(resolution)), variables,
                      written ? QString() : QStringLiteral("the variables file cannot be copied")};
            shots.push_back(shot);
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), scratch.path());

    std::size_t next = 0;
    // Pairs an index into shots with its viewer. QProcess can be neither copied nor moved, so the
    // vector holds pointers.
    std::vector<std::pair<std::size_t, std::unique_ptr<QProcess>>> running;
    while (next < shots.size() || !running.empty()) {
        // Fills the free places. With five shots, 0, 1 and 2 start together; once 0 has been dealt
        // with, 3 takes its place.
        while (next < shots.size() && running.size() < static_cast<std::size_t>(ParallelShots)) {
            Shot& shot = shots[next];
            if (shot.failure.isEmpty()) {
                auto process = std::make_unique<QProcess>();
                process->setProcessEnvironment(environment);
                process->start(viewer, viewerArguments(installation, options, shot));
                running.emplace_back(next, std::move(process));
            }
            ++next;
        }
        // Happens when all shots left had failed beforehand; front() must not be called on an
        // empty vector.
        if (running.empty())
            continue;
        auto& [index, process] = running.front();
        // Waits for the oldest viewer, up to (30 + 30) * 1000 = 60000 ms, which leaves it time to
        // give up by itself first.
        process->waitForFinished((TimeoutSeconds + 30) * 1000);
        Shot& shot = shots[index];
        // The state is asked, not the result of the wait, since waitForFinished also returns false
        // for a process that had already ended.
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
            shot.failure = QStringLiteral("the viewer did not end");
        } else if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
            const QString why = lastLine(process->readAllStandardError());
            shot.failure = why.isEmpty() ? QStringLiteral("the viewer failed") : why;
        }
        // index and process refer into the erased element and must not be used after this.
        running.erase(running.begin());
    }
    for (const Shot& shot : shots) {
        const std::string name = "machine " + std::to_string(shot.machine) + " at " + std::to_string(shot.resolution);
        if (shot.failure.isEmpty()) {
            out.fact(name, shot.file.toStdString());
        } else {
            // A failed shot leaves both a fact and a warning, so the list of shots stays complete.
            out.fact(name, "no screenshot");
            out.warning("render-failed", name + ": " + shot.failure.toStdString());
        }
    }
    writeIndex(folder, shots, machines);
    out.fact("contact sheet", QDir(folder).filePath(QStringLiteral("index.html")).toStdString());
}

} // namespace quorant::check
