// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QObject>
#include <QSettings>

#include <memory>
#include <optional>

// The app's preferences: single keys in an INI file (by default under the XDG config folder).
// Reads are typed: a value of another type, or one that cannot be read, is absent and the
// caller's default applies. A file that cannot be parsed is moved aside to "<file>.corrupt"
// and the store starts empty, so a damaged file never stops the app or blocks new writes.
class KeyValueStore : public QObject {
    Q_OBJECT
public:
    // An empty path means the default file for this user.
    explicit KeyValueStore(const QString &filePath = {}, QObject *parent = nullptr);
    ~KeyValueStore() override;

    QString filePath() const;

    std::optional<qint64> integer(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    std::optional<QDateTime> date(const QString &key) const;

    qint64 integer(const QString &key, qint64 fallback) const { return integer(key).value_or(fallback); }
    bool boolean(const QString &key, bool fallback) const { return boolean(key).value_or(fallback); }
    QString string(const QString &key, const QString &fallback) const { return string(key).value_or(fallback); }

    void setInteger(const QString &key, qint64 value);
    void setBoolean(const QString &key, bool value);
    void setString(const QString &key, const QString &value);
    void setDate(const QString &key, const QDateTime &value);
    void remove(const QString &key);
    bool contains(const QString &key) const;

    // While a batch lives, writes change the values (and tell of it) at once but reach the file
    // together when it goes: each write of the file locks it, writes a copy, syncs it to the disk
    // and renames it, so several keys written at one moment (the launch, the exit) cost one.
    class Batch {
    public:
        explicit Batch(KeyValueStore *store);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        KeyValueStore *m_store;
    };

signals:
    // Every view bound to a key sees a write at once.
    void valueChanged(const QString &key);
    // The file could not be written (a read-only file or folder, a full disk): emitted once, at
    // the first write that fails, with a line for the console. Values still change in memory.
    void writeFailed(const QString &description);

private:
    std::optional<QString> rawText(const QString &key) const;
    void write(const QString &key, const QVariant &value);
    void syncAndCheck();

    std::unique_ptr<QSettings> m_settings;
    bool m_writeFailureReported = false;
    int m_batches = 0;
    bool m_unsynced = false;
};
