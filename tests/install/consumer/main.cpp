// Shows the catalogue view of an installation (argument 1: the folder
// with panel/ and drives/D) in a form made with Qt Designer, prints each
// heading, and ends with 0 once the heading shows the start page's name
// (1 when the page cannot be shown, 2 after 60 seconds).
#include "ui_panel_screen.h"

#include <quorant/process_variable_names.h>
#include <quorant/quorant_widget.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel-screen INSTALLATION\n");
        return 2;
    }
    const QString installation = QString::fromLocal8Bit(argv[1]);

    QWidget screen;
    Ui::PanelScreen ui;
    ui.setupUi(&screen);

    namespace processvar = quorant::processvar;
    auto store = std::make_shared<quorant::ProcessVariableStore>();
    store->set(processvar::Resolution, quorant::Variant::i4(800));
    store->set(processvar::ArabicClient, quorant::Variant::boolean(false));
    store->set(processvar::MachineNumber, quorant::Variant::i4(1));
    store->set(processvar::MachineCount, quorant::Variant::i4(1));
    store->set(processvar::machineDesignation(1), quorant::Variant::string(L"PX-400"));
    quorant::QuorantSettings settings;
    settings.setProcessVariables(store);
    settings.setProjectDirectory(installation + "/panel");
    settings.setDrive('D', installation + "/drives/D");
    ui.catalogueView->setSettings(settings);

    QObject::connect(ui.catalogueView, &quorant::QuorantWidget::headingChanged, [](const QString& text) {
        std::printf("heading: %s\n", qPrintable(text));
        std::fflush(stdout);
    });
    QObject::connect(ui.catalogueView, &quorant::QuorantWidget::pageLoaded, [&](bool ok) {
        std::printf("loaded: %s %s\n", ok ? "ok" : "failed", qPrintable(ui.catalogueView->url().toString()));
        std::printf("size: %dx%d\n", ui.catalogueView->width(), ui.catalogueView->height());
        QApplication::exit(ok ? 0 : 1);
    });
    QTimer::singleShot(60000, [] { QApplication::exit(2); });
    screen.show();
    return application.exec();
}
