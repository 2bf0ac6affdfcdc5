// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Real sound: the app's players against PulseAudio (a null sink, recorded through its monitor)
// and a static HTTP server on loopback, both started by scripts/test.
#include "TestServers.h"
#include "WavFile.h"

#include "platform/AddressSanitizer.h"
#include "platform/SystemClock.h"
#include "playback/AudioPlayer.h"
#include "playback/CoverLoader.h"
#include "playback/LoopingPlayer.h"
#include "playback/MixOutput.h"
#include "playback/PlayerFactory.h"
#include "playback/PulseAudioOutput.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cmath>
#include <cstdio>

namespace {

// A 16-bit stereo WAV of a steady tone, no silence anywhere in it.
QByteArray toneWav(double seconds, int rate = 44100)
{
    const int frames = int(seconds * rate);
    QByteArray pcm(frames * 4, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const auto sample =
            qint16(12000 * std::sin(2 * M_PI * 330.0 * i / rate) + 6000 * std::sin(2 * M_PI * 97.0 * i / rate) + 9000);
        qToLittleEndian(sample, pcm.data() + 4 * i);
        qToLittleEndian(sample, pcm.data() + 4 * i + 2);
    }
    return stereo16Wav(pcm, rate);
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Serves the headers and the first part of a body, then hangs up: a stream cut mid-way.
class CuttingServer : public QTcpServer {
public:
    explicit CuttingServer(QByteArray body)
        : m_body(std::move(body))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/wav\r\nContent-Length: " +
                                  QByteArray::number(m_body.size()) + "\r\n\r\n");
                    socket->write(m_body.left(m_body.size() / 3));
                    socket->flush();
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/cut.wav").arg(serverPort())); }

private:
    QByteArray m_body;
};

// Serves a body slower than it plays: a quarter of it every half second.
class SlowServer : public QTcpServer {
public:
    explicit SlowServer(QByteArray body)
        : m_body(std::move(body))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    if (socket->property("answered").toBool())
                        return;
                    socket->setProperty("answered", true);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/wav\r\nContent-Length: " +
                                  QByteArray::number(m_body.size()) + "\r\n\r\n");
                    auto *timer = new QTimer(socket);
                    auto sent = std::make_shared<qsizetype>(0);
                    connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
                        const qsizetype chunk = m_body.size() / 4 + 1;
                        socket->write(m_body.mid(*sent, chunk));
                        *sent += chunk;
                        if (*sent >= m_body.size())
                            timer->stop();
                    });
                    timer->start(500);
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/slow.wav").arg(serverPort())); }

private:
    QByteArray m_body;
};

// Records the null sink's monitor while it runs; counts the loud samples recorded.
class MonitorRecorder {
public:
    MonitorRecorder()
    {
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                       QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20"), QStringLiteral("-d"),
                       TestServers::nullSink() + QStringLiteral(".monitor")});
        // Started means recording: the monitor's first bytes (silence until something plays)
        // have arrived. A sound started while parec was still connecting could go unrecorded.
        m_started = m_parec.waitForStarted() && m_parec.waitForReadyRead(5000);
    }
    bool started() const { return m_started; }
    // Stops recording; answers the number of samples over the tone's floor.
    int stopAndCountLoud()
    {
        m_parec.terminate();
        m_parec.waitForFinished(5000);
        const QByteArray recorded = m_parec.readAllStandardOutput();
        int loud = 0;
        for (qsizetype i = 0; i + 1 < recorded.size(); i += 2)
            loud += std::abs(qFromLittleEndian<qint16>(recorded.constData() + i)) > 1000;
        return loud;
    }

    // Stops recording; answers the longest run of near-silent frames between the first loud
    // sound and the last sound, in milliseconds (the tone crosses zero for a frame at a time).
    // Before the first loud frame the start fades in, and there the tone's low peaks can stay
    // under the silence mark for a few milliseconds.
    double stopAndFindLongestSilenceMs()
    {
        m_parec.terminate();
        m_parec.waitForFinished(5000);
        const QByteArray recorded = m_parec.readAllStandardOutput();
        const qsizetype frames = recorded.size() / 4;
        auto under = [&recorded](qsizetype frame, int level) {
            return std::abs(qFromLittleEndian<qint16>(recorded.constData() + 4 * frame)) <= level &&
                   std::abs(qFromLittleEndian<qint16>(recorded.constData() + 4 * frame + 2)) <= level;
        };
        auto quiet = [&under](qsizetype frame) { return under(frame, 200); };
        qsizetype first = 0, last = frames - 1;
        while (first < frames && under(first, 1000))
            ++first;
        while (last > first && quiet(last))
            --last;
        qsizetype longest = 0, run = 0;
        for (qsizetype i = first; i <= last; ++i) {
            run = quiet(i) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return 1000.0 * double(longest) / 44100;
    }

private:
    QProcess m_parec;
    bool m_started = false;
};

