// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAtomicInteger>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// The image loader's network side: every network access manager of the QML engine (the image
// reader thread makes its own) caches replies on disk, in a folder of a bounded size; a reply
// without its own lifetime stays fresh for a week, so covers show without a round trip once seen. A reply whose body is
// larger than maxBodyBytes is cut off (the picture stays empty), so one huge cover cannot fill
// the memory: the image reader keeps the whole body in memory before decoding it.
class CoverNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 DefaultCacheBytes = 64LL * 1024 * 1024;
    static constexpr qint64 DefaultMaxBodyBytes = 32LL * 1024 * 1024;
    static constexpr int TransferTimeoutMs = 30000;
    static constexpr int DefaultLifetimeDays = 7;

    // An empty cacheDirectory means defaultCacheDirectory().
    explicit CoverNetworkFactory(QString cacheDirectory = {}, qint64 maxCacheBytes = DefaultCacheBytes,
                                 qint64 maxBodyBytes = DefaultMaxBodyBytes);

    // Called by the engine on whichever thread needs a manager; thread-safe.
    QNetworkAccessManager *create(QObject *parent) override;

    QString cacheDirectory() const { return m_directory; }
    qint64 maxCacheBytes() const { return m_maxCacheBytes; }
    qint64 maxBodyBytes() const { return m_maxBodyBytes; }

    // "covers" in the user's XDG cache folder for this app.
    static QString defaultCacheDirectory();

private:
    QString m_directory;
    qint64 m_maxCacheBytes;
    qint64 m_maxBodyBytes;
    QAtomicInteger<int> m_created;
};
