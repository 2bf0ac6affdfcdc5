// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>

// A loopback HTTP server for one sound, in the ways servers differ: with or without Range
// support, with a length or chunked, behind a redirect, and hanging up part-way through a body
// (as a dropped connection) a number of times. One request per connection.
class SoundServer : public QObject {
public:
    struct Options {
        bool ranges = true;
        bool chunked = false;
        bool redirect = false;    // the sound's address answers 302 to where it lies
        qint64 dropAt = -1;       // the body's byte where the connection is cut (twice that the second time...)
        int drops = 0;            // how many answers are cut there
        int refusedAfterDrop = 0; // answers of 503 after each cut (the server away for a while)
        bool validators = false;  // sends an ETag and a Last-Modified, and 304 to a request that has them
    };

    SoundServer(QByteArray body, Options options)
        : m_body(std::move(body))
        , m_options(options)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
                    const qsizetype end = pending.indexOf("\r\n\r\n");
                    socket->setProperty("pending", end < 0 ? pending : QByteArray());
                    if (end >= 0)
                        answer(socket, pending.left(end));
                });
            }
        });
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2")
                        .arg(m_server.serverPort())
                        .arg(m_options.redirect ? QStringLiteral("old.mp3") : QStringLiteral("sound.mp3")));
    }
    bool receivedRange() const
    {
        return std::any_of(requests.begin(), requests.end(), [](const QByteArray &r) { return r.contains("Range:"); });
    }

    // The sound changes under the same address (a new ETag and Last-Modified with it).
    void setBody(QByteArray body)
    {
        m_body = std::move(body);
        ++m_version;
    }
    QByteArray etag() const { return "\"v" + QByteArray::number(m_version) + '"'; }
    QByteArray lastModified() const { return "Mon, 0" + QByteArray::number(m_version) + " Jun 2026 10:00:00 GMT"; }

    QList<QByteArray> requests; // request line and headers of each

private:
    void answer(QTcpSocket *socket, const QByteArray &request)
    {
        requests << request;
        if (m_options.redirect && request.startsWith("GET /old.mp3")) {
            socket->write(
                "HTTP/1.1 302 Found\r\nLocation: /sound.mp3\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (m_refusing > 0) {
            --m_refusing;
            socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (m_options.validators && request.contains("If-None-Match: " + etag())) {
            socket->write("HTTP/1.1 304 Not Modified\r\nETag: " + etag() + "\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        static const QRegularExpression rangePattern(QStringLiteral("Range: bytes=(\\d+)-"));
        const auto range = rangePattern.match(QString::fromLatin1(request));
        const qint64 size = m_body.size();
        qint64 from = 0;
        QByteArray head;
        if (m_options.ranges && range.hasMatch() && range.captured(1).toLongLong() < size) {
            from = range.captured(1).toLongLong();
            head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from) + '-' +
                   QByteArray::number(size - 1) + '/' + QByteArray::number(size) + "\r\n";
        } else {
            head = "HTTP/1.1 200 OK\r\n";
        }
        head += "Content-Type: audio/mpeg\r\nConnection: close\r\n";
        if (m_options.ranges)
            head += "Accept-Ranges: bytes\r\n";
        if (m_options.validators)
            head += "ETag: " + etag() + "\r\nLast-Modified: " + lastModified() + "\r\n";
        head += m_options.chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                                  : "Content-Length: " + QByteArray::number(size - from) + "\r\n";
        socket->write(head + "\r\n");
        qint64 to = size;
        const bool cut = m_cuts < m_options.drops && m_options.dropAt * (m_cuts + 1) > from;
        if (cut) {
            ++m_cuts;
            m_refusing = m_options.refusedAfterDrop;
            to = std::min(size, m_options.dropAt * m_cuts);
        }
        for (qint64 at = from; at < to; at += 16384) {
            const QByteArray piece = m_body.mid(at, std::min<qint64>(16384, to - at));
            if (m_options.chunked)
                socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            else
                socket->write(piece);
        }
        if (m_options.chunked && !cut)
            socket->write("0\r\n\r\n");
        socket->disconnectFromHost(); // after what is written has gone: the body ends short when cut
    }

    QTcpServer m_server;
    QByteArray m_body;
    Options m_options;
    int m_cuts = 0;
    int m_refusing = 0;
    int m_version = 1;
};
