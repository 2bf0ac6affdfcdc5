// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fades heard on a real PulseAudio null sink (recorded through its monitor): nothing starts or
// stops with a jolt, and a level plan is heard when it is planned for, not when the samples it
// scales were written (the stream queues fourteen seconds ahead).
#include "TestServers.h"
#include "WavFile.h"

#include "breathing/CueSource.h"
#include "playback/AudioPlayer.h"
#include "playback/MixOutput.h"
#include "playback/PlayerFactory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Rate = 44100;
constexpr double Amplitude = 12000;

// Stereo 16-bit frames of a 441 Hz sine; a multiple of 100 frames is a whole number of periods.
QByteArray sinePcm(int frames)
{
    QByteArray pcm(frames * 4, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const auto sample = qint16(std::lround(Amplitude * std::sin(2 * M_PI * 441.0 * i / Rate)));
        qToLittleEndian(sample, pcm.data() + 4 * i);
        qToLittleEndian(sample, pcm.data() + 4 * i + 2);
    }
    return pcm;
}

// One second of the sine, so the loop has no seam to hear.
QByteArray sineWav()
{
    return stereo16Wav(sinePcm(Rate), Rate);
}

// The sink's monitor, mono, as it arrives; positions are in seconds from the recording's start.
class Recording {
public:
    Recording()
    {
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput,
                         [this] { m_data += m_parec.readAllStandardOutput(); });
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                       QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10"), QStringLiteral("-d"),
                       TestServers::nullSink() + QStringLiteral(".monitor")});
        m_parec.waitForStarted();
    }
    ~Recording()
    {
        m_parec.terminate();
        m_parec.waitForFinished(5000);
    }
    double seconds() const { return double(m_data.size() / 2) / Rate; }
    qint16 at(qint64 i) const { return qFromLittleEndian<qint16>(m_data.constData() + 2 * i); }
    qint64 samples() const { return m_data.size() / 2; }
    // The peak over each 10 ms from..to (seconds), as a share of the tone's amplitude.
    QList<double> envelope(double from, double to) const
    {
        QList<double> peaks;
        for (qint64 start = qint64(from * Rate); start + 441 <= qMin(samples(), qint64(to * Rate)); start += 441) {
            int peak = 0;
            for (qint64 i = start; i < start + 441; ++i)
                peak = std::max(peak, std::abs(int(at(i))));
            peaks.append(peak / Amplitude);
        }
        return peaks;
    }
    int largestStep(double from, double to) const
    {
        int largest = 0;
        for (qint64 i = qMax<qint64>(1, qint64(from * Rate)); i < qMin(samples(), qint64(to * Rate)); ++i)
            largest = std::max(largest, std::abs(int(at(i)) - int(at(i - 1))));
        return largest;
    }

private:
    QProcess m_parec;
    QByteArray m_data;
};

// The first step (10 ms each) at or below `level`; -1 when none is.
qsizetype firstAtOrBelow(const QList<double> &envelope, double level)
{
    const auto found = std::find_if(envelope.begin(), envelope.end(), [level](double value) { return value <= level; });
    return found == envelope.end() ? -1 : found - envelope.begin();
}

// Seconds (at 10 ms a step) the envelope takes to go from the first step past `from` to the
// first step past `to` after it, either direction; -1 when it never gets there.
double crossing(const QList<double> &envelope, double from, double to)
{
    const bool rising = to > from;
    const auto past = [rising](double value, double mark) { return rising ? value >= mark : value <= mark; };
    qsizetype start = -1;
    for (qsizetype i = 0; i < envelope.size(); ++i) {
        if (start < 0 && past(envelope[i], from))
            start = i;
        else if (start >= 0 && past(envelope[i], to))
            return double(i - start) / 100.0;
    }
    return -1;
}

QString described(const QList<double> &envelope)
{
    QStringList shown;
    for (qsizetype i = 0; i < envelope.size(); i += 10)
        shown.append(QString::number(envelope[i], 'f', 2));
    return shown.join(QLatin1Char(' '));
}

// The sine moves by at most this much from one sample to the next; a cut mid-wave, many times it.
const int sineStep = int(std::ceil(Amplitude * 2 * M_PI * 441.0 / Rate)) + 2;

} // namespace

class FadesRealTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QUrl m_tone;

    void waitFor(Recording &recording, double seconds)
    {
        const double until = recording.seconds() + seconds;
        QTRY_VERIFY_WITH_TIMEOUT(recording.seconds() >= until, int(seconds * 1000) + 5000);
    }

    // Waits until the sound reaches the sink (the first decoder and stream of a process take a
    // moment), then for seconds more.
    void waitForSound(Recording &recording, double seconds)
    {
        QTRY_VERIFY_WITH_TIMEOUT(recording.seconds() > 0.02 &&
                                     recording.envelope(recording.seconds() - 0.02, recording.seconds()).value(0) >
                                         0.005,
                                 10000);
        waitFor(recording, seconds);
    }

private slots:
    void initTestCase();
    void playFadesInAndPauseFadesOut();
    void aResumeDuringThePausesFadeTurnsItBack();
    void aLevelPlanIsHeardWhenPlannedAndTheQueueStaysFull();
    void theFallbackOutputFollowsALevelPlan();
    void aSoundOfAFifthOfASecondIsHeardWhole();
};

void FadesRealTest::initTestCase()
{
    if (TestServers::nullSink().isEmpty())
        QSKIP("SONAVIA_TEST_NULL_SINK is unset: no PulseAudio null sink (run through scripts/test)");
    QFile file(m_dir.filePath(QStringLiteral("sine.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sineWav());
    file.close();
    m_tone = QUrl::fromLocalFile(file.fileName());
}

void FadesRealTest::playFadesInAndPauseFadesOut()
{
    Recording recording;
    AudioPlayer audio(loopingPlayerFactory(nullptr, nullptr));
    audio.loadSound(m_tone, QStringLiteral("Sine"), QUrl());
    audio.playCommand();
    waitForSound(recording, 2.5);
    const double paused = recording.seconds();
    audio.pauseCommand();
    waitFor(recording, 1.5);

    const QList<double> envelope = recording.envelope(0, recording.seconds());
    const QString shown = described(envelope);
    // The first start rises over about a second and a half (10 % to 90 %: 0.59 of it).
    const double rise = crossing(envelope, 0.1, 0.9);
    QVERIFY2(rise >= 0.7 && rise <= 1.1, qPrintable(QStringLiteral("rise %1 s: %2").arg(rise).arg(shown)));
    // The pause falls over 0.4 s (90 % to 10 %: 0.24 s) and then stays silent.
    const QList<double> after = recording.envelope(paused - 0.2, recording.seconds());
    const double fall = crossing(after, 0.9, 0.1);
    QVERIFY2(fall >= 0.15 && fall <= 0.35, qPrintable(QStringLiteral("fall %1 s: %2").arg(fall).arg(described(after))));
    QVERIFY2(after.constLast() < 0.005, qPrintable(described(after)));
    const int step = recording.largestStep(0, recording.seconds());
    QVERIFY2(step <= sineStep,
             qPrintable(QStringLiteral("a step of %1 against the sine's %2").arg(step).arg(sineStep)));
}

void FadesRealTest::aResumeDuringThePausesFadeTurnsItBack()
{
    Recording recording;
    AudioPlayer audio(loopingPlayerFactory(nullptr, nullptr));
    audio.loadSound(m_tone, QStringLiteral("Sine"), QUrl());
    audio.playCommand();
    waitForSound(recording, 2.5);
    const double paused = recording.seconds();
    audio.pauseCommand();
    QTest::qWait(150);
    audio.playCommand();
    waitFor(recording, 1.5);

    const QList<double> after = recording.envelope(paused, recording.seconds());
    const double lowest = *std::min_element(after.begin(), after.end());
    QVERIFY2(lowest > 0.02 && lowest < 0.9, qPrintable(described(after)));
    QVERIFY2(after.constLast() > 0.95, qPrintable(described(after)));
    const int step = recording.largestStep(paused - 0.5, recording.seconds());
    QVERIFY2(step <= sineStep,
             qPrintable(QStringLiteral("a step of %1 against the sine's %2").arg(step).arg(sineStep)));
}

void FadesRealTest::aLevelPlanIsHeardWhenPlannedAndTheQueueStaysFull()
{
    Recording recording;
    AudioPlayer audio(loopingPlayerFactory(nullptr, nullptr));
    audio.loadSound(m_tone, QStringLiteral("Sine"), QUrl());
    audio.playCommand();
    waitForSound(recording, 2.5); // the whole queue is written by now
    // Full for half a second more, then to silence over a second, then back over half a second.
    const double planned = recording.seconds();
    audio.planLevel({{500, 1.0}, {1500, 0.0}, {2500, 0.0}, {3000, 1.0}});
    waitFor(recording, 3.5);
    const QList<double> after = recording.envelope(planned, recording.seconds());
    const QString shown = described(after);
    // Half-way down about a second after the call (the recording lags the sink by a little).
    const qsizetype half = firstAtOrBelow(after, 0.5);
    QVERIFY2(half >= 0, qPrintable(shown));
    QVERIFY2(half >= 90 && half <= 130,
             qPrintable(QStringLiteral("half-way at %1 s: %2").arg(half / 100.0).arg(shown)));
    const double fall = crossing(after, 0.9, 0.1);
    QVERIFY2(fall >= 0.5 && fall <= 0.7, qPrintable(QStringLiteral("fall %1 s: %2").arg(fall).arg(shown)));
    QVERIFY2(after.constLast() > 0.95, qPrintable(shown));
    QVERIFY(recording.largestStep(planned, recording.seconds()) <= sineStep);

    // Rewriting what was queued must not leave the server short: the sound plays on past the
    // fourteen seconds that were queued at the change.
    audio.planLevel({{100, 0.5}});
    audio.planLevel({{100, 1.0}});
    const double replanned = recording.seconds();
    waitFor(recording, 16.0);
    const QList<double> later = recording.envelope(replanned + 1.0, recording.seconds());
    const double quietest = *std::min_element(later.begin(), later.end());
    QVERIFY2(quietest > 0.95, qPrintable(described(later)));
}

// The QAudioSink output cannot take back what it queued: the plan scales the samples as the sink
// reads them, laid on what is heard, so a sleep fade through it still ends in silence on time.
void FadesRealTest::theFallbackOutputFollowsALevelPlan()
{
    Recording recording;
    MixOutput mix(createQtAudioOutput);
    AudioPlayer audio(loopingPlayerFactory(nullptr, nullptr), nullptr, nullptr, &mix, nullptr);
    audio.loadSound(m_tone, QStringLiteral("Sine"), QUrl());
    audio.playCommand();
    waitForSound(recording, 1.0);
    const double planned = recording.seconds();
    // Full for a second more, then to silence over a second.
    audio.planLevel({{1000, 1.0}, {2000, 0.0}});
    waitFor(recording, 3.0);
    const QList<double> after = recording.envelope(planned, recording.seconds());
    const QString shown = described(after);
    const qsizetype half = firstAtOrBelow(after, 0.5);
    QVERIFY2(half >= 130 && half <= 190,
             qPrintable(QStringLiteral("half-way at %1 s: %2").arg(half / 100.0).arg(shown)));
    const double fall = crossing(after, 0.9, 0.1);
    QVERIFY2(fall >= 0.45 && fall <= 0.8, qPrintable(QStringLiteral("fall %1 s: %2").arg(fall).arg(shown)));
    QVERIFY2(after.constLast() < 0.005, qPrintable(shown));
    QVERIFY(recording.largestStep(planned, recording.seconds()) <= sineStep);
}

// A sound shorter than the second the stream waits for before it plays (a breathing cue) is
// heard whole, at its level, with nothing after it.
void FadesRealTest::aSoundOfAFifthOfASecondIsHeardWhole()
{
    QAudioFormat format;
    format.setSampleRate(Rate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    CueSource cue(sinePcm(Rate / 5));
    Recording recording;
    // The recording is under way before the sound starts: parec takes a moment to connect.
    waitFor(recording, 0.2);
    AudioOutput *output = createAudioOutput(format, nullptr);
    output->setFadeIn(false);
    output->start(&cue, false);
    waitFor(recording, 2.0);
    output->finish();

    const QList<double> heard = recording.envelope(0, recording.seconds());
    const auto full = std::count_if(heard.cbegin(), heard.cend(), [](double peak) { return peak >= 0.9; });
    const auto any = std::count_if(heard.cbegin(), heard.cend(), [](double peak) { return peak >= 0.05; });
    // 20 steps of 10 ms; the first and last may hold a part of it each.
    QVERIFY2(full >= 18 && any <= 22,
             qPrintable(QStringLiteral("%1 full, %2 heard: %3").arg(full).arg(any).arg(described(heard))));
}

QTEST_GUILESS_MAIN(FadesRealTest)
#include "tst_fades_real.moc"