// A tone whose samples arrive a little at a time, faster than they are heard (a long sound
// decoded again each pass): every 20 ms, speed times 20 ms more of it can be read.
class TrickleSource final : public QIODevice {
public:
    explicit TrickleSource(double speed)
        : m_step(qint64(speed * 441 * 2) * 4)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] {
            m_available += m_step;
            emit readyRead();
        });
        m_tick.start(20);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_available - m_read; }
    qint64 bytesRead() const { return m_read; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 frames = qMin(maxSize, m_available - m_read) / 4;
        for (qint64 i = 0; i < frames; ++i) {
            const auto sample = qint16(12000 * std::sin(2 * M_PI * 330.0 * double(m_read / 4 + i) / 44100));
            qToLittleEndian(sample, data + 4 * i);
            qToLittleEndian(sample, data + 4 * i + 2);
        }
        m_read += frames * 4;
        return frames * 4;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QTimer m_tick;
    qint64 m_step;
    qint64 m_available = 0;
    qint64 m_read = 0;
};

// An output that cannot play, as when no sound server answers: it fails from the event loop.
class FailingOutput final : public AudioOutput {
public:
    using AudioOutput::AudioOutput;
    void start(QIODevice *, bool) override
    {
        QMetaObject::invokeMethod(this, &AudioOutput::failed, Qt::QueuedConnection);
    }
    void pause() override {}
    void resume() override {}
    qint64 playedBytes() const override { return 0; }
};

// An output whose progress the test sets: it reads nothing and has heard what it is told.
class ScriptedOutput final : public AudioOutput {
public:
    using AudioOutput::AudioOutput;
    void start(QIODevice *, bool) override {}
    void pause() override {}
    void resume() override {}
    qint64 playedBytes() const override { return played; }
    qint64 played = 0;
};

AudioOutputFactory outputNamed(const QString &name)
{
    if (name == QLatin1String("QAudioSink"))
        return createQtAudioOutput;
    if (name == QLatin1String("failing"))
        return [](const QAudioFormat &, QObject *parent) -> AudioOutput * { return new FailingOutput(parent); };
    return createAudioOutput;
}

// The app's players, fetching through one clock and network as the app's do, under a cap.
StreamingPlayerFactory appPlayers(qint64 cap = LoopingPlayer::defaultMaxSampleBytes)
{
    static SystemClock clock;
    static QNetworkAccessManager *network = new QNetworkAccessManager(QCoreApplication::instance());
    return [cap](const QUrl &url, const AudioOutputFactory &output) -> std::unique_ptr<StreamingPlayer> {
        if (url.isEmpty())
            return std::make_unique<StreamingPlayer>();
        return std::make_unique<LoopingPlayer>(url, output, &clock, network, nullptr, cap);
    };
}

} // namespace

class PlaybackRealTest : public QObject {
    Q_OBJECT

