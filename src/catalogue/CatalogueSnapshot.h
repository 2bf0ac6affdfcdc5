// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

#include <QList>
#include <QString>

#include <optional>

// The catalogue's last complete, valid read, kept in one JSON file so the grid can be filled at
// launch before (or without) the server. The file names the catalogue it was read from, so a copy
// of another catalogue (the address changed in the settings) is never shown. It is replaced in
// one step (written whole under a temporary name, then renamed), so a crash or a full disk leaves
// the previous copy or the new one, never a mix of the two.
class CatalogueSnapshot {
public:
    struct Contents {
        QList<Sound> sounds;
        // The database's own mark of what was read (CouchDB's update sequence); empty when the
        // backend has none.
        QString version;
        friend bool operator==(const Contents &, const Contents &) = default;
    };

    // source: what identifies the catalogue (its address without user or password).
    CatalogueSnapshot(QString filePath, QString source);

    // The kept copy, when there is one for this source and it reads whole.
    std::optional<Contents> load() const;
    // False when it could not be written whole; the previous copy is then left as it was.
    bool save(const Contents &contents) const;

    QString filePath() const { return m_filePath; }
    // $XDG_CACHE_HOME/sonavia/catalogue-<hash of the source>.json: each catalogue keeps its own
    // copy, so going back to one used before (the embedded one, say) does not lose another's.
    static QString defaultFilePath(const QString &source);

private:
    QString m_filePath;
    QString m_source;
};
