/*
 * Assembles the control from its child widgets, adapters and timer, passes events on to it, and
 * can replace the whole set in place. build() creates Parts, connects the signals and then
 * initializes the control; from there the timer, the browser, the footer and this widget's show
 * and resize events call into it. end() terminates the control and takes everything down, and
 * restart() runs end() and build() with the same services. The accessors and event handlers use
 * parts_ unchecked, so it must be filled whenever they can run.
 */
#include "platform/qt/quorant_widget.h"

#include "control/module_state.h"
#include "control/quorant.h"
#include "platform/qt/browser_adapter.h"
#include "platform/qt/browser_care.h"
#include "platform/qt/component_module.h"
#include "platform/qt/control_surface.h"
#include "platform/qt/footer_adapter.h"
#include "platform/qt/footer_widget.h"
#include "platform/qt/header_adapter.h"
#include "platform/qt/header_widget.h"
#include "platform/qt/heading_adapter.h"
#include "platform/qt/heading_widget.h"
#include "platform/qt/qt_timer.h"
#include "platform/qt/web_engine_browser.h"

#include <QDir>
#include <QShowEvent>

#include <exception>

namespace quorant {

namespace {

const QColor BackColour(0xC0, 0xC0, 0xC0);

// The result is never null: no file name, or a file that cannot be read, gives an empty table, so
// the widget still comes up without texts.
std::shared_ptr<const TextTable> readTexts(const QString& file)
{
    if (file.isEmpty())
        return std::make_shared<TextTable>();
    try {
        return std::make_shared<TextTable>(TextTable::read(file.toLocal8Bit().toStdString()));
    } catch (const std::exception& error) {
        qWarning("Quorant: no texts: %s", error.what());
        return std::make_shared<TextTable>();
    }
}

QString headingKeyText(const TextTable& texts)
{
    // A missing text shows its key instead, so the heading is not left blank.
    return QString::fromStdWString(texts.text(Heading::TextKey).value_or(std::wstring(Heading::TextKey)));
}

} // namespace

// The children are the widget's Qt children; the adapters, the timer and
// the control go first when it ends, and the module last.
struct QuorantWidget::Parts {
    // Members are initialized in the order of their declaration, whatever the order written here.
    // The module must come first, since the adapters take its screen and file system; texts must
    // precede the heading and the footer, and all the sites the control, which is handed them
    // together.
    Parts(QuorantWidget& surface, const QuorantServices& given)
        : module(ComponentModule::acquire(given)), services(withDefaults(given)), texts(readTexts(services.textsFile)),
          header(new HeaderWidget(QDir(services.picturesDirectory).filePath(QStringLiteral("Header/logo.png")),
                                  services.makerName, &surface)),
          heading(new HeadingWidget(headingKeyText(*texts), &surface)), browser(new WebEngineBrowser(&surface)),
          footer(new FooterWidget(services.picturesDirectory, texts, &surface)), container(surface, module->screen()),
          headerSite(*header, module->screen()), headingSite(*heading, module->screen()),
          browserSite(*browser, module->screen(), module->fileSystem(), module->triedFiles()),
          footerSite(*footer, module->screen()),
          control(module->state(),
                  ControlSite{container, headerSite, headingSite, browserSite, footerSite, browserTimer})
    {
    }

    std::shared_ptr<ComponentModule> module;
    QuorantServices services;
    std::shared_ptr<const TextTable> texts;
    // Created with the surface as their Qt parent; end() deletes them explicitly, as a restart
    // needs them gone while the surface lives on.
    HeaderWidget* header;
    HeadingWidget* heading;
    WebEngineBrowser* browser;
    FooterWidget* footer;
    ControlSurface container;
    HeaderAdapter headerSite;
    HeadingAdapter headingSite;
    BrowserAdapter browserSite;
    FooterAdapter footerSite;
    QtTimer browserTimer;
    Quorant control;
};

QuorantWidget::QuorantWidget(const QuorantServices& services, QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, BackColour);
    setPalette(surface);
    build(services);
}

// Done here and not left to the base class: members are destroyed before ~QWidget deletes
// children, so the control would otherwise go without its Terminate call.
QuorantWidget::~QuorantWidget() { end(); }

void QuorantWidget::build(const QuorantServices& services)
{
    parts_ = std::make_unique<Parts>(*this, services);
    // The lambdas below hold references into parts_, so their connections must be cut before
    // parts_ is reset.
    Quorant& control = parts_->control;
    ModuleState& state = parts_->module->state();
    takeCareOf(*parts_->browser, parts_->services.recovery,
               [&state](std::int32_t number, const QString& description, const QString& procName) {
                   state.global.errors.ErrMessage(number, description.toStdWString(), L"WebBrowser",
                                                  procName.toStdWString());
               });
    connect(&parts_->browserTimer.qtTimer(), &QTimer::timeout, this, [&control] { control.BrowserTimer_Timer(); });
    connect(parts_->browser, &WebEngineBrowser::downloadComplete, this,
            [&control] { control.WebBrowser_DownloadComplete(); });
    // The browser that asks goes with the control: later, not inside its call.
    connect(parts_->browser, &WebEngineBrowser::restartRequested, this, &QuorantWidget::restart, Qt::QueuedConnection);
    // The control handles the press first, so listeners of footerButtonPressed find its effects
    // already in place.
    connect(parts_->footer, &FooterWidget::buttonPressed, this, [this, &control](int button) {
        control.Fusszeile_ButtonPressed(static_cast<std::int16_t>(button));
        emit footerButtonPressed(button);
    });
    // Comes last, so that whatever it sets off finds parts_ filled and the signals connected.
    control.UserControl_Initialize();
}

void QuorantWidget::end()
{
    // Called while the child widgets still exist, as the control's adapters refer to them.
    parts_->control.UserControl_Terminate();
    // No event may reach the control once it has ended.
    parts_->browserTimer.qtTimer().disconnect(this);
    parts_->browser->disconnect(this);
    parts_->footer->disconnect(this);
    delete parts_->browser;
    delete parts_->footer;
    delete parts_->heading;
    delete parts_->header;
    parts_.reset();
}

void QuorantWidget::restart()
{
    // A copy, because end() destroys the Parts that hold the original. Its defaults are already
    // filled in.
    const QuorantServices services = parts_->services;
    end();
    build(services);
    // Children added to a visible parent stay hidden until shown, and the parent gets no new show
    // event, so both steps are done by hand. While the widget is hidden, its next show event does
    // them.
    if (isVisible()) {
        for (QWidget* child : {static_cast<QWidget*>(parts_->header), static_cast<QWidget*>(parts_->heading),
                               static_cast<QWidget*>(parts_->browser), static_cast<QWidget*>(parts_->footer)})
            child->show();
        parts_->control.UserControl_Show();
    }
    emit restarted();
}

// The pointers from these accessors hold only until the next restart, which deletes the children;
// fetch them again after restarted().
HeaderWidget* QuorantWidget::header() const { return parts_->header; }

HeadingWidget* QuorantWidget::heading() const { return parts_->heading; }

WebEngineBrowser* QuorantWidget::browser() const { return parts_->browser; }

FooterWidget* QuorantWidget::footer() const { return parts_->footer; }

bool QuorantWidget::isBrowserTimerActive() const { return parts_->browserTimer.isEnabled(); }

const Quorant& QuorantWidget::control() const { return parts_->control; }

void QuorantWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as when a minimized window is
    // restored; the control is told only of shows made by the program.
    if (!event->spontaneous())
        parts_->control.UserControl_Show();
}

void QuorantWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    parts_->control.UserControl_Resize();
}

} // namespace quorant
