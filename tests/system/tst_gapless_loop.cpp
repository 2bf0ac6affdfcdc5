// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The looping player on files from ordinary encoders, decoded by the real decoder (GStreamer):
// the loop holds exactly the original samples, in place, so the end runs into the start as any
// two samples follow each other. Files are made at test time by ffmpeg and lame.
#include "WavFile.h"
#include "playback/AudioOutput.h"
#include "playback/LoopingPlayer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

constexpr int rate = 44100;
constexpr qint64 frames = 2 * rate;

// Two tones that fit the 2 s whole: the loop is seamless by construction, and the higher one
// makes a shift of a single sample stand out.
double toneAt(qint64 i)
{
    return 0.3 * std::sin(2 * M_PI * 440.0 * double(i) / rate) + 0.3 * std::sin(2 * M_PI * 3000.0 * double(i) / rate);
}

QByteArray toneWav()
{
    QByteArray pcm(frames * 4, Qt::Uninitialized);
    for (qint64 i = 0; i < frames; ++i) {
        const auto sample = qint16(std::lround(32767 * toneAt(i)));
        qToLittleEndian(sample, pcm.data() + 4 * i);
        qToLittleEndian(sample, pcm.data() + 4 * i + 2);
    }
    return stereo16Wav(pcm, rate);
}

// Keeps the loop it is given; the test reads it.
class CapturingOutput final : public AudioOutput {
public:
    using AudioOutput::AudioOutput;
    void start(QIODevice *source, bool) override { loop = source; }
    void pause() override {}
    void resume() override {}
    qint64 playedBytes() const override { return 0; }
    QIODevice *loop = nullptr;
};

} // namespace

class GaplessLoopTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void theLoopHoldsExactlyTheOriginalSamples_data();
    void theLoopHoldsExactlyTheOriginalSamples();
};

void GaplessLoopTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile wav(m_dir.filePath(QStringLiteral("tone.wav")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(toneWav());
}

void GaplessLoopTest::theLoopHoldsExactlyTheOriginalSamples_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // %in and %out stand for the files
    const QStringList ffmpegIn{QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                               QStringLiteral("-i"), QStringLiteral("%in")};
    QTest::newRow("WAV") << QString() << QStringList();
    QTest::newRow("ffmpeg LAME, CBR 192 kb/s")
        << QStringLiteral("ffmpeg") << ffmpegIn + QStringList{"-c:a", "libmp3lame", "-b:a", "192k", "%out"};
    QTest::newRow("ffmpeg LAME, VBR") << QStringLiteral("ffmpeg")
                                      << ffmpegIn + QStringList{"-c:a", "libmp3lame", "-q:a", "2", "%out"};
    QTest::newRow("lame") << QStringLiteral("lame") << QStringList{"--quiet", "-b", "192", "%in", "%out"};
}

void GaplessLoopTest::theLoopHoldsExactlyTheOriginalSamples()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QString file = m_dir.filePath(QStringLiteral("tone.wav"));
    if (!program.isEmpty()) {
        const QString out = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())
                                               .replace(QLatin1Char(' '), QLatin1Char('_'))
                                               .remove(QLatin1Char(','))
                                               .remove(QLatin1Char('/')) +
                                           QStringLiteral(".mp3"));
        for (QString &argument : arguments)
            argument = argument == QLatin1String("%in") ? file : argument == QLatin1String("%out") ? out : argument;
        QProcess encoder;
        encoder.start(program, arguments);
        QVERIFY2(encoder.waitForFinished(60000) && encoder.exitCode() == 0,
                 qPrintable(program + QStringLiteral(" is needed (scripts/install-deps)")));
        file = out;
    }

    CapturingOutput *output = nullptr;
    LoopingPlayer player(
        QUrl::fromLocalFile(file), LoopingPlayer::defaultMaxSampleBytes,
        [&output](const QAudioFormat &, QObject *parent) { return output = new CapturingOutput(parent); });
    QTRY_COMPARE_WITH_TIMEOUT(player.mode(), LoopingPlayer::Mode::Looping, 20000);
    QVERIFY(output && output->loop);
    QCOMPARE(player.sampleBytes(), frames * 4);

    // Two passes as the output reads them: the second starts right after the first.
    const QByteArray read = output->loop->read(2 * frames * 4);
    QCOMPARE(read.size(), 2 * frames * 4);
    auto sample = [&read](qint64 i) { return qFromLittleEndian<qint16>(read.constData() + 4 * i) / 32767.0; };
    // In place: the decoded pass matches the tone best with no shift at all.
    int bestShift = 0;
    double bestError = 1e300;
    for (int shift = -40; shift <= 40; ++shift) {
        double error = 0;
        for (qint64 i = 2000; i < frames - 2000; ++i)
            error += std::pow(sample(i) - toneAt(i + shift), 2);
        if (error < bestError) {
            bestError = error;
            bestShift = shift;
        }
    }
    QCOMPARE(bestShift, 0);
    // And across the seam: no silence, no jump; the samples either side match the tone.
    double seamError = 0;
    for (qint64 i = frames - 200; i < frames + 200; ++i)
        seamError = std::max(seamError, std::abs(sample(i) - toneAt(i)));
    QVERIFY2(seamError < 0.05, qPrintable(QStringLiteral("the seam is off the tone by %1").arg(seamError)));
}

QTEST_GUILESS_MAIN(GaplessLoopTest)
#include "tst_gapless_loop.moc"
