// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentRange.h"

#include <QRegularExpression>

// Builds the request for a sound, from its start or from a byte offset, and reads the
// Content-Range value that says which bytes a partial answer holds.
bool parseContentRange(const QByteArray &value, qint64 &first, qint64 &total)
{
    static const QRegularExpression pattern(QStringLiteral("^bytes\\s+(\\d+)-\\d+/(\\d+|\\*)$"));
    const auto match = pattern.match(QString::fromLatin1(value.trimmed()));
    if (!match.hasMatch())
        return false;
    first = match.captured(1).toLongLong();
    total = match.captured(2) == QLatin1String("*") ? -1 : match.captured(2).toLongLong();
    return true;
}

QNetworkRequest soundRequest(const QUrl &url, int timeoutMs, qint64 from, const QByteArray &ifRange)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    // From 0 the request carries no Range header; If-Range means nothing without Range, hence the
    // nesting.
    if (from > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(from) + '-');
        if (!ifRange.isEmpty())
            request.setRawHeader("If-Range", ifRange);
    }
    return request;
}
