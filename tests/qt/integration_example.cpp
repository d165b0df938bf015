#include "tests/qt/integration_example.h"

// example begin
#include "platform/qt/quorant_widget.h"
#include "standin/process_variable_store.h"

#include <QVBoxLayout>

// Puts the catalogue view of machine 1 into a screen of the panel. The
// installation holds panel/ (Quorant/Quorant.ini, texts.json, pictures/)
// and the documentation drive D:.
quorant::QuorantWidget* addCatalogueView(QWidget& screen, const QString& installation)
{
    using quorant::Variant;

    // The panel's process variables; the control writes its name into
    // "Ch-1.intern<.ocxname>" here.
    auto variables = std::make_shared<quorant::ProcessVariableStore>();
    variables->set(L"parameter<.aufloesung>", Variant::i4(1024));
    variables->set(L"Ch-1.param_client<.arabisch>", Variant::boolean(false));
    variables->set(L"Ch-1.intern_v<.i1_01>", Variant::i4(1));
    variables->set(L"parameter<.maschinenanzahl>", Variant::i4(1));
    variables->set(L"parameter<.maschinenbez_1>", Variant::string(L"PX-400"));

    quorant::QuorantServices services;
    services.processVariables = variables;
    services.projectDirectory = installation + "/panel";
    services.drives['D'] = installation + "/drives/D";

    auto* view = new quorant::QuorantWidget(services, &screen);
    auto* layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(view);
    // The exit button is the panel's: here it closes the screen.
    QObject::connect(view, &quorant::QuorantWidget::footerButtonPressed, &screen, [&screen](int button) {
        if (button == 11)
            screen.close();
    });
    return view;
}
// example end
