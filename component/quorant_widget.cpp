/*
 * Puts the control into a Qt widget: it makes the child widgets and adapters, carries browser,
 * timer, heading and footer signals to the control's handlers, and tells the application what came
 * of a load. Settings are open until start(), which runs from the constructor that takes settings
 * or else at the first show. Each show that is not spontaneous then leads to UserControl_Show, put
 * off until the window is exposed. A finished load waits in loadToReport until the heading bears
 * the page's name. restart() destroys the started control and builds a new one inside the same
 * widget.
 */
#include "component/quorant_widget_p.h"

#include "component/settings_defaults.h"
#include "control/module_state.h"
#include "host/failure.h"
#include "host/trap.h"
#include "platform/browser.h"
#include "platform/qt/browser/address_url.h"
#include "platform/qt/browser/browser_setup.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/logging/log_categories.h"
#include "platform/qt/recovery/browser_care.h"
#include "platform/qt/widgets/footer_widget.h"
#include "platform/qt/widgets/header_widget.h"
#include "platform/qt/widgets/heading_widget.h"

#include <QDir>
#include <QShowEvent>
#include <QWindow>

#include <exception>
#include <utility>

namespace quorant {

// The interface names the footer's buttons without the core's headers.
static_assert(QuorantWidget::ExitButton == Footer::ExitButton);
// The numbers are compared, so renumbering the buttons on one side stops the build instead of
// sending the control another button.
static_assert(int(QuorantWidget::FooterButton::Back) == Footer::BackButton);
static_assert(int(QuorantWidget::FooterButton::Forward) == Footer::ForwardButton);
static_assert(int(QuorantWidget::FooterButton::Stop) == Footer::StopButton);
static_assert(int(QuorantWidget::FooterButton::Refresh) == Footer::RefreshButton);

namespace {

const QColor BackColour(0xC0, 0xC0, 0xC0);
// The status code of an access the system denies.

std::shared_ptr<const TextTable> readTexts(const QString& file)
{
    // No file given is an ordinary case and gives an empty table without a warning. A file that
    // cannot be read gives the same table with one. The result is never null, so the callers use
    // it unchecked.
    if (file.isEmpty())
        return std::make_shared<TextTable>();
    try {
        return std::make_shared<TextTable>(TextTable::read(file.toLocal8Bit().toStdString()));
    } catch (const std::exception& error) {
        qCWarning(qt::lcControl, "Quorant: no texts: %s", error.what());
        return std::make_shared<TextTable>();
    }
}

qt::FooterWidget::LabelLookup labelsOf(std::shared_ptr<const TextTable> texts)
{
    // The lookup holds its own share of the table, so it stays usable for as long as the footer
    // keeps it. A key without a text gives an empty label.
    return [texts = std::move(texts)](const QString& key) {
        return QString::fromStdWString(texts->text(key.toStdWString()).value_or(std::wstring()));
    };
}

QString headingKeyText(const TextTable& texts)
{
    // Unlike the footer's labels, a missing text falls back to the key itself, so the heading does
    // not start empty.
    return QString::fromStdWString(texts.text(Heading::TextKey).value_or(std::wstring(Heading::TextKey)));
}

} // namespace

// Members are built in the order the struct declares them, and that order matters: the module
// gives the screen and drive map to the adapters, the texts are read before heading and footer use
// them, and the control comes last because its site refers to the adapters and the timer. The
// settings must already have their defaults.
StartedControl::StartedControl(QuorantWidget& surface, const QuorantSettings& settings)
    : module(ComponentModule::acquire(settings)), texts(readTexts(settings.textsFile())),
      header(new qt::HeaderWidget(QDir(settings.picturesDirectory()).filePath(QStringLiteral("Header/logo.png")),
                                  settings.makerName(), &surface)),
      heading(new qt::HeadingWidget(headingKeyText(*texts), &surface)), browser(new qt::WebEngineBrowser(&surface)),
      footer(new qt::FooterWidget(settings.picturesDirectory(), labelsOf(texts), &surface)),
      container(surface, module->screen()), headerAdapter(*header, module->screen()),
      headingAdapter(*heading, module->screen()),
      browserAdapter(*browser, module->screen(), module->driveMap(), module->triedFiles()),
      footerAdapter(*footer, module->screen()),
      control(module->state(),
              ControlSite{container, headerAdapter, headingAdapter, browserAdapter, footerAdapter, browserTimer})
{
    header->setObjectName(QStringLiteral("Header"));
    heading->setObjectName(QStringLiteral("Ueberschrift"));
    browser->setObjectName(QStringLiteral("WebBrowser"));
    footer->setObjectName(QStringLiteral("Fusszeile"));
}

// Runs before any member is destroyed, so the module and its state are still there for whatever
// the control does while it ends.
StartedControl::~StartedControl()
{
    // First of all, while the children and adapters the control works with still exist.
    control.UserControl_Terminate();
    // No event may reach the control once it has ended.
    browserTimer.qtTimer().disconnect();
    // These connections have the widget as their context, and the widget lives on after a restart.
    // They would not end by themselves before the deletes below.
    browser->disconnect();
    footer->disconnect();
    // Deleted by hand because a restart keeps the parent widget. Qt takes a deleted child off its
    // parent's list, so the parent does not delete it again.
    delete browser;
    delete footer;
    delete heading;
    delete header;
}

// Makes the parts, connects their signals and only then initializes the control, so that a signal
// raised by the initialize already finds its receiver and a filled started.
void QuorantWidgetPrivate::start()
{
    // The defaults go into a copy. The settings member keeps only what was given, so a restart
    // works the defaults out again.
    const QuorantSettings given = withDefaults(settings);
    started.emplace(q, given);
    StartedControl& parts = *started;
    Quorant& control = parts.control;
    ModuleState& state = parts.module->state();
    // The handlers may hold the state by reference: it belongs to the module, which is released
    // only after the destructor's body has deleted the browser.
    qt::takeCareOf(*parts.browser, given.recovery(),
                   [&state](std::int32_t number, const QString& description, const QString& procName) {
                       state.global.errors.ErrMessage(number, description.toStdWString(),
                                                      std::wstring(Browser::ClassName), procName.toStdWString());
                   });
    // The browser that asks goes with the control: later, not inside its call.
    QObject::connect(
        parts.browser, &qt::WebEngineBrowser::restartRequested, &q, [this] { restart(); }, Qt::QueuedConnection);
    qt::setUpBrowser(*parts.browser, given.browser(), parts.module->driveMap());
    // Refused addresses and refused requests are both reported as access denied. The procedure
    // name tells them apart: WebBrowser_BeforeNavigate2 here, WebBrowser_PageRequest below.
    QObject::connect(parts.browser, &qt::WebEngineBrowser::addressRefused, &q, [&state](const QUrl& address) {
        state.global.errors.ErrMessage(errors::AccessDenied,
                                       L"Address refused: " + address.toDisplayString().toStdWString(),
                                       std::wstring(Browser::ClassName), L"WebBrowser_BeforeNavigate2");
    });
    QObject::connect(parts.browser, &qt::WebEngineBrowser::requestRefused, &q, [&state](const QUrl& address) {
        state.global.errors.ErrMessage(errors::AccessDenied,
                                       L"Request refused: " + address.toDisplayString().toStdWString(),
                                       std::wstring(Browser::ClassName), L"WebBrowser_PageRequest");
    });
    QObject::connect(&parts.browserTimer.qtTimer(), &QTimer::timeout, &q, [&control] { control.BrowserTimer_Timer(); });
    // The control goes first, so that the report is tried against any heading its handler has just
    // set.
    QObject::connect(parts.browser, &qt::WebEngineBrowser::downloadComplete, &q, [this, &control] {
        control.WebBrowser_DownloadComplete();
        reportLoadWhenNamed();
    });
    QObject::connect(parts.browser, &QWebEngineView::loadStarted, &q, &QuorantWidget::loadStarted);
    QObject::connect(parts.browser, &QWebEngineView::loadFinished, &q, [this](bool ok) {
        // The panel's own pages show that the page asked for could not be.
        loadToReport = ok && !started->browser->isPanelPageShown();
        reportLoadWhenNamed();
    });
    // A notice of the panel in the page's place: the page could not be shown.
    // Queued: it may come while the widget is still being made or shown.
    QObject::connect(
        parts.browser, &qt::WebEngineBrowser::noticeShown, &q,
        [this] {
            // Drops a finished load that still waits, so the application is not told of it as well
            // after this false.
            loadToReport.reset();
            emit q.pageLoaded(false);
        },
        Qt::QueuedConnection);
    // The signal's own URL is passed over in favour of address(), so the application hears the
    // same value that url() returns.
    QObject::connect(parts.browser, &QWebEngineView::urlChanged, &q,
                     [this] { emit q.urlChanged(started->browser->address()); });
    QObject::connect(parts.heading, &qt::HeadingWidget::textChanged, &q, [this](const QString& text) {
        emit q.headingChanged(text);
        reportLoadWhenNamed();
    });
    // Only presses on the footer itself come this way. back(), reload() and the like call the
    // control directly, so they do not emit footerButtonPressed.
    QObject::connect(parts.footer, &qt::FooterWidget::buttonPressed, &q, [this, &control](int button) {
        control.Fusszeile_ButtonPressed(static_cast<std::int16_t>(button));
        emit q.footerButtonPressed(button);
    });
    // Children made after the widget is shown stay hidden unless shown.
    if (q.isVisible()) {
        for (QWidget* child : {static_cast<QWidget*>(parts.header), static_cast<QWidget*>(parts.heading),
                               static_cast<QWidget*>(parts.browser), static_cast<QWidget*>(parts.footer)})
            child->show();
    }
    control.UserControl_Initialize();
}

void QuorantWidgetPrivate::restart()
{
    // A show still queued from before would otherwise raise a second one after the show below.
    showPending = false;
    // Ends the old control completely, its Terminate included, before the new one is made.
    started.reset();
    start();
    if (q.isVisible())
        show();
}

void QuorantWidgetPrivate::show()
{
    StartedControl& parts = *started;
    // A kept address goes before keeping the page, and is taken out so that a later show does not
    // open it again. At a control's first show, shown is still false, so the page is not kept even
    // if the settings ask for it. Both calls must precede UserControl_Show, since they act on the
    // next navigate.
    if (pendingAddress)
        parts.browserAdapter.openAtNextNavigate(*std::exchange(pendingAddress, std::nullopt));
    else if (parts.shown && settings.browser().keepPageOnShow())
        parts.browserAdapter.keepPageAtNextNavigate();
    parts.shown = true;
    parts.control.UserControl_Show();
}

void QuorantWidgetPrivate::reportLoadWhenNamed()
{
    // The control names the page when the browser has finished with it: a
    // failed load's panel page goes in after the engine has told it.
    const qt::WebEngineBrowser& browser = *started->browser;
    // Nothing is lost by returning: loadToReport stays set, and the end of the download, the end
    // of the load and a change of the heading each try again. While the heading still shows a
    // progress text, for instance, it differs from the location name and the report waits.
    if (!loadToReport || browser.isBusy() || started->heading->text() != browser.locationName())
        return;
    // Emptied before the signal goes out, so a slot that causes another heading change or load
    // cannot get the same result twice.
    emit q.pageLoaded(*std::exchange(loadToReport, std::nullopt));
}

void QuorantWidgetPrivate::setSetting(const std::function<void(QuorantSettings&)>& change)
{
    // The change is made on a copy and handed to setSettings(), which refuses it with a warning
    // once the control has started. The change is then dropped, not kept for a restart.
    QuorantSettings changed = settings;
    change(changed);
    q.setSettings(changed);
}

// A window being shown goes on the screen only after its children's show
// events; a message box of the show would stand on a black screen. So the
// show of a control in a window that is not there yet waits for the
// event loop, which the window has reached by then.
void QuorantWidgetPrivate::showWhenOnScreen()
{
    // The handle is null as long as the window has no native window; that counts as not on the
    // screen.
    const QWindow* window = q.window()->windowHandle();
    if (window && window->isExposed()) {
        show();
        return;
    }
    showPending = true;
    // With the widget as context, Qt drops the call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        &q,
        [this] {
            // Several shows before the event loop runs queue several calls; the first one clears
            // the flag and the others do nothing. A widget hidden again by then gets no show.
            if (!std::exchange(showPending, false) || !started || !q.isVisible())
                return;
            show();
        },
        Qt::QueuedConnection);
}