    QUrl served(const QString &name) const { return TestServers::httpBase().resolved(QUrl(name)); }
    QByteArray m_tone;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsAndLoopsWithIsPlayingTrueAfterTheSeam_data();
    void playsAndLoopsWithIsPlayingTrueAfterTheSeam();
    void pauseCorksTheStreamWhateverIsQueued();
    void seamsAreToldByWhatWasHeard();
    void aStreamWithNoServerFailsOnce();
    void overTheCapLoopsFromBoundedMemoryWithoutAGap();
    void samplesThatArriveLittleByLittleAreHeardNotPassedOver();
    void aSlowServerPlaysOnAsTheSamplesArrive();
    void aLocalFileReplacedWhileItPlays_data();
    void aLocalFileReplacedWhileItPlays();
    void coversOverHttp_data();
    void coversOverHttp();
    void badAddressesNeitherHangNorBreakThePlayer_data();
    void badAddressesNeitherHangNorBreakThePlayer();
};

void PlaybackRealTest::initTestCase()
{
    if (TestServers::nullSink().isEmpty())
        QSKIP("SONAVIA_TEST_NULL_SINK is unset: no PulseAudio null sink (run through scripts/test)");
    if (TestServers::httpBase().isEmpty() || TestServers::httpRoot().isEmpty())
        QSKIP("SONAVIA_TEST_HTTP_URL/SONAVIA_TEST_HTTP_ROOT are unset: no HTTP server (run through scripts/test)");
    const QDir root(TestServers::httpRoot());
    m_tone = toneWav(0.6);
    QVERIFY(writeFile(root.filePath(QStringLiteral("playback-tone.wav")), m_tone));
    QVERIFY(writeFile(root.filePath(QStringLiteral("playback-long.wav")), toneWav(4)));
    QVERIFY(writeFile(root.filePath(QStringLiteral("playback-not-audio.mp3")),
                      QByteArray("<html><body>Not here</body></html>\n").repeated(50)));
    // The first third of a WAV whose header announces the whole: a truncated file.
    QImage cover(600, 1000, QImage::Format_RGB32);
    cover.fill(QColor(10, 30, 90));
    QVERIFY(cover.save(root.filePath(QStringLiteral("playback-cover.jpg"))));
    QByteArray huge(3 * 1024 * 1024, 'x');
    huge.prepend(QByteArray::fromHex("ffd8ffe0")); // starts like a JPEG
    QVERIFY(writeFile(root.filePath(QStringLiteral("playback-huge.jpg")), huge));
    QVERIFY(writeFile(root.filePath(QStringLiteral("playback-truncated.wav")),
                      toneWav(1.0).left(44 + 44100 * 4 / 3 / 4 * 4)));
}

void PlaybackRealTest::cleanupTestCase()
{
    // An output told to finish lives on, a child of the application, until its fade is heard; the
    // app deletes those before it ends (each waits for its fade), and so does this test, rather
    // than leave them to the application's own teardown after PulseAudio's main loops.
    const auto finishing = QCoreApplication::instance()->findChildren<AudioOutput *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(finishing);
}

void PlaybackRealTest::playsAndLoopsWithIsPlayingTrueAfterTheSeam_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("fallsBack");
    QTest::newRow("PulseAudio stream") << "default" << false;
    QTest::newRow("QAudioSink") << "QAudioSink" << false;
    QTest::newRow("failing output, replaced by QAudioSink") << "failing" << true;
}

