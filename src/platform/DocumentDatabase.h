// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// One document of a collection: its key in the database and its fields. Field values keep the
// type the database gave them (text is a QString, numbers are numbers, ...), so a reader can
// tell a text field from a number that merely looks like one.
struct Document {
    QString key;
    QVariantMap fields;
};

struct CollectionReadResult {
    QList<Document> documents;    // in the order the database returned them
    std::optional<QString> error; // a readable description when the read failed
    // The database's own mark of the collection's state as read (CouchDB's update sequence), to
    // ask next time whether anything changed; empty when the backend has none.
    QString version;
    // readCollectionIfChanged found the collection as it was: no documents were read.
    bool unchanged = false;

    static CollectionReadResult failure(QString description) { return {{}, std::move(description), {}, false}; }
};

// Read-only access to a document database: read every document of one collection, once.
// The callback runs exactly once, on the GUI thread, after the whole collection was read or
// the read failed; the call itself never blocks.
class DocumentDatabase {
public:
    using ReadCallback = std::function<void(CollectionReadResult)>;
    virtual ~DocumentDatabase() = default;
    virtual void readCollection(const QString &collection, ReadCallback done) = 0;
    // The same read, unless the database can tell cheaply that the collection is still at
    // knownVersion (a version an earlier read gave); it then answers unchanged with no documents.
    // Backends that cannot tell read the whole collection.
    virtual void readCollectionIfChanged(const QString &collection, const QString &knownVersion, ReadCallback done)
    {
        Q_UNUSED(knownVersion);
        readCollection(collection, std::move(done));
    }
};

// Where the catalogue lives and how to reach it. The scheme of the address picks the backend:
// file: or qrc:                      a JSON file {"<collection>": [ {fields...}, ... ]}
// couchdb+http: / couchdb+https:     a CouchDB server (address of the server, or of a database)
// firestore+https: / firestore+http: a Firestore REST "documents" root
struct DatabaseSettings {
    QUrl address;
    QString couchDatabase = QStringLiteral("sounds"); // CouchDB names are lower case only
    QString apiKey;                                   // Firestore; a secret, never printed
    int transferTimeoutMs = 15000;                    // the whole of one request, first byte to last
    int pageSize = 0;                                 // 0: the backend's own default
    // What a hostile or broken server can cost: the bytes of one answer (a file for file:), and
    // the pages of one read. A real page of sounds is a few hundred kilobytes.
    qint64 maxReplyBytes = 8 * 1024 * 1024;
    int maxPages = 1000;
};

// Builds the backend for settings.address; a scheme it does not know gives a database whose
// reads fail with a message that names the scheme.
std::unique_ptr<DocumentDatabase> makeDocumentDatabase(const DatabaseSettings &settings,
                                                       QNetworkAccessManager *network);
