// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkReplies.h"

#include "Console.h"
#include "LogCategories.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// An object under "error" settles the matter, even if it has no message. Otherwise "reason" is
// preferred and a textual "error" is the fallback. A value of another type reads as an empty
// string, so {"error": 5} gives no reason.
QString serverReason(const QJsonObject &body)
{
    // CouchDB: {"error": "not_found", "reason": "..."}; Google APIs: {"error": {"message": "..."}}
    if (body.value(QLatin1String("error")).isObject())
        return body.value(QLatin1String("error")).toObject().value(QLatin1String("message")).toString();
    const QString reason = body.value(QLatin1String("reason")).toString();
    return reason.isEmpty() ? body.value(QLatin1String("error")).toString() : reason;
}

// Works from the error code instead of errorString(), whose text can contain the address.
QString transportError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("the connection was refused");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("the server closed the connection");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("the server's name could not be found");
    case QNetworkReply::TimeoutError:
    // Our own aborts also end with this code, but the finished handler reports their stored reason
    // before it would get here. What remains is a cancellation from elsewhere, such as Qt's
    // transfer timeout.
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("the request timed out");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("the secure connection could not be established");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return QStringLiteral("the network is not available");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("the server redirected too many times");
    default:
        return QStringLiteral("a network error occurred (code %1)").arg(int(error));
    }
}

// Same scheme, host and port: the only place a request may be redirected to.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto defaultPort = [](const QUrl &url) { return url.scheme() == QLatin1String("https") ? 443 : 80; };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// Why we ended a reply ourselves; empty while the transfer is left to run.
struct ReplyState {
    QString stoppedBecause;
    // Keeps done from being called twice for one reply.
    bool answered = false;
};

} // namespace

// The status is judged before the JSON, so a 503 with an HTML page is reported as status 503 and
// not as malformed JSON. The body is set only in the last branch; every other branch sets an
// error, so a result has one or the other.
JsonReply jsonReplyFromBytes(int httpStatus, const QByteArray &bytes)
{
    JsonReply result;
    result.httpStatus = httpStatus;
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (httpStatus >= 400) {
        const QString reason = consoleSafeLine(json.isObject() ? serverReason(json.object()) : QString());
        // The reason is inserted last, so a "%1" within the server's text is not taken for a
        // placeholder. A 404 with the reason "missing" ends in "status 404: missing."
        result.error =
            reason.isEmpty()
                ? QStringLiteral("The catalogue server answered with status %1.").arg(httpStatus)
                : QStringLiteral("The catalogue server answered with status %1: %2.").arg(httpStatus).arg(reason);
    } else if (parseError.error != QJsonParseError::NoError) {
        result.error = QStringLiteral("The catalogue server sent malformed JSON: %1.").arg(parseError.errorString());
    } else if (!json.isObject()) {
        result.error = QStringLiteral("The catalogue server sent JSON that is not an object.");
    } else {
        result.body = json.object();
    }
    return result;
}

// Every outcome that reaches done goes through the finished handler. The checks on redirects, size
// and time only call stop(), which notes a reason in the shared state and aborts; the abort makes
// the reply finish, and the handler turns the note into the error.
void getJsonObject(QNetworkAccessManager *network, QNetworkRequest request, ReplyLimits limits, QObject *owner,
                   std::function<void(JsonReply)> done)
{
    request.setRawHeader("Accept", "application/json");
    // Under this policy Qt holds each redirect until redirectAllowed is emitted, which the
    // redirected handler below does only for the same origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // The first address is kept for the whole request, so every hop of a chain is compared with
    // the start and not with the hop before.
    const QUrl origin = request.url();
    QNetworkReply *reply = network->get(request);
    auto state = std::make_shared<ReplyState>();
    // The reply stays a child of the manager, which deletes it first should the manager go first.
    // Should the owner go first, it takes the reply along, silently: its handlers below are
    // disconnected before the abort, so done is never called.
    QObject::connect(owner, &QObject::destroyed, reply, [reply, owner] {
        QObject::disconnect(reply, nullptr, owner, nullptr);
        reply->abort();
        reply->deleteLater();
    });

    // The first reason wins, and a reply that has finished is left alone. The reason must be
    // stored before abort(), which can run the finished handler before it returns.
    const auto stop = [reply, state](QString reason) {
        if (!state->stoppedBecause.isEmpty() || reply->isFinished())
            return;
        state->stoppedBecause = std::move(reason);
        reply->abort();
    };

    QObject::connect(reply, &QNetworkReply::redirected, owner, [reply, origin, stop](const QUrl &target) {
        // Resolving first lets a relative target such as "/db" pass as the same origin.
        if (sameOrigin(origin, origin.resolved(target)))
            emit reply->redirectAllowed();
        else
            stop(QStringLiteral("the server redirected to another server"));
    });
    const auto checkSize = [limits, stop](qint64 bytes) {
        if (bytes > limits.maxBytes)
            stop(QStringLiteral("the answer is larger than %1 bytes").arg(limits.maxBytes));
    };
    // A declared length over the cap ends the request before the body is read. Without the header
    // the value is 0 and passes, which leaves the limit to the two checks below.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, owner, [reply, checkSize] {
        checkSize(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    // The total is -1 while the length is unknown; the larger of the two is then the count
    // received.
    QObject::connect(reply, &QNetworkReply::downloadProgress, owner,
                     [checkSize](qint64 received, qint64 total) { checkSize(std::max(received, total)); });
    // Nothing is read from the reply before it finishes, so the available bytes are the whole body
    // held so far.
    QObject::connect(reply, &QNetworkReply::readyRead, owner,
                     [reply, checkSize] { checkSize(reply->bytesAvailable()); });

    // One deadline for the whole request: unlike the transfer timeout, it does not start again
    // with every byte that arrives.
    auto *deadline = new QTimer(reply);
    // The timer is a child of the reply and goes with it. Should it still fire after the reply has
    // finished, stop() does nothing.
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, owner, [stop] { stop(QStringLiteral("the request timed out")); });
    deadline->start(limits.timeoutMs);

    QObject::connect(reply, &QNetworkReply::finished, owner, [reply, state, done = std::move(done)] {
        if (state->answered)
            return;
        state->answered = true;
        // Deferred because this runs inside a signal of the reply, which is also still read below.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        JsonReply result;
        // Comes first because an abort leaves the reply with a cancellation error, which would
        // otherwise make an oversized answer read as a timeout.
        if (!state->stoppedBecause.isEmpty()) {
            result.httpStatus = status;
            result.error = QStringLiteral("The catalogue could not be loaded: %1.").arg(state->stoppedBecause);
        } else if (status < 400 && reply->error() != QNetworkReply::NoError) {
            // The status is 0 when no HTTP answer came. Qt also sets an error for statuses of 400
            // and above; the condition leaves those to jsonReplyFromBytes(), which can quote the
            // server's reason.
            result.httpStatus = status;
            result.error = QStringLiteral("The catalogue could not be loaded: %1.").arg(transportError(reply->error()));
        } else {
            result = jsonReplyFromBytes(status, reply->readAll());
        }
        if (!result.body)
            qCDebug(lcCatalogue) << "catalogue request failed, HTTP status" << status << "network error"
                                 << reply->error() << ":" << result.error;
        done(std::move(result));
    });
}
