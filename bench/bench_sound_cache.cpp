// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept sounds' folder after sounds totalling three times its limit were played: each is
// fetched from the HTTP server as the player fetches it (SoundFetcher into the cache), one after
// the other. Prints the folder's size on disk against the limit.
// Usage: bench_sound_cache <http base> <http root> <limit in MB>

#include "platform/SystemClock.h"
#include "playback/SoundCache.h"
#include "playback/SoundFetcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_sound_cache <http base> <http root> <limit in MB>\n");
        return 2;
    }
    const QString base = QString::fromLocal8Bit(argv[1]);
    const QString root = QString::fromLocal8Bit(argv[2]);
    const qint64 limit = QByteArray(argv[3]).toLongLong() * 1000 * 1000;
    QDir().mkpath(root + QStringLiteral("/bench_cache"));

    // Sounds of 1 to 9 MB (as the catalogue's are), until they total three times the limit.
    QList<QUrl> addresses;
    qint64 total = 0;
    for (int i = 0; total < 3 * limit; ++i) {
        const qint64 size = (1 + QRandomGenerator::global()->bounded(9)) * 1000 * 1000;
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        const QString name = QStringLiteral("bench_cache/sound%1.mp3").arg(i);
        QFile file(root + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
            return 1;
        addresses.append(QUrl(base + name));
        total += size;
    }

    QTemporaryDir folder;
    SystemClock clock;
    QNetworkAccessManager network;
    SoundCache cache(folder.path(), &clock, &network);
    cache.setLimitBytes(limit);
    for (const QUrl &address : std::as_const(addresses)) {
        SoundFetcher fetcher(address, clock, network, {}, &cache);
        QEventLoop loop;
        QObject::connect(&fetcher, &SoundFetcher::completed, &loop, &QEventLoop::quit);
        if (!fetcher.isComplete())
            loop.exec();
        if (!fetcher.isKept())
            std::fprintf(stderr, "%s was not kept\n", qPrintable(address.toString()));
    }
    qint64 onDisk = 0;
    for (QDirIterator it(folder.path(), QDir::Files | QDir::Hidden); it.hasNext();) {
        it.next();
        onDisk += it.fileInfo().size();
    }
    std::printf("sound_cache: played %lld sounds, %.0f MB, into a limit of %.0f MB: %.1f MB kept (%.1f MB of sounds)\n",
                static_cast<long long>(addresses.size()), double(total) / 1e6, double(limit) / 1e6,
                double(onDisk) / 1e6, double(cache.keptBytes()) / 1e6);
    std::printf("ratio: %.2f (goal <= 1, the folder against the limit)\n", double(onDisk) / double(limit));
    QDir(root + QStringLiteral("/bench_cache")).removeRecursively();
    return 0;
}
