// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DocumentDatabase.h"
#include "NetworkReplies.h"

#include <QJsonObject>
#include <QObject>

class QNetworkAccessManager;

// Reads a collection from a CouchDB database through _all_docs?include_docs=true, one page of
// pageSize rows at a time, so a large collection never arrives as one huge response. Design
// documents are not part of the collection. A read stops with an error when a page would start
// again from a key it already started from, or after the configured number of pages, so a server
// that never moves forward cannot keep it going. Destroying the database aborts a read in flight.
class CouchDbDatabase final : public DocumentDatabase {
public:
    // address: http(s)://host:port/<database>; with no path the configured database name is used.
    CouchDbDatabase(QUrl address, const DatabaseSettings &settings, QNetworkAccessManager *network);
    void readCollection(const QString &collection, ReadCallback done) override;
    // Asks the database for its update sequence first (one small request); the pages are read
    // only when it differs from knownVersion.
    void readCollectionIfChanged(const QString &collection, const QString &knownVersion, ReadCallback done) override;

    // The update sequence of a database's information, as compact text (CouchDB 2 and later
    // send a string, PouchDB Server and CouchDB 1 a number); empty when there is none.
    static QString updateSequence(const QJsonObject &info);

    // One _all_docs answer: its documents (design documents left out), how many rows it had and
    // the key of its last row, from which the next page starts.
    struct Page {
        QList<Document> documents;
        qsizetype rowCount = 0;
        std::optional<QString> lastKey;
        std::optional<QString> error;
    };
    static Page parsePage(const QJsonObject &body);

    // CouchDB's rule for database names: a lower-case letter, then lower-case letters, digits and
    // _ $ ( ) + - /, at most 238 characters.
    static bool isValidDatabaseName(const QString &name);

private:
    struct Read;
    void fetchPage(std::shared_ptr<Read> read);

    QUrl m_databaseUrl;
    ReplyLimits m_limits;
    int m_maxPages;
    int m_pageSize;
    QNetworkAccessManager *m_network;
    QObject m_replies; // context of the replies in flight, which it aborts; last, so destroyed first
};