QuorantWidget::QuorantWidget(QWidget* parent) : QWidget(parent), d_(std::make_unique<QuorantWidgetPrivate>(*this))
{
    // As a child, a plain widget paints its palette's Window colour only with this on.
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, BackColour);
    setPalette(surface);
}

QuorantWidget::QuorantWidget(const QuorantSettings& settings, QWidget* parent) : QuorantWidget(parent)
{
    // The control starts here, before any show, so setSettings() returns false from now on.
    d_->settings = settings;
    d_->start();
}

// Defined here, where QuorantWidgetPrivate is complete. d_ goes before the QWidget base, so the
// control ends while its surface is still a widget.
QuorantWidget::~QuorantWidget() = default;

bool QuorantWidget::setSettings(const QuorantSettings& settings)
{
    if (d_->started) {
        qCWarning(qt::lcControl, "Quorant: the control has started; settings count only before that");
        return false;
    }
    d_->settings = settings;
    return true;
}

QuorantSettings QuorantWidget::settings() const { return d_->settings; }

bool QuorantWidget::isStarted() const { return d_->started.has_value(); }

QString QuorantWidget::headingText() const { return d_->started ? d_->heading()->text() : QString(); }

QUrl QuorantWidget::url() const { return d_->started ? d_->browser()->address() : QUrl(); }

