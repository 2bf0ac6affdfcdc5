// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The looping player on files from ordinary encoders, decoded by the real decoder (GStreamer):
// the loop holds exactly the original samples, in place, so the end runs into the start as any
// two samples follow each other; from a file, over HTTP however the server sends it, and for a
// sound far longer than the player may hold, held in bounded memory. Files are made at test time by ffmpeg and lame.
#include "SoundServer.h"
#include "TestServers.h"
#include "WavFile.h"
#include "platform/ManualClock.h"
#include "platform/SystemClock.h"
#include "playback/AudioOutput.h"
#include "playback/LoopingPlayer.h"
#include "playback/SoundFetcher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

constexpr int rate = 44100;
constexpr qint64 frames = 2 * rate;

// Two tones that fit the 2 s whole (and so any whole number of seconds): the loop is seamless
// by construction, and the higher one makes a shift of a single sample stand out.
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

double sampleOf(const QByteArray &pcm, qint64 frame)
{
    return qFromLittleEndian<qint16>(pcm.constData() + 4 * frame) / 32767.0;
}

// The shift of pcm (frames from firstFrame of the tone) that matches the tone best.
int bestShift(const QByteArray &pcm, qint64 firstFrame)
{
    int best = 0;
    double bestError = 1e300;
    for (int shift = -40; shift <= 40; ++shift) {
        double error = 0;
        for (qint64 i = 100; i < pcm.size() / 4 - 100; ++i)
            error += std::pow(sampleOf(pcm, i) - toneAt(firstFrame + i + shift), 2);
        if (error < bestError) {
            bestError = error;
            best = shift;
        }
    }
    return best;
}

