// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DocumentDatabase.h"

// A catalogue kept in one JSON file: {"Sounds": [{"id": "...", "Name": "..."}, ...]}. The embedded
// default catalogue is such a file. Documents keep the file's order.
class JsonFileDatabase final : public DocumentDatabase {
public:
    explicit JsonFileDatabase(QUrl file) : m_file(std::move(file)) {}
    void readCollection(const QString &collection, ReadCallback done) override;

    // The parsing step on its own, for tests.
    static CollectionReadResult parse(const QByteArray &json, const QString &collection);

private:
    QUrl m_file;
};
