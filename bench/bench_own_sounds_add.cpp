// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A folder of many sound files added to "Your sounds" in the real app (offscreen), as a drop of
// the folder would: how long until every file is in, and how responsive the interface thread
// stays meanwhile (the longest gap between the turns of a 10 ms timer on it, which also draws
// the window), against the same app left alone for as long.
//   bench_own_sounds_add <number of files> <empty work folder>
// prints
//   files=<n> added=<count> seconds=<s> max_gap_ms=<busy> idle_max_gap_ms=<idle>
#include "app/AppConfig.h"
#include "app/SonaviaApp.h"
#include "platform/KeyValueStore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QTimer>
#include <QtEndian>

#include <cstdio>

namespace {

QByteArray shortWav()
{
    const int frames = 44100 / 5;
    QByteArray wav("RIFF");
    const auto put = [&wav](quint32 value, int bytes) {
        char b[4];
        qToLittleEndian(value, b);
        wav.append(b, bytes);
    };
    put(36 + frames * 4, 4);
    wav.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(44100, 4);
    put(44100 * 4, 4);
    put(4, 2);
    put(16, 2);
    wav.append("data");
    put(frames * 4, 4);
    QByteArray pcm(frames * 4, '\0');
    for (int i = 0; i < pcm.size(); i += 2)
        pcm[i] = char(i % 97);
    return wav + pcm;
}

// The longest wait between turns of a 10 ms timer while the event loop runs until done().
template<typename Done> qint64 longestGap(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (done() || now > timeoutMs)
            loop.quit();
    });
    tick.start(10);
    loop.exec();
    return longest;
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_own_sounds_add <files> <empty work folder>\n");
        return 2;
    }
    const int count = args.at(1).toInt();
    const QString work = QDir(args.at(2)).absolutePath();
    // The app's own folders go to the work folder: the watched folder stays empty and the covers
    // are written there.
    qputenv("XDG_DATA_HOME", QFile::encodeName(work + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work + QStringLiteral("/cache")));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("sonavia-bench"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    const QString files = work + QStringLiteral("/files");
    QDir().mkpath(files);
    const QByteArray wav = shortWav();
    for (int i = 0; i < count; ++i) {
        QFile file(files + QStringLiteral("/recording %1.wav").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
            return 1;
    }
    const QString settings = work + QStringLiteral("/settings.ini");
    KeyValueStore(settings).setBoolean(QStringLiteral("OnBoaerding"), false);
    QCommandLineParser parser;
    AppConfig::addOptions(parser);
    parser.process(QStringList{QStringLiteral("bench"), QStringLiteral("--settings"), settings});
    AppConfig config;
    QString error;
    if (!AppConfig::fromCommandLine(parser, config, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SonaviaApp sonavia(std::move(config));
    QQmlApplicationEngine engine;
    if (!sonavia.start(engine))
        return 1;
    // The sounds tab is up and settled.
    longestGap([&] { return sonavia.splashScreen(); }, 20000);
    QElapsedTimer settle;
    settle.start();
    longestGap([&] { return settle.elapsed() > 3000; }, 5000);

    OwnSoundLibrary *library = sonavia.ownSounds();
    QElapsedTimer adding;
    adding.start();
    // From inside the measured loop, as a drop on the window would: the call itself (the folder
    // listed, its files queued) counts as a wait of the interface thread too.
    QTimer::singleShot(0, library, [library, &files] { library->addFiles({files}); });
    const qint64 busyGap = longestGap([&] { return !library->busy(); }, 600000);
    const double seconds = adding.elapsed() / 1000.0;
    QElapsedTimer idle;
    idle.start();
    const qint64 idleGap = longestGap([&] { return idle.elapsed() > qint64(seconds * 1000); }, 600000);
    std::printf("files=%d added=%d seconds=%.2f max_gap_ms=%lld idle_max_gap_ms=%lld\n", count, library->rowCount(),
                seconds, static_cast<long long>(busyGap), static_cast<long long>(idleGap));
    return library->rowCount() == count ? 0 : 1;
}
