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
// show with the settings given by setSettings() or the properties until
// then. It keeps itself at its scaled design size: 1280 x 1024 pixels on
// the design screen, less where "parameter<.aufloesung>" says 1024 or 800.
//
// Since 1.0; names added later say so.
class QUORANT_EXPORT QuorantWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString headingText READ headingText NOTIFY headingChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    // Settings a Designer form can set (since 1.1); they count only before
    // the control starts, as setSettings() does.
    Q_PROPERTY(QString projectDirectory READ projectDirectory WRITE setProjectDirectory)
    Q_PROPERTY(QString makerName READ makerName WRITE setMakerName)
    Q_PROPERTY(QString componentName READ componentName WRITE setComponentName)
    Q_PROPERTY(bool keepPageOnShow READ keepPageOnShow WRITE setKeepPageOnShow)
    Q_PROPERTY(double zoomFactor READ zoomFactor WRITE setZoomFactor)

public:
    // The footer's buttons that mean something to the panel (since 1.1):
    // the browser commands and the exit button, which has no command in
    // the control; the panel acts on it through footerButtonPressed.
    enum class FooterButton { Back = 5, Forward = 6, Stop = 7, Refresh = 8, Exit = 11 };
    Q_ENUM(FooterButton)
    // The exit button's number as a plain int.
    static constexpr int ExitButton = static_cast<int>(FooterButton::Exit);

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
    // The address of the page the browser shows (or is loading). On one
    // of the panel's own pages (Page not found, Address not available, ...)
    // the address that was asked for, as a browser's address bar shows
    // it; empty while nothing has been asked for.
    QUrl url() const;

    // The properties' sides of settings() (since 1.1).
    QString projectDirectory() const;
    void setProjectDirectory(const QString& folder);
    QString makerName() const;
    void setMakerName(const QString& name);
    QString componentName() const;
    void setComponentName(const QString& name);
    bool keepPageOnShow() const;
    void setKeepPageOnShow(bool keep);
    double zoomFactor() const;
    void setZoomFactor(double factor);

public Q_SLOTS:
    // Opens a page as a link the operator follows would, for example the
    // page of a part an alarm names, within the settings' navigation
    // policy: a refused address keeps the page shown and says so in a
    // notice across it, as a refused link does. Takes URLs and the
    // control's own paths (D:\Documentation\...\group-20.html, which
    // QUrl reads as the scheme "d"), mapped through the drive map.
    //
    // Before the control has started, or while the widget is hidden, the
    // address is kept and the next show opens it in place of the start
    // page (since 1.1; 1.0 dropped it); the last one kept counts.
    void navigate(const QUrl& url);
    // The footer's browser commands, as its buttons give them (since 1.1);
    // they do nothing before the control has started.
    void back();
    void forward();
    void stop();
    void reload();
    // The machine's start page, as a show opens it (since 1.1). Before the
    // show it drops an address that navigate() kept.
    void home();

Q_SIGNALS:
    void headingChanged(const QString& text);
    void urlChanged(const QUrl& url);
    // A load begins (since 1.1).
    void loadStarted();
    // After each finished load, once the heading shows the page's name:
    // headingText() is that name in a slot connected to it. ok is false
    // when the page could not be shown (one of the panel's own pages, or
    // its notice "No catalogue page").
    void pageLoaded(bool ok);
    // Every footer button, after the control has handled it, by its
    // number (see FooterButton); the exit button is the panel's to act on.
    // A slot that deletes this widget must do so with deleteLater().
    void footerButtonPressed(int button);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class QuorantWidgetPrivate;
    std::unique_ptr<QuorantWidgetPrivate> d_;
};

} // namespace quorant
