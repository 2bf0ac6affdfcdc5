// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DocumentDatabase.h"
#include "NetworkReplies.h"

#include <QJsonObject>
#include <QObject>

class QNetworkAccessManager;

// Reads a collection through the Firestore REST API: GET <root>/<collection>?pageSize=N, then
// again with each pageToken until the answer has none. The API key travels in a request header,
// never in the address, so it cannot leak through logs of addresses, and redirects are followed
// only on the same server, so it cannot leak to another one. A token seen before, or more pages
// than the settings allow, ends the read with an error. Destroying the database aborts a read in
// flight.
class FirestoreDatabase final : public DocumentDatabase {
public:
    FirestoreDatabase(QUrl documentsRoot, const DatabaseSettings &settings, QNetworkAccessManager *network);
    void readCollection(const QString &collection, ReadCallback done) override;

    // One list answer: its documents, keyed by their resource name, and the token of the next page
    // (empty on the last page).
    struct Page {
        QList<Document> documents;
        QString nextPageToken;
        std::optional<QString> error;
    };
    static Page parsePage(const QJsonObject &body);

    // Firestore's typed value ({"stringValue": "x"}, {"integerValue": "3"}, ...) as a QVariant of
    // the matching type; only a stringValue becomes a QString.
    static QVariant fromTypedValue(const QJsonObject &value);

private:
    struct Read;
    void fetchPage(std::shared_ptr<Read> read);

    QUrl m_root;
    QByteArray m_apiKey;
    ReplyLimits m_limits;
    int m_maxPages;
    int m_pageSize;
    QNetworkAccessManager *m_network;
    QObject m_replies; // context of the replies in flight, which it aborts; last, so destroyed first
};
