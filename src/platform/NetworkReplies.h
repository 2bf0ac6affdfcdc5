// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;

// Outcome of fetching one JSON object over HTTP.
struct JsonReply {
    std::optional<QJsonObject> body; // set when the server answered 2xx with a JSON object
    QString error;                   // otherwise a readable description, never the address
    int httpStatus = 0;
};

// How much one reply may cost. The deadline covers the whole request, from sending it to the
// last byte, so a server that trickles bytes cannot stretch it; the byte cap is checked while
// the body arrives, so a reply that never ends is dropped before it fills memory.
struct ReplyLimits {
    int timeoutMs = 15000;
    qint64 maxBytes = 8 * 1024 * 1024;
};

// GETs request and hands the parsed object, or a description of what went wrong, to done on the
// GUI thread. Descriptions leave the address out (it may carry credentials) and quote at most one
// cleaned line of what the server said. Redirects are followed only to the same scheme, host and
// port, so headers such as an API key never reach another server.
//
// Every connection has owner as its context, and destroying owner aborts the request: done is
// then never called, so a callback cannot outlive the object it serves.
void getJsonObject(QNetworkAccessManager *network, QNetworkRequest request, ReplyLimits limits, QObject *owner,
                   std::function<void(JsonReply)> done);

// Parses a reply's bytes the way getJsonObject does once the transfer went well; split out so the
// parsing of outside input can be exercised without a network.
JsonReply jsonReplyFromBytes(int httpStatus, const QByteArray &bytes);