void PlaybackRealTest::playsAndLoopsWithIsPlayingTrueAfterTheSeam()
{
    QFETCH(QString, output);
    QFETCH(bool, fallsBack);
    MonitorRecorder recorder;
    QVERIFY(recorder.started());

    MixOutput mix(outputNamed(output));
    AudioPlayer audio(appPlayers(), nullptr, nullptr, &mix, nullptr);
    audio.loadSound(served(QStringLiteral("playback-tone.wav")), QStringLiteral("Tone"), QUrl());
    auto *player = qobject_cast<LoopingPlayer *>(audio.player());
    QVERIFY(player);
    QVERIFY(!audio.isPlaying());
    QElapsedTimer sincePlay;
    sincePlay.start();
    audio.playCommand();

    // Three passes of 0.6 s: two seams.
    QTRY_VERIFY_WITH_TIMEOUT(player->wraps() >= 1, 10000);
    // The output reads seconds ahead; the seam is told when it is heard, not when it is read.
    QVERIFY2(sincePlay.elapsed() >= 500,
             qPrintable(QStringLiteral("first seam told after %1 ms").arg(sincePlay.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(player->wraps() >= 2, 10000);
    QVERIFY(audio.isPlaying());
    QCOMPARE(player->mode(), LoopingPlayer::Mode::Looping);
    QCOMPARE(player->sampleBytes(), m_tone.size() - 44);
    QCOMPARE(mix.fellBack(), fallsBack);
    QVERIFY(audio.isPlaying());
    QCOMPARE(audio.player(), player);

    // What reached the sink is the tone, not silence.
    QTest::qWait(300);
    const int loud = recorder.stopAndCountLoud();
    QVERIFY2(loud > 44100, qPrintable(QStringLiteral("only %1 loud samples recorded").arg(loud)));

    audio.stop();
    QVERIFY(!audio.isPlaying());
    QVERIFY(audio.player()->currentItem().isEmpty());
}

void PlaybackRealTest::pauseCorksTheStreamWhateverIsQueued()
{
    // Seconds of sound sit in the server's queue; a pause must stop the stream on the server
    // (a cork, which the server answers by dropping what the device has not played yet)
    // rather than let the queue play out, and play must start it again.
    auto corked = [] {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
        pactl.waitForFinished(5000);
        const QString listing = QString::fromUtf8(pactl.readAllStandardOutput());
        const bool yes = listing.contains(QLatin1String("Corked: yes"));
        const bool no = listing.contains(QLatin1String("Corked: no"));
        return yes == no ? QStringLiteral("unclear") : yes ? QStringLiteral("yes") : QStringLiteral("no");
    };
    AudioPlayer audio(appPlayers());
    audio.loadSound(served(QStringLiteral("playback-tone.wav")), QStringLiteral("Tone"), QUrl());
    auto *player = qobject_cast<LoopingPlayer *>(audio.player());
    audio.playCommand();
    QTRY_VERIFY_WITH_TIMEOUT(player->wraps() >= 1, 10000);
    QCOMPARE(corked(), QStringLiteral("no"));

    audio.pauseCommand();
    QTRY_COMPARE_WITH_TIMEOUT(corked(), QStringLiteral("yes"), 5000);
    const int wrapsWhilePaused = player->wraps();
    QTest::qWait(1300); // more than two passes: nothing is heard, so no seam is told
    QCOMPARE(player->wraps(), wrapsWhilePaused);

    audio.playCommand();
    QTRY_COMPARE_WITH_TIMEOUT(corked(), QStringLiteral("no"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(player->wraps() > wrapsWhilePaused, 10000);
}

void PlaybackRealTest::seamsAreToldByWhatWasHeard()
{
    ScriptedOutput *output = nullptr;
    const QString file = QDir(TestServers::httpRoot()).filePath(QStringLiteral("playback-tone.wav"));
    LoopingPlayer player(
        QUrl::fromLocalFile(file),
        [&output](const QAudioFormat &, QObject *parent) { return output = new ScriptedOutput(parent); }, nullptr,
        nullptr);
    int ends = 0;
    connect(&player, &StreamingPlayer::endOfItem, this, [&ends] { ++ends; });
    player.play();
    QTRY_COMPARE_WITH_TIMEOUT(player.mode(), LoopingPlayer::Mode::Looping, 10000);
    QVERIFY(output);
    const qint64 pass = player.sampleBytes();
    const qint64 tenMs = 441 * 4;

    // play() looks at what was heard at once; the timer would otherwise look when it is due.
    output->played = pass - 5 * tenMs;
    player.play();
    QCOMPARE(ends, 0);
    output->played = pass;
    player.play();
    QCOMPARE(ends, 1);
    output->played = 3 * pass + tenMs; // two more seams heard at once, told one by one
    player.play();
    QCOMPARE(ends, 3);
    QCOMPARE(player.wraps(), 3);

    // Nothing is told while paused; play tells what was missed.
    player.pause();
    output->played = 5 * pass;
    QTest::qWait(100);
    QCOMPARE(ends, 3);
    player.play();
    QCOMPARE(ends, 5);
}

void PlaybackRealTest::aStreamWithNoServerFailsOnce()
{
    // The stream reads where the server is at the start: nobody listens at this one.
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/sonavia-test-pulse");
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(44100);
    format.setChannelCount(2);
    std::unique_ptr<AudioOutput> output(PulseAudioOutput::create(format));
    if (saved.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
    QVERIFY(output);
    int failures = 0;
    connect(output.get(), &AudioOutput::failed, this, [&failures] { ++failures; });
    QBuffer silence;
    silence.open(QIODevice::ReadOnly);
    output->start(&silence, false);
    QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 5000);
    output->pause();
    output->resume();
    QCOMPARE(output->playedBytes(), 0);
    QTest::qWait(100);
    QCOMPARE(failures, 1);
}

void PlaybackRealTest::overTheCapLoopsFromBoundedMemoryWithoutAGap()
{
    // A cap below the decoded size: the start is kept, the rest decoded ahead of the output and
    // again for each pass. Heard through the sink, every seam is as seamless as a short sound's.
    MonitorRecorder recorder;
    QVERIFY(recorder.started());
    AudioPlayer audio(appPlayers(512 * 1024));
    audio.loadSound(served(QStringLiteral("playback-long.wav")), QStringLiteral("Long"), QUrl());
    auto *player = qobject_cast<LoopingPlayer *>(audio.player());
    audio.playCommand();
    QTRY_VERIFY_WITH_TIMEOUT(player->isBounded(), 10000);

    int ends = 0;
    connect(player, &StreamingPlayer::endOfItem, this, [&ends] { ++ends; });
    QTRY_VERIFY_WITH_TIMEOUT(ends >= 2, 20000);
    QVERIFY(audio.isPlaying());
    QCOMPARE(player->mode(), LoopingPlayer::Mode::Looping);
    QCOMPARE(player->sampleBytes(), 4 * 44100 * 4);
    QVERIFY(player->residentSampleBytes() < 512 * 1024); // under the cap the sound passes
    QTest::qWait(300);
    const double silence = recorder.stopAndFindLongestSilenceMs();
    QVERIFY2(silence < 2, qPrintable(QStringLiteral("%1 ms of silence heard").arg(silence)));
}

void PlaybackRealTest::samplesThatArriveLittleByLittleAreHeardNotPassedOver()
{
    // The stream starts with what has arrived and the source keeps ahead of it. Started with less
    // than the sink takes ahead at once, the stream ran dry at once and again each time it started,
    // and the samples it had went by unheard: the source was read as fast as it came, far ahead of
    // a clock that hardly moved.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(44100);
    format.setChannelCount(2);
    TrickleSource source(4.0);
    AudioOutput *output = PulseAudioOutput::create(format);
    QVERIFY(output);
    output->start(&source, false);
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(4000);
    const double perSecond = 44100.0 * 4;
    const double heard = double(output->playedBytes()) / perSecond;
    const double read = double(source.bytesRead()) / perSecond;
    const double elapsed = double(wall.elapsed()) / 1000;
    output->finish();
    // It starts within a second or so (three seconds of sound arrive in 0.75 s) and keeps time
    // after; passed over, hardly any of it was heard.
    QVERIFY2(heard > elapsed - 2 && heard < elapsed + 0.2,
             qPrintable(QStringLiteral("%1 s heard in %2 s").arg(heard).arg(elapsed)));
    // Never read further ahead than the queue (14 s) and what the sink holds (2 s).
    QVERIFY2(read - heard < 16.5, qPrintable(QStringLiteral("%1 s read, %2 s heard").arg(read).arg(heard)));
}

void PlaybackRealTest::aSlowServerPlaysOnAsTheSamplesArrive()
{
    // Playback starts with the first samples and runs dry before the rest arrive; the sink must
    // pick up again each time, and the loop must close once everything is there.
    SlowServer slow(toneWav(1.0));
    AudioPlayer audio(appPlayers());
    audio.loadSound(slow.url(), QStringLiteral("Slow"), QUrl());
    auto *player = qobject_cast<LoopingPlayer *>(audio.player());
    audio.playCommand();
    QTRY_VERIFY_WITH_TIMEOUT(player->sampleBytes() > 0, 5000);
    QCOMPARE(player->mode(), LoopingPlayer::Mode::Decoding);
    QTRY_COMPARE_WITH_TIMEOUT(player->mode(), LoopingPlayer::Mode::Looping, 10000);
    QCOMPARE(player->sampleBytes(), 44100 * 4);
    QTRY_VERIFY_WITH_TIMEOUT(player->wraps() >= 2, 10000);
    QVERIFY(audio.isPlaying());
}

void PlaybackRealTest::aLocalFileReplacedWhileItPlays_data()
{
    // A person's own file changes on disk under a sound that plays: another recording saved over
    // it (a new file renamed into place, as editors save), or its bytes rewritten or cut in place.
    // A loop held whole never reads the file again; a bounded one decodes it again each pass.
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("loopsOn");
    const qint64 whole = LoopingPlayer::defaultMaxSampleBytes;
    const qint64 bounded = 512 * 1024;
    // A bounded one reads it again through the descriptor first opened: a sound saved over it is
    // another file, but bytes changed in place reach the next pass, and the player stops.
    QTest::newRow("held whole, another sound saved over it") << 0.6 << whole << "renamed" << true;
    QTest::newRow("held whole, rewritten as garbage") << 0.6 << whole << "garbage" << true;
    QTest::newRow("bounded, left as it is") << 4.0 << bounded << "none" << true;
    QTest::newRow("bounded, another sound saved over it") << 4.0 << bounded << "renamed" << true;
    QTest::newRow("bounded, rewritten as garbage") << 4.0 << bounded << "garbage" << false;
    QTest::newRow("bounded, cut short") << 4.0 << bounded << "truncated" << false;
}

void PlaybackRealTest::aLocalFileReplacedWhileItPlays()
{
    QFETCH(double, seconds);
    QFETCH(qint64, cap);
    QFETCH(QString, change);
    QFETCH(bool, loopsOn);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("own.wav"));
    QVERIFY(writeFile(path, toneWav(seconds)));
    MixOutput mix(createAudioOutput);
    AudioPlayer audio(appPlayers(cap), nullptr, nullptr, &mix, nullptr);
    audio.loadSound(QUrl::fromLocalFile(path), QStringLiteral("Own"), QUrl());
    auto *player = qobject_cast<LoopingPlayer *>(audio.player());
    audio.playCommand();
    QTRY_COMPARE_WITH_TIMEOUT(player->mode(), LoopingPlayer::Mode::Looping, 10000);
    const qint64 length = player->sampleBytes();

    if (change == QLatin1String("renamed")) {
        const QString other = dir.filePath(QStringLiteral("other.wav"));
        QVERIFY(writeFile(other, toneWav(seconds / 2, 48000)));
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    } else if (change != QLatin1String("none")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (change == QLatin1String("garbage"))
            file.write(QByteArray(int(file.size()), '\x5a'));
        else
            QVERIFY(file.resize(1000));
    }

    int ends = 0;
    if (!loopsOn) {
        // What was decoded plays out; the player then says it failed instead of playing silence.
        QTRY_COMPARE_WITH_TIMEOUT(player->mode(), LoopingPlayer::Mode::Failed, 15000);
        connect(player, &StreamingPlayer::endOfItem, this, [&ends] { ++ends; });
        QTest::qWait(1000);
        QCOMPARE(ends, 0);
        audio.stop();
        return;
    }
    // The loop plays on, seam after seam, as long as it was: what changed is heard, if at all,
    // once the sound is opened again.
    connect(player, &StreamingPlayer::endOfItem, this, [&ends] { ++ends; });
    QTRY_VERIFY_WITH_TIMEOUT(ends >= 2, 30000);
    QVERIFY(audio.isPlaying());
    QCOMPARE(player->mode(), LoopingPlayer::Mode::Looping);
    QCOMPARE(player->sampleBytes(), length);
    audio.stop();
}

void PlaybackRealTest::coversOverHttp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("picture, scaled to the side limit") << "playback-cover.jpg" << QSize(300, 500);
    QTest::newRow("404") << "playback-no-cover.jpg" << QSize();
    QTest::newRow("not a picture") << "playback-not-audio.mp3" << QSize();
    QTest::newRow("body over the byte cap") << "playback-huge.jpg" << QSize();
}

void PlaybackRealTest::coversOverHttp()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QNetworkAccessManager network;
    NetworkCoverLoader covers(&network, 1024 * 1024);
    covers.setMaxSide(500);
    bool done = false;
    QImage image;
    covers.load(served(name), [&](QImage result) {
        done = true;
        image = std::move(result);
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
}

void PlaybackRealTest::badAddressesNeitherHangNorBreakThePlayer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<LoopingPlayer::Mode>("settles");
    QTest::newRow("404") << "404" << LoopingPlayer::Mode::Failed;
    QTest::newRow("not audio") << "playback-not-audio.mp3" << LoopingPlayer::Mode::Failed;
    QTest::newRow("nobody listening") << "http://127.0.0.1:9/x.wav" << LoopingPlayer::Mode::Failed;
    QTest::newRow("truncated file") << "playback-truncated.wav" << LoopingPlayer::Mode::Looping;
    QTest::newRow("server gone mid-stream") << "cut" << LoopingPlayer::Mode::Looping;
}

void PlaybackRealTest::badAddressesNeitherHangNorBreakThePlayer()
{
    QFETCH(QString, address);
    QFETCH(LoopingPlayer::Mode, settles);
#if defined(SONAVIA_ADDRESS_SANITIZER)
    // Ten times slower, GStreamer's HTTP source reports the cut (it asks to resume, which the
    // server refuses) before a single sample has left the decoder: nothing to loop.
    if (address == QLatin1String("cut"))
        QSKIP("the cut comes before the first decoded sample under the sanitizers");
#endif
    CuttingServer cutting(toneWav(1.0));
    QUrl url = address == QLatin1String("cut")   ? cutting.url()
               : address == QLatin1String("404") ? served(QStringLiteral("playback-missing.mp3"))
                                                 : served(address);

    AudioPlayer audio(appPlayers());
    audio.loadSound(url, QStringLiteral("Bad"), QUrl());
    auto *player = qobject_cast<LoopingPlayer *>(audio.player());
    audio.playCommand();
    // The event loop keeps running all along (QTRY spins it); the player settles.
    QTRY_COMPARE_WITH_TIMEOUT(player->mode(), settles, 20000);
    if (settles == LoopingPlayer::Mode::Looping)
        QTRY_VERIFY_WITH_TIMEOUT(player->wraps() >= 1, 10000);
    audio.pauseCommand();

    // Still usable: closing and then playing a good sound works.
    audio.stop();
    audio.loadSound(served(QStringLiteral("playback-tone.wav")), QStringLiteral("Tone"), QUrl());
    auto *good = qobject_cast<LoopingPlayer *>(audio.player());
    audio.playCommand();
    QTRY_VERIFY_WITH_TIMEOUT(good->wraps() >= 1, 10000);
    QVERIFY(audio.isPlaying());
}

QTEST_GUILESS_MAIN(PlaybackRealTest)
#include "tst_playback_real.moc"
