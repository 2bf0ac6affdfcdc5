// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Keeps preferences as text in an INI file and gives them back as typed optionals. The setters
// turn a value into text and go through write, which stores it, asks for a sync and then emits
// valueChanged. The typed getters go through rawText and yield nullopt for an entry that is absent
// or does not parse, which leaves the default to the caller. Open Batch objects hold back the
// sync, but not the signals, until the last one is destroyed.
QString defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/sonavia/preferences.ini");
}

} // namespace

KeyValueStore::KeyValueStore(const QString &filePath, QObject *parent)
    : QObject(parent)
{
    const QString path = filePath.isEmpty() ? defaultFilePath() : filePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (m_settings->status() != QSettings::NoError) {
        // Keep the damaged file for whoever wants to look at it, and start afresh.
        m_settings.reset();
        // QFile::rename does not overwrite an existing file, so an older .corrupt copy has to go
        // first. Only the latest damaged file is kept.
        QFile::remove(path + QStringLiteral(".corrupt"));
        QFile::rename(path, path + QStringLiteral(".corrupt"));
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
}

KeyValueStore::~KeyValueStore() = default;

QString KeyValueStore::filePath() const
{
    return m_settings->fileName();
}

std::optional<QString> KeyValueStore::rawText(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    // QSettings reads an unquoted INI value with commas as a string list, so such a hand-edited
    // entry counts as absent.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<qint64> KeyValueStore::integer(const QString &key) const
{
    const auto text = rawText(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<bool> KeyValueStore::boolean(const QString &key) const
{
    // An empty optional equals neither literal, so an absent key ends in nullopt, as do texts such
    // as "TRUE" or "1".
    const auto text = rawText(key);
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<QString> KeyValueStore::string(const QString &key) const
{
    return rawText(key);
}

std::optional<QDateTime> KeyValueStore::date(const QString &key) const
{
    const auto text = rawText(key);
    if (!text)
        return std::nullopt;
    const QDateTime value = QDateTime::fromString(*text, Qt::ISODateWithMs);
    return value.isValid() ? std::optional(value) : std::nullopt;
}

// The batch keeps a plain pointer, so the store must outlive it. Batches may overlap: with two
// open the count goes 2, 1, 0, and only the last destructor syncs, provided something changed
// meanwhile.
KeyValueStore::Batch::Batch(KeyValueStore *store)
    : m_store(store)
{
    ++m_store->m_batches;
}

KeyValueStore::Batch::~Batch()
{
    if (--m_store->m_batches == 0 && m_store->m_unsynced)
        m_store->syncAndCheck();
}

void KeyValueStore::syncAndCheck()
{
    if (m_batches > 0) {
        m_unsynced = true;
        return;
    }
    m_unsynced = false;
    m_settings->sync();
    // Once the flag is set, later failures stay quiet, so an unwritable file does not raise a
    // signal for each change.
    if (m_settings->status() == QSettings::NoError || m_writeFailureReported)
        return;
    m_writeFailureReported = true;
    emit writeFailed(QStringLiteral("The settings file %1 cannot be written: changes will not be kept.")
                         .arg(m_settings->fileName()));
}

void KeyValueStore::write(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    syncAndCheck();
    // Listeners are told even if the sync failed or a batch postponed it, because QSettings
    // already returns the new value from memory.
    emit valueChanged(key);
}

void KeyValueStore::setInteger(const QString &key, qint64 value)
{
    write(key, QString::number(value));
}

void KeyValueStore::setBoolean(const QString &key, bool value)
{
    write(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void KeyValueStore::setString(const QString &key, const QString &value)
{
    write(key, value);
}

void KeyValueStore::setDate(const QString &key, const QDateTime &value)
{
    // Qt's ISO text carries no offset for a plain local time. Fixing the offset first gives an
    // ending such as "+02:00", so the text still names the same instant after the system's time
    // zone changes.
    write(key, value.toOffsetFromUtc(value.offsetFromUtc()).toString(Qt::ISODateWithMs));
}

void KeyValueStore::remove(const QString &key)
{
    m_settings->remove(key);
    syncAndCheck();
    emit valueChanged(key);
}

bool KeyValueStore::contains(const QString &key) const
{
    return m_settings->contains(key);
}
