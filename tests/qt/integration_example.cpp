#include "tests/qt/integration_example.h"

#include <quorant/process_variable_names.h>
#include <quorant/quorant_widget.h>

// example begin

#include <QVBoxLayout>

// Puts the catalogue view of machine 1 into a screen of the panel. The
// installation holds panel/ (Quorant/Quorant.ini, texts.json, pictures/)
// and the documentation drive D:.
quorant::QuorantWidget* addCatalogueView(QWidget& screen, const QString& installation)
{
    using quorant::Variant;
    namespace processvar = quorant::processvar;

    // The panel's process variables; the control writes its name into
    // processvar::OcxName here.
    auto store = std::make_shared<quorant::ProcessVariableStore>();
    store->set(processvar::Resolution, Variant::i4(1024));
    store->set(processvar::ArabicClient, Variant::boolean(false));
    store->set(processvar::MachineNumber, Variant::i4(1));
    store->set(processvar::MachineCount, Variant::i4(1));
    store->set(processvar::machineDesignation(1), Variant::string(L"PX-400"));

    quorant::QuorantSettings settings;
    settings.setProcessVariables(store);
    settings.setProjectDirectory(installation + "/panel");
    settings.setDrive('D', installation + "/drives/D");

    auto* view = new quorant::QuorantWidget(settings, &screen);
    auto* layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(view);
    // The exit button is the panel's: here it closes the screen.
    QObject::connect(view, &quorant::QuorantWidget::footerButtonPressed, &screen, [&screen](int button) {
        if (button == quorant::QuorantWidget::ExitButton)
            screen.close();
    });
    return view;
}
// example end