// The largest difference from the tone (frames from firstFrame).
double largestError(const QByteArray &pcm, qint64 firstFrame)
{
    double error = 0;
    for (qint64 i = 0; i < pcm.size() / 4; ++i)
        error = std::max(error, std::abs(sampleOf(pcm, i) - toneAt(firstFrame + i)));
    return error;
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

// Reads what the output would, as fast as the decoder goes: exactly bytes, or less on timeout.
QByteArray readLoop(QIODevice *loop, qint64 bytes, int timeoutMs = 20000)
{
    QByteArray read;
    QDeadlineTimer deadline(timeoutMs);
    while (read.size() < bytes && !deadline.hasExpired()) {
        const QByteArray got = loop->read(bytes - read.size());
        read += got;
        if (got.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return read;
}

// The lines told on the playback and fetch categories.
QStringList g_playbackLines;
QtMessageHandler g_previousHandler = nullptr;
void keepPlaybackLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    if (category == "sonavia.playback" || category == "sonavia.fetch")
        g_playbackLines << message;
    g_previousHandler(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(SoundServer::Options)

class GaplessLoopTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Makes the file with the program (%in and %out stand for the files); empty on failure.
    QString encoded(const QString &program, QStringList arguments, const QString &name);
    // Checks two passes as the output reads them: the loop's length, the tone in place, the seam.
    void verifyTwoPasses(LoopingPlayer &player, CapturingOutput *&output);

private slots:
    void initTestCase();
    void theLoopHoldsExactlyTheOriginalSamples_data();
    void theLoopHoldsExactlyTheOriginalSamples();
    void servedAnyWayTheLoopIsTheSame_data();
    void servedAnyWayTheLoopIsTheSame();
    void theFetchResumesOnItsClockAndGivesUpWhenTheServerStaysAway();
    void aSoundOverTheCapLoopsOnItsOwnSamplesInBoundedMemory();
};

void GaplessLoopTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile wav(m_dir.filePath(QStringLiteral("tone.wav")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(toneWav());
    QLoggingCategory::setFilterRules(QStringLiteral("sonavia.playback.info=true\nsonavia.fetch.info=true"));
    g_previousHandler = qInstallMessageHandler(keepPlaybackLines);
}

QString GaplessLoopTest::encoded(const QString &program, QStringList arguments, const QString &name)
{
    const QString in = m_dir.filePath(QStringLiteral("tone.wav"));
    const QString out = m_dir.filePath(name);
    if (QFile::exists(out))
        return out;
    for (QString &argument : arguments)
        argument = argument == QLatin1String("%in") ? in : argument == QLatin1String("%out") ? out : argument;
    QProcess encoder;
    encoder.start(program, arguments);
    if (!encoder.waitForFinished(120000) || encoder.exitCode() != 0)
        return {};
    return out;
}

void GaplessLoopTest::verifyTwoPasses(LoopingPlayer &player, CapturingOutput *&output)
{
    QTRY_COMPARE_WITH_TIMEOUT(player.mode(), LoopingPlayer::Mode::Looping, 20000);
    QVERIFY(output && output->loop);
    QCOMPARE(player.sampleBytes(), frames * 4);

    // Two passes as the output reads them: the second starts right after the first.
    const QByteArray read = readLoop(output->loop, 2 * frames * 4);
    QCOMPARE(read.size(), 2 * frames * 4);
    // In place: the decoded pass matches the tone best with no shift at all.
    QCOMPARE(bestShift(read.mid(2000 * 4, (frames - 4000) * 4), 2000), 0);
    // And across the seam: no silence, no jump; the samples either side match the tone.
    const double seamError = largestError(read.mid((frames - 200) * 4, 400 * 4), frames - 200);
    QVERIFY2(seamError < 0.05, qPrintable(QStringLiteral("the seam is off the tone by %1").arg(seamError)));
}

void GaplessLoopTest::theLoopHoldsExactlyTheOriginalSamples_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // %in and %out stand for the files
    QTest::addColumn<bool>("overHttp");
    const QStringList ffmpegIn{QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                               QStringLiteral("-i"), QStringLiteral("%in")};
    for (const bool overHttp : {false, true}) {
        const char *where = overHttp ? "over HTTP" : "file";
        QTest::addRow("WAV, %s", where) << QString() << QStringList() << overHttp;
        QTest::addRow("ffmpeg LAME, CBR 192 kb/s, %s", where)
            << QStringLiteral("ffmpeg") << ffmpegIn + QStringList{"-c:a", "libmp3lame", "-b:a", "192k", "%out"}
            << overHttp;
        QTest::addRow("ffmpeg LAME, VBR, %s", where)
            << QStringLiteral("ffmpeg") << ffmpegIn + QStringList{"-c:a", "libmp3lame", "-q:a", "2", "%out"}
            << overHttp;
        QTest::addRow("lame, %s", where) << QStringLiteral("lame") << QStringList{"--quiet", "-b", "192", "%in", "%out"}
                                         << overHttp;
    }
}

void GaplessLoopTest::theLoopHoldsExactlyTheOriginalSamples()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, overHttp);
    QString file = m_dir.filePath(QStringLiteral("tone.wav"));
    if (!program.isEmpty()) {
        const QString name = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 0, -2);
        file = encoded(program, arguments,
                       QString(name)
                               .replace(QLatin1Char(' '), QLatin1Char('_'))
                               .remove(QLatin1Char(','))
                               .remove(QLatin1Char('/')) +
                           QStringLiteral(".mp3"));
        QVERIFY2(!file.isEmpty(), qPrintable(program + QStringLiteral(" is needed (scripts/install-deps)")));
    }
    QUrl url = QUrl::fromLocalFile(file);
    if (overHttp) {
        if (TestServers::httpBase().isEmpty())
            QSKIP("SONAVIA_TEST_HTTP_URL is unset: no HTTP server (run through scripts/test)");
        const QString name = QStringLiteral("gapless-") + QFileInfo(file).fileName();
        const QString served = QDir(TestServers::httpRoot()).filePath(name);
        QFile::remove(served);
        QVERIFY(QFile::copy(file, served));
        url = TestServers::httpBase().resolved(QUrl(name));
    }

    CapturingOutput *output = nullptr;
    SystemClock clock;
    QNetworkAccessManager network;
    LoopingPlayer player(
        url, [&output](const QAudioFormat &, QObject *parent) { return output = new CapturingOutput(parent); }, &clock,
        &network);
    verifyTwoPasses(player, output);
}

