// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>

// A loopback HTTP server that plays a catalogue server, friendly or hostile: every complete
// request is handed to the answer function with its number (from 1), and each request's first
// line and headers are kept for the test to inspect. The helpers below write the misbehaviours.
class HostileCatalogueServer : public QObject {
public:
    using Answer = std::function<void(QTcpSocket *socket, int requestNumber)>;

    explicit HostileCatalogueServer(Answer answer)
        : m_answer(std::move(answer))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                auto request = std::make_shared<QByteArray>(); // what came of the current request
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                    QByteArray &pending = *request;
                    pending += socket->readAll();
                    const qsizetype end = pending.indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    requests << pending.left(end);
                    pending.clear();
                    m_answer(socket, int(requests.size()));
                });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    bool received(const QByteArray &text) const
    {
        for (const QByteArray &request : requests)
            if (request.contains(text))
                return true;
        return false;
    }

    QList<QByteArray> requests; // request line and headers of each request

    static void answer(QTcpSocket *socket, const QByteArray &status, const QByteArray &body,
                       const QByteArray &headers = {})
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n" + headers + "Connection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    // Sends headers, then block after block for as long as the peer reads, never ending.
    static void endlessBody(QTcpSocket *socket, const QByteArray &headers)
    {
        socket->write(headers);
        auto *pump = new QTimer(socket);
        QObject::connect(pump, &QTimer::timeout, socket, [socket] {
            static const QByteArray block(64 * 1024, ' ');
            if (socket->bytesToWrite() < 1024 * 1024)
                socket->write(block);
        });
        pump->start(0);
    }

    // Sends headers, then one byte every interval.
    static void trickle(QTcpSocket *socket, const QByteArray &headers, int intervalMs)
    {
        socket->write(headers);
        auto *pump = new QTimer(socket);
        QObject::connect(pump, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        pump->start(intervalMs);
    }

private:
    QTcpServer m_server;
    Answer m_answer;
};
