// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helper of the playback benchmarks (bench/loop_seam.sh, bench/playback_cpu.sh).
//   bench_playback tone FILE.wav SECONDS          writes the benchmark's tone
//   bench_playback play looping|qmediaplayer URL SECONDS
//                                                 loops URL through AudioPlayer for SECONDS, no window;
//                                                 prints the seams told and its resident memory
//   bench_playback seams FILE.raw                 silences in a recording (s16le, 44.1 kHz, stereo)
#include "support/MediaStreamPlayer.h"

#include "platform/SystemClock.h"
#include "playback/AudioPlayer.h"
#include "playback/MixOutput.h"
#include "playback/PlayerFactory.h"

#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int rate = 44100;
constexpr int channels = 2;

int writeTone(const QString &path, double seconds)
{
    // Two tones over an offset that keeps the signal above 2000: every run of near-zero samples
    // in a recording is a gap in playback.
    const int frames = int(seconds * rate);
    QByteArray pcm(frames * channels * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const auto sample =
            qint16(14000 + 8000 * std::sin(2 * M_PI * 330.0 * t) + 4000 * std::sin(2 * M_PI * 97.0 * t));
        for (int c = 0; c < channels; ++c)
            qToLittleEndian(sample, pcm.data() + (i * channels + c) * 2);
    }
    QByteArray wav("RIFF");
    auto put32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto put16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    put32(36 + pcm.size());
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(channels);
    put32(rate);
    put32(rate * channels * 2);
    put16(channels * 2);
    put16(16);
    wav.append("data");
    put32(pcm.size());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav + pcm) != wav.size() + pcm.size())
        return 1;
    return 0;
}

// Prints every run of near-silent frames between the first and the last sound, and a summary
// line "seams: N max_ms: X total_ms: Y".
int findSeams(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray raw = file.readAll();
    const qsizetype frames = raw.size() / (channels * 2);
    auto quiet = [&raw](qsizetype frame) {
        for (int c = 0; c < channels; ++c)
            if (std::abs(qFromLittleEndian<qint16>(raw.constData() + (frame * channels + c) * 2)) > 200)
                return false;
        return true;
    };
    qsizetype first = 0;
    while (first < frames && quiet(first))
        ++first;
    // Nothing heard at all: no sound to search, and no seam (the caller sees 0 s of sound).
    if (first == frames) {
        std::printf("sound: 0.000 s\nseams: 0 max_ms: 0.000 total_ms: 0.000\n");
        return 0;
    }
    qsizetype last = frames - 1;
    while (last > first && quiet(last))
        --last;
    // A player that is closed fades out over its last tens of milliseconds; a tone passing zero
    // at that low level is no seam, so the last 100 ms are left out of the search.
    const qsizetype searchEnd = std::max(first, last - rate / 10);
    // The tone crosses zero for a frame or two; a silence is longer than 8 frames (0.18 ms).
    const qsizetype minimum = 8;
    int seams = 0;
    double maxMs = 0, totalMs = 0;
    for (qsizetype i = first; i <= searchEnd;) {
        if (!quiet(i)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end <= last && quiet(end))
            ++end;
        if (end - i > minimum) {
            const double ms = 1000.0 * double(end - i) / rate;
            std::printf("silence at %.3f s: %.3f ms\n", double(i) / rate, ms);
            ++seams;
            maxMs = std::max(maxMs, ms);
            totalMs += ms;
        }
        i = end;
    }
    std::printf("sound: %.3f s\nseams: %d max_ms: %.3f total_ms: %.3f\n", double(last - first) / rate, seams, maxMs,
                totalMs);
    return 0;
}

int play(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString kind = QString::fromLocal8Bit(argv[2]);
    const QUrl url = QUrl::fromUserInput(QString::fromLocal8Bit(argv[3]), QStringLiteral("."), QUrl::AssumeLocalFile);
    const double seconds = QByteArray(argv[4]).toDouble();
    SystemClock clock;
    QNetworkAccessManager network;
    // "mix": the app's path, the player a layer of the one mix output.
    MixOutput mix;
    AudioPlayer audio(kind == QLatin1String("qmediaplayer") ? mediaStreamPlayerFactory()
                                                            : loopingPlayerFactory(&clock, &network),
                      nullptr, nullptr, kind == QLatin1String("mix") ? &mix : nullptr, nullptr);
    int ends = 0;
    audio.loadSound(url, QStringLiteral("Bench"), QUrl());
    QObject::connect(audio.player(), &StreamingPlayer::endOfItem, [&ends] { ++ends; });
    audio.playCommand();
    QTimer::singleShot(int(seconds * 1000), &app, &QCoreApplication::quit);
    app.exec();
    std::printf("ends: %d\n", ends);
    // Resident memory now and at its peak, as the kernel counts it.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:") || line.startsWith("VmHWM:"))
                std::printf("%s\n", line.simplified().constData());
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray command = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (command == "tone" && argc == 4)
        return writeTone(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toDouble());
    if (command == "seams" && argc == 3)
        return findSeams(QString::fromLocal8Bit(argv[2]));
    if (command == "play" && argc == 5)
        return play(argc, argv);
    std::fprintf(stderr,
                 "usage: bench_playback tone FILE SECONDS | play looping|mix|qmediaplayer URL SECONDS | seams FILE\n");
    return 2;
}
