#pragma once

#include <QObject>
#include <QStringList>
#include <QTcpServer>

namespace quorant::harness {

// An HTTP listener on the loopback address that writes down the first line
// of every request it hears (and a WebSocket's handshake) and answers each
// with a short text that any page may read.
class LoopbackListener : public QObject {
    Q_OBJECT

public:
    LoopbackListener();

    quint16 port() const { return server_.serverPort(); }
    QString url(const QString& path, const QString& scheme = QStringLiteral("http")) const;
    // "GET /path HTTP/1.1", one for each request heard.
    const QStringList& heard() const noexcept { return heard_; }

    static constexpr const char* Answer = "HEARD";

private:
    QTcpServer server_;
    QStringList heard_;
};

} // namespace quorant::harness
