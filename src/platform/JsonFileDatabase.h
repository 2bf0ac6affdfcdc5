// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DocumentDatabase.h"

#include <memory>

// A catalogue kept in one JSON file: {"Sounds": [{"id": "...", "Name": "..."}, ...]}. The embedded
// default catalogue is such a file. Documents keep the file's order.
//
// The file is read and parsed on a worker thread, so a slow disk never stalls the window. Only a
// regular file no larger than the size cap is read: a device (/dev/zero), a pipe with no writer or
// a huge file gives one error instead of a frozen window or an exhausted memory. Destroying the
// database drops an answer still on its way.
class JsonFileDatabase final : public DocumentDatabase {
public:
    explicit JsonFileDatabase(QUrl file, qint64 maxBytes = DatabaseSettings().maxReplyBytes);
    void readCollection(const QString &collection, ReadCallback done) override;

    // The parsing step on its own, for tests.
    static CollectionReadResult parse(const QByteArray &json, const QString &collection);
    // Reads and parses the file, blocking; what the worker thread runs.
    static CollectionReadResult readFile(const QUrl &file, const QString &collection, qint64 maxBytes);

private:
    QUrl m_file;
    qint64 m_maxBytes;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // answers check it on the GUI thread
};
