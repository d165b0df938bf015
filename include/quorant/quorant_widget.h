#pragma once

#include <quorant/quorant_export.h>
#include <quorant/quorant_settings.h>

#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace quorant {

class QuorantWidgetPrivate;

// The catalogue view: the maker's header, a heading (a progress text while
// a page loads, then the page's name), the machine's catalogue in a web
// browser and the maker's footer with its numbered buttons. It learns its
// machine from the panel's process variables (see QuorantSettings).
//
// The control starts when the widget is made with its settings, or, when
// it is made with a parent only (as Qt Designer's forms do), at its first
// show with the settings given by setSettings() until then. It keeps
// itself at its scaled design size: 1280 x 1024 pixels on the design
// screen, less where "parameter<.aufloesung>" says 1024 or 800.
class QUORANT_EXPORT QuorantWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString headingText READ headingText NOTIFY headingChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)

public:
    // The footer's exit button: it has no command in the control; the
    // panel acts on it through footerButtonPressed.
    static constexpr int ExitButton = 11;

    explicit QuorantWidget(QWidget* parent = nullptr);
    explicit QuorantWidget(const QuorantSettings& settings, QWidget* parent = nullptr);
    ~QuorantWidget() override;

    // Settings for a widget made with a parent only; they count only
    // before the control starts (false, with a warning, after that).
    bool setSettings(const QuorantSettings& settings);
    QuorantSettings settings() const;
    bool isStarted() const;

    // What the heading shows now.
    QString headingText() const;
    // The address of the page the browser shows (or is loading).
    QUrl url() const;

public slots:
    // Opens a page as a link the operator follows would, for example the
    // page of a part an alarm names, within the settings' navigation
    // policy. Does nothing before the control has started.
    void navigate(const QUrl& url);

signals:
    void headingChanged(const QString& text);
    void urlChanged(const QUrl& url);
    // After each finished load, once the heading shows the page's name;
    // ok is false when the page could not be shown.
    void pageLoaded(bool ok);
    // Every footer button, after the control has handled it; the exit
    // button is the panel's to act on. A slot that deletes this widget
    // must do so with deleteLater().
    void footerButtonPressed(int button);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class QuorantWidgetPrivate;
    std::unique_ptr<QuorantWidgetPrivate> d_;
};

} // namespace quorant
