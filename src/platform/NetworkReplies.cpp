// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkReplies.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

QString serverReason(const QJsonObject &body)
{
    // CouchDB: {"error": "not_found", "reason": "..."}; Google APIs: {"error": {"message": "..."}}
    if (body.value(QLatin1String("error")).isObject())
        return body.value(QLatin1String("error")).toObject().value(QLatin1String("message")).toString();
    const QString reason = body.value(QLatin1String("reason")).toString();
    return reason.isEmpty() ? body.value(QLatin1String("error")).toString() : reason;
}

QString transportError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("the connection was refused");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("the server closed the connection");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("the server's name could not be found");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return QStringLiteral("the request timed out");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("the secure connection could not be established");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError: return QStringLiteral("the network is not available");
    default: return QStringLiteral("a network error occurred (code %1)").arg(int(error));
    }
}

} // namespace

void getJsonObject(QNetworkAccessManager *network, QNetworkRequest request, int timeoutMs,
                   std::function<void(JsonReply)> done)
{
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("Accept", "application/json");
    QNetworkReply *reply = network->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        JsonReply result;
        result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray bytes = reply->readAll();
        QJsonParseError parseError;
        const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
        if (result.httpStatus >= 400) {
            const QString reason = json.isObject() ? serverReason(json.object()) : QString();
            result.error = reason.isEmpty() ? QStringLiteral("The catalogue server answered with status %1.").arg(result.httpStatus)
                                            : QStringLiteral("The catalogue server answered with status %1: %2.").arg(result.httpStatus).arg(reason);
        } else if (reply->error() != QNetworkReply::NoError) {
            result.error = QStringLiteral("The catalogue could not be loaded: %1.").arg(transportError(reply->error()));
        } else if (parseError.error != QJsonParseError::NoError) {
            result.error = QStringLiteral("The catalogue server sent malformed JSON: %1.").arg(parseError.errorString());
        } else if (!json.isObject()) {
            result.error = QStringLiteral("The catalogue server sent JSON that is not an object.");
        } else {
            result.body = json.object();
        }
        done(std::move(result));
    });
}
