/*
 * Runs the viewer: main turns the command line into options and those into settings, then run
 * builds the window, attaches the screenshot or report helpers asked for and stays in the event
 * loop. The loop's exit code goes back through run to main; a missing installation or unreadable
 * variables file gives 2 before any window exists. Shutdown keeps an order: the window goes as run
 * returns, then the signal guard, the application, and last the engine's leftover processes.
 */
#include "apps/common/idle_report.h"
#include "apps/common/installation_layout.h"
#include "apps/common/navigation_report.h"
#include "apps/common/startup_report.h"
#include "apps/viewer/exit_guard.h"
#include "apps/viewer/installation.h"
#include "apps/viewer/kiosk.h"
#include "apps/viewer/screenshot_taker.h"
#include "apps/viewer/viewer_options.h"
#include "apps/viewer/window_fit.h"

#include <quorant/quorant_widget.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLoggingCategory>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

using namespace quorant;
using namespace quorant::viewer;

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The viewer's life from the options on; returns the exit code.
int run(const QuorantSettings& settings, const ViewerOptions& options)
{
    // Declared before the helpers below, so it is destroyed after them: the reports hold
    // references to the browser view inside it.
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Quorant"));
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* control = new QuorantWidget(settings);
    // As a panel's deep link comes: before the first show.
    if (!options.openAddress.isEmpty())
        control->navigate(QUrl(options.openAddress));
    // In kiosk mode the window fills the screen and the control sits centred on black; otherwise
    // the window is held to the control's size.
    if (options.kiosk) {
        window->setWindowFlag(Qt::FramelessWindowHint);
        QPalette black = window->palette();
        black.setColor(QPalette::Window, Qt::black);
        window->setPalette(black);
        window->setAutoFillBackground(true);
        layout->addWidget(control, 0, Qt::AlignCenter);
    } else {
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(control);
    }
    QWidget* shown = window.get();
    // The lambda keeps a reference to the options, which live in main and so outlast the window.
    // Outside kiosk mode, closing the last window ends the loop by Qt's default.
    QObject::connect(control, &QuorantWidget::footerButtonPressed, shown, [shown, &options](int button) {
        if (button != QuorantWidget::ExitButton)
            return;
        if (options.kiosk)
            QCoreApplication::exit(KioskExitCode);
        else
            shown->close();
    });
    new WindowFit(*window, *control, options.kiosk);
    std::unique_ptr<PointerHider> pointer;
    if (options.kiosk)
        pointer = std::make_unique<PointerHider>();

    std::unique_ptr<ScreenshotTaker> screenshot;
    if (!options.screenshotFile.isEmpty())
        screenshot = std::make_unique<ScreenshotTaker>(*control, options.screenshotFile, options.timeoutSeconds);
    std::unique_ptr<StartupReport> startup;
    std::unique_ptr<IdleReport> idle;
    std::unique_ptr<NavigationReport> navigation;
    auto* browser = control->findChild<QWebEngineView*>();
    // One report runs at most: navigation comes before idle, idle before startup. The first two
    // need the startup report only for its drawn() signal, so it must keep the application
    // running.
    if (!options.reportNavigationLink.isEmpty()) {
        startup = std::make_unique<StartupReport>(*browser, StartupReport::KeepRunning);
        navigation = std::make_unique<NavigationReport>(*browser, options.reportNavigationLink, [control] {
            // As the operator does it: a click on the footer's back button,
            // button 5.
            auto* back = control->findChild<QAbstractButton*>(QStringLiteral("F5"));
            // False tells the report there is no way back, which ends it with 1.
            if (!back || !back->isVisible())
                return false;
            NavigationReport::click(*back, back->rect().center());
            return true;
        });
        QObject::connect(startup.get(), &StartupReport::drawn, navigation.get(), &NavigationReport::start);
        // The viewer's sign of a new page: the heading shows its name, the
        // title of each catalogue page.
        QObject::connect(control, &QuorantWidget::headingChanged, navigation.get(),
                         [browser, &navigation](const QString& heading) {
                             if (heading == browser->title())
                                 navigation->arrived();
                         });
    } else if (options.reportIdleSeconds > 0) {
        startup = std::make_unique<StartupReport>(*browser, StartupReport::KeepRunning);
        idle = std::make_unique<IdleReport>(options.reportIdleSeconds);
        QObject::connect(startup.get(), &StartupReport::drawn, idle.get(), &IdleReport::start);
    } else if (options.reportStartup) {
        // By default this report ends the application itself once the first page is drawn.
        startup = std::make_unique<StartupReport>(*browser);
    }
    if (options.kiosk)
        window->showFullScreen();
    else
        window->show();
    const int code = QApplication::exec();
    // Armed before the locals are destroyed, so that taking down the window and its page also
    // counts towards the five seconds.
    ExitGuard::armDeadline(code);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace quorant;
    // Taken straight from argv, as the platform must be known before there is an application to
    // ask.
    const QStringList arguments = argumentsOf(argc, argv);
    // The platform is chosen when the application object is made.
    if (wantsOffscreen(arguments))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorant-viewer"));
    QApplication::setApplicationVersion(QStringLiteral(QUORANT_VERSION));

    // Asked of the application this time, which has already taken out Qt's own options, such as
    // -platform.
    const ParsedOptions parsed = parseViewerOptions(QApplication::arguments());
    if (!parsed.options) {
        if (parsed.exitCode == 0)
            std::fprintf(stdout, "%s\n", qPrintable(parsed.message));
        else
            std::fprintf(stderr, "quorant-viewer: %s\n", qPrintable(parsed.message));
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

    int code = 0;
    {
        // The guard needs the application's event loop for its notifier, so it is made after the
        // application and gone before it. A SIGTERM during run ends the loop with 128 + 15 = 143.
        ExitGuard guard;
        code = run(settings, options);
    }
    // The engine shuts down with the application; what it leaves behind
    // (a stopped renderer, say) is ended here.
    application.reset();
    ExitGuard::endHelpers();
    return code;
}
