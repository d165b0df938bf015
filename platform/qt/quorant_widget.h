#pragma once

#include "platform/qt/quorant_services.h"

#include <QWidget>

#include <memory>

namespace quorant {

class FooterWidget;
class HeaderWidget;
class HeadingWidget;
class Quorant;
class WebEngineBrowser;

// The catalogue view control as a widget: the container of the control.
// It raises the control's initialize while it is constructed, show at each
// show event (not the spontaneous ones of a window being restored), resize
// at each resize event and terminate when it is destroyed. The control
// keeps itself at its scaled design size: 1280 x 1024 pixels on the design
// screen, less where the resolution variable says 1024 or 800.
class QuorantWidget : public QWidget {
    Q_OBJECT

public:
    explicit QuorantWidget(const QuorantServices& services = {}, QWidget* parent = nullptr);
    ~QuorantWidget() override;

    HeaderWidget* header() const;
    HeadingWidget* heading() const;
    WebEngineBrowser* browser() const;
    FooterWidget* footer() const;
    bool isBrowserTimerActive() const;
    // The control's member state, for a look from outside.
    const Quorant& control() const;

    // Ends the control and builds it anew, with new children, as if the
    // widget were created again (and shown again when it is shown).
    void restart();

signals:
    // Every footer button, after the control has handled it; the exit
    // button (11) is the panel's to act on. A slot that deletes this widget
    // must do so with deleteLater().
    void footerButtonPressed(int button);
    // The control was built anew; the children are new ones.
    void restarted();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(const QuorantServices& services);
    void end();

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace quorant
