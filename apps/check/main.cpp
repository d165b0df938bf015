/*
 * Runs one check of an installation from the command line and prints its report. The raw arguments
 * are looked at first, because the kind of application object depends on whether pages are to be
 * pictured; the full parse follows once that object exists. The check's result then feeds the
 * optional pictures of screens and pages, which add to the same report, so printing comes last and
 * the report gives the exit code.
 */
#include "apps/check/check_options.h"
#include "apps/check/checker.h"
#include "apps/check/installation.h"
#include "apps/check/page_render.h"
#include "apps/check/render.h"
#include "apps/common/installation_layout.h"
#include "platform/qt/browser/web_engine_environment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace quorant::check;

    // The pictures of the pages are taken with the panel's browser,
    // offscreen; the check itself needs no display.
    const bool allPages = wantsAllPages(argumentsOf(argc, argv));
    std::unique_ptr<QCoreApplication> application;
    if (allPages) {
        // A platform the caller has set is kept. QApplication reads the variable while it is
        // constructed, so it must be set before.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        quorant::qt::prepareWebEngine();
        // Qt takes this attribute only before the application object exists.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("quorant-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORANT_VERSION));

    const ParsedCheckOptions parsed = parseCheckOptions(argumentsOf(argc, argv));
    // No options means the program ends here: with code 0 the message goes to stdout, otherwise to
    // stderr.
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", qPrintable(parsed.message));
        return parsed.exitCode;
    }
    const CheckOptions& options = *parsed.options;
    const QString named = options.installFolder.isEmpty() ? quorant::bundledDemoFolder() : options.installFolder;
    const std::filesystem::path folder(named.toLocal8Bit().toStdString());
    if (folder.empty()) {
        std::fprintf(stderr, "quorant-check: no bundled demo found; name an installation with --install\n");
        return 2;
    }
    const Installation installation = installationOf(folder, options);
    CheckResult result = checkInstallation(installation, options);
    if (!result.commandLineMistake.empty()) {
        std::fprintf(stderr, "quorant-check: %s\n", result.commandLineMistake.c_str());
        return 2;
    }
    if (!options.renderFolder.isEmpty()) {
        Section& screens = result.report.section("Screens");
        renderScreens(installation, options, result.machines, screens);
        if (options.allPages)
            renderPages(result.machines, driveMapOf(installation), QDir(options.renderFolder).absolutePath(), screens);
    }

    // With replace, bytes that are not valid UTF-8 come out as U+FFFD; by default dump would throw
    // on them.
    if (options.json)
        std::cout << result.report.json().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    else
        std::cout << result.report.text();
    std::cout.flush();
    return result.report.exitCode();
}
