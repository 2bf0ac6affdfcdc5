// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DocumentDatabase.h"

#include <QJsonObject>

class QNetworkAccessManager;

// Reads a collection through the Firestore REST API: GET <root>/<collection>?pageSize=N, then
// again with each pageToken until the answer has none. The API key travels in a request header,
// never in the address, so it cannot leak through logs of addresses.
class FirestoreDatabase final : public DocumentDatabase {
public:
    FirestoreDatabase(QUrl documentsRoot, const DatabaseSettings &settings, QNetworkAccessManager *network);
    void readCollection(const QString &collection, ReadCallback done) override;

    // Firestore's typed value ({"stringValue": "x"}, {"integerValue": "3"}, ...) as a QVariant of
    // the matching type; only a stringValue becomes a QString.
    static QVariant fromTypedValue(const QJsonObject &value);

private:
    struct Read;
    void fetchPage(std::shared_ptr<Read> read);

    QUrl m_root;
    QByteArray m_apiKey;
    int m_timeoutMs;
    int m_pageSize;
    QNetworkAccessManager *m_network;
};