void GaplessLoopTest::servedAnyWayTheLoopIsTheSame_data()
{
    QTest::addColumn<SoundServer::Options>("options");
    QTest::addColumn<int>("losses"); // lines told of a lost connection
    using O = SoundServer::Options;
    QTest::newRow("without Range") << O{false, false, false, -1, 0, 0} << 0;
    QTest::newRow("chunked") << O{true, true, false, -1, 0, 0} << 0;
    QTest::newRow("through a redirect") << O{true, false, true, -1, 0, 0} << 0;
    QTest::newRow("connection dropped, resumed with Range") << O{true, false, false, 20000, 1, 0} << 1;
    QTest::newRow("chunked, connection dropped") << O{true, true, false, 20000, 1, 0} << 1;
    QTest::newRow("dropped twice, no Range: the kept bytes are skipped") << O{false, false, false, 20000, 2, 0} << 2;
    QTest::newRow("dropped, then the server away for a while") << O{true, false, false, 20000, 1, 2} << 1;
}

void GaplessLoopTest::servedAnyWayTheLoopIsTheSame()
{
    QFETCH(SoundServer::Options, options);
    QFETCH(int, losses);
    const QString file =
        encoded(QStringLiteral("ffmpeg"),
                {"-loglevel", "error", "-y", "-i", "%in", "-c:a", "libmp3lame", "-b:a", "192k", "%out"},
                QStringLiteral("served.mp3"));
    QVERIFY2(!file.isEmpty(), "ffmpeg is needed (scripts/install-deps)");
    QFile mp3(file);
    QVERIFY(mp3.open(QIODevice::ReadOnly));
    SoundServer server(mp3.readAll(), options);

    g_playbackLines.clear();
    CapturingOutput *output = nullptr;
    SystemClock clock;
    QNetworkAccessManager network;
    LoopingPlayer player(
        server.url(), [&output](const QAudioFormat &, QObject *parent) { return output = new CapturingOutput(parent); },
        &clock, &network);
    verifyTwoPasses(player, output);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(player.fetcher());
    QCOMPARE(player.fetcher()->arrivedBytes(), mp3.size());
    QCOMPARE(player.fetcher()->resumes() > 0, losses > 0);
    QCOMPARE(server.receivedRange(), losses > 0);
    const QStringList lost = g_playbackLines.filter(QStringLiteral("lost after"));
    QCOMPARE(lost.size(), losses);
}

void GaplessLoopTest::theFetchResumesOnItsClockAndGivesUpWhenTheServerStaysAway()
{
    // The tries after a loss wait on the clock, longer each time; with the server gone for good,
    // what arrived becomes the whole sound after eight tries, some 45 s.
    auto server =
        std::make_unique<SoundServer>(QByteArray(100000, 'x'), SoundServer::Options{true, false, false, 20000, 1, 0});
    g_playbackLines.clear();
    ManualClock clock;
    QNetworkAccessManager network;
    SoundFetcher fetcher(server->url(), clock, network);
    QTRY_COMPARE(g_playbackLines.filter(QStringLiteral("lost after 20000 bytes")).size(), 1);
    QCOMPARE(fetcher.arrivedBytes(), 20000);
    server.reset(); // nobody answers at the address now

    QVERIFY(fetcher.waitingToResume());
    clock.advance(std::chrono::milliseconds(499));
    QCOMPARE(fetcher.resumes(), 0);
    clock.advance(std::chrono::milliseconds(1));
    QCOMPARE(fetcher.resumes(), 1);
    std::chrono::milliseconds waited(500);
    for (;;) {
        // Each try is refused; the clock then moves on to the next.
        QTRY_VERIFY(fetcher.isComplete() || fetcher.waitingToResume());
        if (fetcher.isComplete())
            break;
        const int resumes = fetcher.resumes();
        while (fetcher.resumes() == resumes && waited < std::chrono::minutes(5)) {
            clock.advance(std::chrono::milliseconds(100));
            waited += std::chrono::milliseconds(100);
        }
    }
    QVERIFY(fetcher.isComplete());
    QVERIFY(!fetcher.hasFailed());
    QCOMPARE(fetcher.arrivedBytes(), 20000);
    QCOMPARE(fetcher.resumes(), 8);
    QVERIFY2(waited >= std::chrono::seconds(40) && waited <= std::chrono::seconds(60),
             qPrintable(QStringLiteral("gave up after %1 s").arg(waited.count() / 1000.0)));
    QCOMPARE(g_playbackLines.filter(QStringLiteral("lost after")).size(), 1);
}

