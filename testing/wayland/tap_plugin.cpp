// A Qt generic plugin for tests of a program under a Wayland compositor
// that takes no input from outside (cage 0.1.4 offers no virtual keyboard
// or pointer): loaded with QT_QPA_GENERIC_PLUGINS=quorant-tap:FILE, it
// waits for FILE to hold "X Y" and then taps the full-screen window there,
// through Qt's own input path (a press and a release, as from the
// compositor), and removes the file.

#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class Tapper : public QObject {
public:
    explicit Tapper(const QString& file) : file_(file)
    {
        connect(&poll_, &QTimer::timeout, this, &Tapper::tapWhenAsked);
        poll_.start(100);
    }

private:
    void tapWhenAsked()
    {
        QFile request(file_);
        if (!request.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> place = request.readAll().simplified().split(' ');
        if (place.size() != 2)
            return;
        request.remove();
        const QPoint point(place[0].toInt(), place[1].toInt());
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible() && window->geometry().size().width() > 0) {
                QTest::mouseClick(window, Qt::LeftButton, {}, point);
                return;
            }
        }
    }

    QString file_;
    QTimer poll_;
};

class TapPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "tap_plugin.json")

public:
    QObject* create(const QString& key, const QString& tapFile) override
    {
        return key == QLatin1String("quorant-tap") ? new Tapper(tapFile) : nullptr;
    }
};

} // namespace

#include "tap_plugin.moc"
