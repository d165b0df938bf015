/*
 * Runs wholly on the Qt event loop of its thread: a new connection gets its handlers, and arriving
 * data is noted by its first line, answered with the fixed text and followed by closing the
 * socket.
 */
#include "testing/qt/loopback_listener.h"

#include <QTcpSocket>

namespace quorant::harness {

LoopbackListener::LoopbackListener()
{
    // With no port named, the system picks a free one, which url() reads back through port().
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so take them until null.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                const QByteArray request = socket->readAll();
                heard_ << QString::fromLatin1(request.left(request.indexOf('\r')));
                const QByteArray body = Answer;
                socket->write("HTTP/1.1 200 OK\r\nAccess-Control-Allow-Origin: *\r\nContent-Type: text/plain\r\n"
                              "Content-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    });
}

QString LoopbackListener::url(const QString& path, const QString& scheme) const
{
    return QStringLiteral("%1://127.0.0.1:%2/%3").arg(scheme).arg(port()).arg(path);
}

} // namespace quorant::harness