void QuorantWidget::navigate(const QUrl& url)
{
    const std::wstring address = qt::addressOfUrl(url);
    if (!d_->started || !isVisible()) {
        // One address is kept: a second call before the show replaces the first.
        d_->pendingAddress = address;
        return;
    }
    d_->started->browserAdapter.follow(address);
}

void QuorantWidgetPrivate::press(std::int16_t button)
{
    if (started)
        started->control.Fusszeile_ButtonPressed(button);
}

void QuorantWidget::back() { d_->press(Footer::BackButton); }

void QuorantWidget::forward() { d_->press(Footer::ForwardButton); }

void QuorantWidget::stop() { d_->press(Footer::StopButton); }

void QuorantWidget::reload() { d_->press(Footer::RefreshButton); }

void QuorantWidget::home()
{
    // Done even when nothing can be opened now, so that the next show does not go to an address
    // asked for earlier.
    d_->pendingAddress.reset();
    if (!d_->started || !isVisible())
        return;
    // As the show starts the browser: the heading shows the progress
    // text until the page has loaded.
    StartedControl& parts = *d_->started;
    Trap trap(parts.module->state().global.errors, L"home");
    trap.step([&] { parts.browserTimer.setEnabled(true); });
    trap.step([&] { parts.browserAdapter.navigate(parts.control.members().StartPage); });
}

