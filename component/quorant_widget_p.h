#pragma once

#include "component/component_module.h"
#include "control/quorant.h"
#include "platform/qt/adapters/browser_adapter.h"
#include "platform/qt/adapters/footer_adapter.h"
#include "platform/qt/adapters/header_adapter.h"
#include "platform/qt/adapters/heading_adapter.h"
#include "platform/qt/adapters/qt_container.h"
#include "platform/qt/adapters/qt_timer.h"
#include "standin/text_table.h"

#include <quorant/quorant_widget.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quorant {

namespace qt {
class FooterWidget;
class HeaderWidget;
class HeadingWidget;
class WebEngineBrowser;
} // namespace qt

// A started control: the children are the widget's Qt children; the
// adapters, the timer and the control go first when it ends, and the
// module last.
struct StartedControl {
    StartedControl(QuorantWidget& surface, const QuorantSettings& settings);
    ~StartedControl();
    StartedControl(const StartedControl&) = delete;
    StartedControl& operator=(const StartedControl&) = delete;

    std::shared_ptr<ComponentModule> module;
    std::shared_ptr<const TextTable> texts;
    qt::HeaderWidget* header;
    qt::HeadingWidget* heading;
    qt::WebEngineBrowser* browser;
    qt::FooterWidget* footer;
    qt::QtContainer container;
    qt::HeaderAdapter headerAdapter;
    qt::HeadingAdapter headingAdapter;
    qt::BrowserAdapter browserAdapter;
    qt::FooterAdapter footerAdapter;
    qt::QtTimer browserTimer;
    Quorant control;
    // Whether the control has had its show, for the browser setting that
    // keeps the page at the next ones.
    bool shown = false;
};

// The widget's inside, for the tests and the tools of this project; not
// part of the installed interface.
class QuorantWidgetPrivate {
public:
    static QuorantWidgetPrivate& get(QuorantWidget& widget) { return *widget.d_; }
    static const QuorantWidgetPrivate& get(const QuorantWidget& widget) { return *widget.d_; }

    explicit QuorantWidgetPrivate(QuorantWidget& widget) : q(widget) {}

    // Builds the children and raises the control's initialize.
    void start();
    // Ends the control and builds it anew, with new children, as if the
    // widget were made again (and shown again when it is shown): Retry on
    // the notice that no start page was found.
    void restart();
    // Raises the control's show once the window it is in is on the screen.
    void showWhenOnScreen();

    // The next show opens the address kept by navigate() in place of the
    // start page, or the page stays when the settings say so.
    void show();
    // A finished load is told once the heading shows the page's name.
    void reportLoadWhenNamed();
    void setSetting(const std::function<void(QuorantSettings&)>& change);
    // A footer command from the application, as the control takes the
    // button's press; none before the control has started.
    void press(std::int16_t button);

    // Of a started control only.
    qt::HeaderWidget* header() const { return started->header; }
    qt::HeadingWidget* heading() const { return started->heading; }
    qt::WebEngineBrowser* browser() const { return started->browser; }
    qt::FooterWidget* footer() const { return started->footer; }
    bool isBrowserTimerActive() const { return started->browserTimer.isEnabled(); }
    const Quorant& control() const { return started->control; }

    QuorantWidget& q;
    QuorantSettings settings;
    std::optional<StartedControl> started;
    // A deep link for the next show, as the control's Navigate address.
    std::optional<std::wstring> pendingAddress;
    // A load has finished and pageLoaded waits for the heading; its ok.
    std::optional<bool> loadToReport;
    // A show waits for the event loop (see showWhenOnScreen).
    bool showPending = false;
};

} // namespace quorant
