// An integrator's panel screen, as built from the installed packages: a
// tab widget with an alarms tab and the catalogue view in a Designer form,
// driven the way a panel drives it. Prints one line for each step; the
// install test reads them. Ends with 0 after the last step (2 after 60
// seconds). A component name given names the view (and so its INI file).
//   panel-screen INSTALLATION [COMPONENT_NAME]
#include "ui_panel_screen.h"

#include <quorant/process_variable_names.h>
#include <quorant/quorant_widget.h>

#include <QApplication>
#include <QLabel>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

void say(const char* what, const QString& text)
{
    std::printf("%s: %s\n", what, qPrintable(text));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: panel-screen INSTALLATION [COMPONENT_NAME]\n");
        return 2;
    }
    const QString installation = QString::fromLocal8Bit(argv[1]);

    QTabWidget tabs;
    tabs.addTab(new QLabel(QStringLiteral("No alarm")), QStringLiteral("Alarms"));
    auto* screen = new QWidget;
    Ui::PanelScreen ui;
    ui.setupUi(screen);
    tabs.addTab(screen, QStringLiteral("Spare parts"));
    quorant::QuorantWidget* view = ui.catalogueView;

    // The form's properties are settings too: these build on them.
    namespace processvar = quorant::processvar;
    auto store = std::make_shared<quorant::ProcessVariableStore>();
    store->set(processvar::Resolution, quorant::Variant::i4(800));
    store->set(processvar::ArabicClient, quorant::Variant::boolean(false));
    store->set(processvar::MachineNumber, quorant::Variant::i4(1));
    store->set(processvar::MachineCount, quorant::Variant::i4(1));
    store->set(processvar::machineDesignation(1), quorant::Variant::string(L"PX-400"));
    quorant::QuorantSettings settings = view->settings();
    settings.setProcessVariables(store);
    settings.setProjectDirectory(installation + "/panel");
    settings.setDrive('D', installation + "/drives/D");
    if (argc == 3)
        settings.setComponentName(QString::fromLocal8Bit(argv[2]));
    view->setSettings(settings);
    say("form", QStringLiteral("maker %1, keep page %2").arg(view->makerName(), view->keepPageOnShow() ? "on" : "off"));
    say("exit button", QString::fromLatin1(QMetaEnum::fromType<quorant::QuorantWidget::FooterButton>().valueToKey(
                           quorant::QuorantWidget::ExitButton)));

    // Each step runs once the one before has ended: on a load, or after a
    // moment where nothing is to load.
    std::vector<std::function<void()>> steps;
    std::size_t next = 0;
    const auto advance = [&] {
        if (next == steps.size()) {
            QApplication::exit(0);
            return;
        }
        steps[next++]();
    };
    const auto afterAMoment = [&] { QTimer::singleShot(800, advance); };
    QObject::connect(view, &quorant::QuorantWidget::pageLoaded, [&](bool ok) {
        say("loaded",
            QStringLiteral("%1 %2 heading=%3").arg(ok ? "ok" : "failed", view->url().toString(), view->headingText()));
        advance();
    });

    const QString part = QStringLiteral("D:\\Documentation\\PX-400\\Vorda_Data\\html\\group-20.html");
    steps = {
        // The catalogue's tab: its first show opens the alarm's deep link.
        [&] { tabs.setCurrentIndex(1); },
        [&] {
            QStringList buttons;
            for (QWidget* button : view->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^F[0-9]+$"))))
                if (button->isVisible())
                    buttons << button->objectName();
            buttons.sort();
            say("component", QStringLiteral("%1 footer %2")
                                 .arg(QString::fromStdWString(store->value(processvar::OcxName).value().toString()),
                                      buttons.join(QLatin1Char(' '))));
            view->navigate(QUrl(QStringLiteral("file:///etc/passwd")));
            afterAMoment();
        },
        [&] {
            say("refused", QStringLiteral("%1 heading=%2").arg(view->url().toString(), view->headingText()));
            view->navigate(QUrl(QStringLiteral("D:\\Documentation\\PX-400\\missing.html")));
        },
        [&] { view->back(); },
        [&] {
            tabs.setCurrentIndex(0);
            tabs.setCurrentIndex(1);
            afterAMoment();
        },
        [&] {
            say("back on the tab", view->headingText());
            view->home();
        },
    };
    // The alarm's deep link, while the catalogue's tab is not shown.
    view->navigate(QUrl(part));
    QTimer::singleShot(500, [&] {
        say("waiting", view->isStarted() ? "started" : "not started");
        advance();
    });
    QTimer::singleShot(60000, [] { QApplication::exit(2); });
    tabs.show();
    return application.exec();
}