QString QuorantWidget::projectDirectory() const { return d_->settings.projectDirectory(); }

void QuorantWidget::setProjectDirectory(const QString& folder)
{
    d_->setSetting([&](QuorantSettings& settings) { settings.setProjectDirectory(folder); });
}

QString QuorantWidget::makerName() const { return d_->settings.makerName(); }

void QuorantWidget::setMakerName(const QString& name)
{
    d_->setSetting([&](QuorantSettings& settings) { settings.setMakerName(name); });
}

// Gives the default name when none is set, unlike the getters that return the setting as it is. It
// works out all the defaults for this, which includes looking through a given drives folder.
QString QuorantWidget::componentName() const { return withDefaults(d_->settings).componentName(); }

void QuorantWidget::setComponentName(const QString& name)
{
    d_->setSetting([&](QuorantSettings& settings) { settings.setComponentName(name); });
}

bool QuorantWidget::keepPageOnShow() const { return d_->settings.browser().keepPageOnShow(); }

void QuorantWidget::setKeepPageOnShow(bool keep)
{
    d_->setSetting([&](QuorantSettings& settings) { settings.browser().setKeepPageOnShow(keep); });
}

double QuorantWidget::zoomFactor() const { return d_->settings.browser().zoomFactor(); }

void QuorantWidget::setZoomFactor(double factor)
{
    d_->setSetting([&](QuorantSettings& settings) { settings.browser().setZoomFactor(factor); });
}

void QuorantWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored. They
    // are no new show for the control and must not open its start page again.
    if (event->spontaneous())
        return;
    if (!d_->started)
        d_->start();
    // Needs a started control, hence after start().
    d_->browser()->resetZoom();
    d_->showWhenOnScreen();
}

void QuorantWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize can come before the first show has started the control; there is nothing to tell
    // then.
    if (d_->started)
        d_->started->control.UserControl_Resize();
}

} // namespace quorant
