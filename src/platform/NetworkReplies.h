// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QNetworkRequest>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// Outcome of fetching one JSON object over HTTP.
struct JsonReply {
    std::optional<QJsonObject> body; // set when the server answered 2xx with a JSON object
    QString error;                   // otherwise a readable description, never the address
    int httpStatus = 0;
};

// GETs request with a transfer timeout and hands the parsed object, or a description of what
// went wrong, to done on the GUI thread. Descriptions leave the address out: it may carry
// credentials.
void getJsonObject(QNetworkAccessManager *network, QNetworkRequest request, int timeoutMs,
                   std::function<void(JsonReply)> done);