void GaplessLoopTest::aSoundOverTheCapLoopsOnItsOwnSamplesInBoundedMemory()
{
    // Six minutes of the tone through ffmpeg's LAME, over HTTP, against a cap of about 95 s
    // (the app's own cap is some six minutes; the kept start and the stretch decoded ahead do not
    // depend on it): far over the cap, so the start is kept, the rest decoded a little ahead of
    // the reader and again for the next pass. Read as fast as it decodes, the seam holds exactly
    // the original samples and the samples held in memory stay within tens of seconds.
    if (TestServers::httpBase().isEmpty())
        QSKIP("SONAVIA_TEST_HTTP_URL is unset: no HTTP server (run through scripts/test)");
    const int seconds = 360;
    const qint64 cap = 16 * 1024 * 1024;
    const QString served = QDir(TestServers::httpRoot()).filePath(QStringLiteral("gapless-long.mp3"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                  QStringLiteral("aevalsrc=0.3*sin(2*PI*440*t)+0.3*sin(2*PI*3000*t):s=44100:d=%1").arg(seconds), "-ac",
                  "1", "-c:a", "libmp3lame", "-b:a", "64k", served});
    QVERIFY2(ffmpeg.waitForFinished(280000) && ffmpeg.exitCode() == 0, "ffmpeg is needed (scripts/install-deps)");

    CapturingOutput *output = nullptr;
    SystemClock clock;
    QNetworkAccessManager network;
    LoopingPlayer player(
        TestServers::httpBase().resolved(QUrl(QStringLiteral("gapless-long.mp3"))),
        [&output](const QAudioFormat &, QObject *parent) { return output = new CapturingOutput(parent); }, &clock,
        &network, nullptr, cap);
    QTRY_VERIFY_WITH_TIMEOUT(output && output->loop, 20000);

    const qint64 pass = qint64(seconds) * rate * 4;
    const qint64 second = rate * 4;
    const QByteArray start = readLoop(output->loop, second);
    QCOMPARE(start.size(), second);
    QCOMPARE(bestShift(start, 0), 0);

    // Up to a second before the seam; then across it.
    qint64 read = second;
    qint64 mostHeld = 0;
    while (read < pass - second) {
        const QByteArray chunk = readLoop(output->loop, std::min<qint64>(256 * 1024, pass - second - read));
        QVERIFY2(!chunk.isEmpty(), qPrintable(QStringLiteral("stalled after %1 s").arg(read / second)));
        read += chunk.size();
        mostHeld = std::max(mostHeld, player.residentSampleBytes());
    }
    const QByteArray seam = readLoop(output->loop, 2 * second);
    QCOMPARE(seam.size(), 2 * second);
    QCOMPARE(player.mode(), LoopingPlayer::Mode::Looping);
    QCOMPARE(player.sampleBytes(), pass);
    QVERIFY(player.isBounded());
    QCOMPARE(bestShift(seam.first(second), (pass - second) / 4), 0);
    QCOMPARE(bestShift(seam.sliced(second), 0), 0);
    const double seamError = largestError(seam.mid(second - 200 * 4, 400 * 4), pass / 4 - 200);
    QVERIFY2(seamError < 0.05, qPrintable(QStringLiteral("the seam is off the tone by %1").arg(seamError)));
    QVERIFY2(mostHeld < 40 * second, qPrintable(QStringLiteral("%1 s of samples held").arg(mostHeld / second)));
    QFile::remove(served);
}

QTEST_GUILESS_MAIN(GaplessLoopTest)
#include "tst_gapless_loop.moc"
