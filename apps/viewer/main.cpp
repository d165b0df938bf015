#include "apps/common/idle_report.h"
#include "apps/common/startup_report.h"
#include "apps/viewer/installation.h"
#include "apps/viewer/screenshot_taker.h"
#include "apps/viewer/viewer_options.h"

#include <quorant/quorant_widget.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cstdio>
#include <exception>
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
    using namespace quorant;
    using namespace quorant::viewer;

    const QStringList arguments = argumentsOf(argc, argv);
    // The platform is chosen when the application object is made.
    if (wantsOffscreen(arguments))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorant-viewer"));
    QApplication::setApplicationVersion(QStringLiteral(QUORANT_VERSION));

    const ParsedOptions parsed = parseViewerOptions(QApplication::arguments());
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", qPrintable(parsed.message));
        return parsed.exitCode;
    }
    const ViewerOptions& options = *parsed.options;
    const QString install = options.installFolder.isEmpty() ? bundledDemoFolder() : options.installFolder;
    if (install.isEmpty()) {
        std::fprintf(stderr, "quorant-viewer: no bundled demo found; name an installation with --install\n");
        return 2;
    }

    QuorantSettings settings;
    try {
        settings = settingsFor(install, options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorant-viewer: %s\n", error.what());
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorant"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* control = new QuorantWidget(settings);
    layout->addWidget(control);
    QObject::connect(control, &QuorantWidget::footerButtonPressed, &window, [&window](int button) {
        if (button == QuorantWidget::ExitButton)
            window.close();
    });

    std::unique_ptr<ScreenshotTaker> screenshot;
    if (!options.screenshotFile.isEmpty())
        screenshot = std::make_unique<ScreenshotTaker>(*control, options.screenshotFile, options.timeoutSeconds);
    std::unique_ptr<StartupReport> startup;
    std::unique_ptr<IdleReport> idle;
    auto* browser = control->findChild<QWebEngineView*>();
    if (options.reportIdleSeconds > 0) {
        startup = std::make_unique<StartupReport>(*browser, StartupReport::KeepRunning);
        idle = std::make_unique<IdleReport>(options.reportIdleSeconds);
        QObject::connect(startup.get(), &StartupReport::drawn, idle.get(), &IdleReport::start);
    } else if (options.reportStartup) {
        startup = std::make_unique<StartupReport>(*browser);
    }
    window.show();
    return application.exec();
}
