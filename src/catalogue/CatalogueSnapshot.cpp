// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueSnapshot.h"

#include "platform/LogCategories.h"
#include "platform/WholeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

// Turns a list of sounds and its version into one compact JSON object on disk, and back again.
// Saving and loading share the keys below, so a renamed key no longer matches files already
// written. A load checks the source and the shape first and then takes the entries all or nothing,
// so the caller gets either the full list or nullopt.
const QString SourceKey = QStringLiteral("source");
const QString VersionKey = QStringLiteral("version");
const QString SoundsKey = QStringLiteral("sounds");
const QString IdKey = QStringLiteral("id");
const QString NameKey = QStringLiteral("Name");

// Far more than any catalogue: a file grown past it is not read into memory.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

} // namespace

CatalogueSnapshot::CatalogueSnapshot(QString filePath, QString source)
    : m_filePath(std::move(filePath))
    , m_source(std::move(source))
{
}

QString CatalogueSnapshot::defaultFilePath(const QString &source)
{
    // Sixteen hex digits keep 64 bits of the digest, a short name free of characters a path cannot
    // hold. Should two sources ever share one, the source check in load still refuses the other's
    // copy.
    const QByteArray hash = QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/catalogue-") +
           QString::fromLatin1(hash) + QStringLiteral(".json");
}

std::optional<CatalogueSnapshot::Contents> CatalogueSnapshot::load() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > MaxFileBytes)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Text that does not parse gives an empty object, which the array check below turns away even
    // when m_source is empty.
    const QJsonObject root = document.object();
    if (root.value(SourceKey).toString() != m_source || !root.value(SoundsKey).isArray())
        return std::nullopt;
    Contents contents;
    // A missing or non-text version reads as empty, and the sounds are still used.
    contents.version = root.value(VersionKey).toString();
    for (const QJsonValue &value : root.value(SoundsKey).toArray()) {
        const QJsonValue id = value[IdKey];
        const QJsonValue name = value[NameKey];
        // The file is ours, but the disk is not: anything else means it was damaged.
        if (!id.isString() || !name.isString()) {
            qCInfo(lcCatalogue) << "The kept catalogue" << m_filePath << "is damaged; not used";
            return std::nullopt;
        }
        contents.sounds.append({id.toString(), name.toString()});
    }
    return contents;
}

bool CatalogueSnapshot::save(const Contents &contents) const
{
    QJsonArray sounds;
    for (const Sound &sound : contents.sounds)
        sounds.append(QJsonObject{{IdKey, sound.id}, {NameKey, sound.nameSound}});
    const QJsonObject root{{SourceKey, m_source}, {VersionKey, contents.version}, {SoundsKey, sounds}};

    // The cache folder may not exist yet; mkpath also succeeds when it already does.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QString error;
    if (!replaceFileWhole(m_filePath, QJsonDocument(root).toJson(QJsonDocument::Compact), &error)) {
        qCInfo(lcCatalogue) << "Cannot keep the catalogue in" << m_filePath << ":" << error;
        return false;
    }
    return true;
}
