// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mix on a real PulseAudio null sink: all layers are one stream of the app, and a sound that
// joins a mix whose stream is seconds ahead, or a layer turned down, is heard at once, not once
// the queue has played out (the sink holds about two seconds, the stream up to fourteen).
#include "TestServers.h"
#include "playback/MixOutput.h"
#include "playback/SampleLoop.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <vector>

namespace {
QAudioFormat mixFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// One second of a 440 Hz tone at a quarter of full scale, or of silence, looping.
void fillLoop(SampleLoop &loop, bool tone)
{
    loop.setFrameBytes(4);
    std::vector<qint16> samples(44100 * 2);
    for (size_t frame = 0; tone && frame < 44100; ++frame)
        samples[2 * frame] = samples[2 * frame + 1] = qint16(8000 * std::sin(2 * M_PI * 440 * double(frame) / 44100));
    loop.append(reinterpret_cast<const char *>(samples.data()), qint64(samples.size() * sizeof(qint16)));
    loop.finish();
}

// Listens to the sink's monitor from now; tells when it first heard something loud, and whether
// it hears anything loud at the end.
class Listener {
public:
    Listener()
    {
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=8000"),
                       QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10"), QStringLiteral("-d"),
                       TestServers::nullSink() + QStringLiteral(".monitor")});
        m_parec.waitForStarted();
        m_clock.start();
    }
    ~Listener()
    {
        m_parec.kill();
        m_parec.waitForFinished();
    }
    // Waits up to ms for a loud sample; answers the ms waited, or -1.
    qint64 waitLoud(int ms, bool loud = true)
    {
        while (m_clock.elapsed() < ms) {
            m_parec.waitForReadyRead(20);
            QCoreApplication::processEvents();
            const QByteArray chunk = m_parec.readAllStandardOutput();
            for (qsizetype i = 0; i + 1 < chunk.size(); i += 2) {
                const bool isLoud = std::abs(qFromLittleEndian<qint16>(chunk.constData() + i)) > 1000;
                m_quietRun = isLoud ? 0 : m_quietRun + 1;
                // Quiet means a fifth of a second with nothing loud.
                if ((loud && isLoud) || (!loud && m_quietRun >= 1600))
                    return m_clock.elapsed();
            }
        }
        return -1;
    }
    void restart() { m_clock.start(); }

private:
    QProcess m_parec;
    QElapsedTimer m_clock;
    int m_quietRun = 0;
};

int streamsOfThisProcess()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished(5000);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    return int(QString::fromUtf8(pactl.readAllStandardOutput())
                   .count(QStringLiteral("application.process.id = \"%1\"").arg(pid)));
}
} // namespace

class MixRealTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (TestServers::nullSink().isEmpty())
            QSKIP("SONAVIA_TEST_NULL_SINK is unset: no PulseAudio null sink (run through scripts/test)");
    }

    void joiningAndTurningDownAreHeardAtOnceInOneStream()
    {
        MixOutput mix;
        SampleLoop quiet;
        SampleLoop tone;
        SampleLoop other;
        fillLoop(quiet, false);
        fillLoop(tone, true);
        fillLoop(other, false);
        QObject quietPlayer;
        QObject tonePlayer;
        QObject otherPlayer;
        AudioOutput *first = mix.inputFactory(1)(mixFormat(), &quietPlayer);
        first->start(&quiet, false);
        // The stream fills its queue seconds ahead of the sink.
        QTest::qWait(3000);

        Listener listener;
        QVERIFY2(listener.waitLoud(300) < 0, "silence before the tone joins");
        listener.restart();
        mix.inputFactory(2)(mixFormat(), &tonePlayer)->start(&tone, false);
        mix.inputFactory(3)(mixFormat(), &otherPlayer)->start(&other, false);
        const qint64 heardAfter = listener.waitLoud(8000);
        QVERIFY2(heardAfter >= 0, "the joining sound is heard");
        // Without writing the queue again it would wait for the sink's two seconds at least.
        QVERIFY2(heardAfter < 1500, qPrintable(QStringLiteral("heard after %1 ms").arg(heardAfter)));
        QCOMPARE(streamsOfThisProcess(), 1);
        qInfo("joining sound heard after %lld ms", static_cast<long long>(heardAfter));

        listener.restart();
        mix.setLayerGain(2, 0.0);
        const qint64 quietAfter = listener.waitLoud(8000, false);
        QVERIFY2(quietAfter >= 0, "turned down, the sound goes");
        QVERIFY2(quietAfter < 1500, qPrintable(QStringLiteral("quiet after %1 ms").arg(quietAfter)));
        qInfo("turned down, quiet for 200 ms after %lld ms", static_cast<long long>(quietAfter));
        first->finish();
    }
};

QTEST_GUILESS_MAIN(MixRealTest)
#include "tst_mix_real.moc"
