// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DocumentDatabase.h"

class QNetworkAccessManager;

// Reads a collection from a CouchDB database through _all_docs?include_docs=true, one page of
// pageSize rows at a time, so a large collection never arrives as one huge response. Design
// documents are not part of the collection.
class CouchDbDatabase final : public DocumentDatabase {
public:
    // address: http(s)://host:port/<database>; with no path the configured database name is used.
    CouchDbDatabase(QUrl address, const DatabaseSettings &settings, QNetworkAccessManager *network);
    void readCollection(const QString &collection, ReadCallback done) override;

private:
    struct Read;
    void fetchPage(std::shared_ptr<Read> read);

    QUrl m_databaseUrl;
    int m_timeoutMs;
    int m_pageSize;
    QNetworkAccessManager *m_network;
};
