// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Console.h"
#include "playback/AudioPlayer.h"
#include "playback/CoverLoader.h"
#include "playback/MediaSession.h"
#include "playback/MprisService.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <optional>

// Stands in for the platform player: records what the owner asked of it.
class RecordingPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    using StreamingPlayer::StreamingPlayer;
    // Follows the last play() or pause(), so the rate in the now playing information can be
    // checked without real audio.
    float rate() const override { return playing ? 1.0f : 0.0f; }
    void play() override
    {
        // Counts each call, even a repeated one, so a command that reaches the player twice is
        // noticed.
        ++plays;
        playing = true;
    }
    void pause() override
    {
        ++pauses;
        playing = false;
    }

    // The counts belong to one player. A load makes a new player, which starts again at zero.
    int plays = 0;
    int pauses = 0;
    bool playing = false;
};

// Covers that arrive when the test says so, in any order.
class HeldCovers : public CoverLoader {
public:
    // Keeps the callback and returns without calling it, so the load stays open until answer().
    void load(const QUrl &address, std::function<void(QImage)> done) override
    {
        requests.append({address, std::move(done)});
    }
    // The index is the order of the requests, from 0. Entries stay in the list after an answer, so
    // later indexes do not shift.
    void answer(int index, QImage image) { requests[index].second(std::move(image)); }
    QList<std::pair<QUrl, std::function<void(QImage)>>> requests;
};

class AudioPlayerTest : public QObject {
    Q_OBJECT

    static StreamingPlayerFactory recordingFactory()
    {
        // Ignores the output factory, since the recording player makes no sound.
        return [](const QUrl &url, const AudioOutputFactory &) { return std::make_unique<RecordingPlayer>(url); };
    }
    // The cast is unchecked and holds because each AudioPlayer in these tests gets its players
    // from recordingFactory().
    static RecordingPlayer *current(const AudioPlayer &audio) { return static_cast<RecordingPlayer *>(audio.player()); }
    static const QUrl sound;
    static const QUrl cover;

private slots:
    void loadSoundReplacesThePlayerAndLeavesIsPlaying_data();
    void loadSoundReplacesThePlayerAndLeavesIsPlaying();
    void remoteCommands_data();
    void remoteCommands();
    void commandsAnswerFailedBeforeAnySound();
    void afterFiftyLoadsOnePausePressPausesOnce();
    void stopClearsEverythingButTheCommands();
    void nowPlayingCarriesTitleArtworkLiveFlagAndRate();
    void lateCoverOfAnOlderLoadIsDropped();
    void coverAfterStopIsDropped();
    void decodeScalesBigPicturesAndRefusesHugeOnes();
    void aCoverNoLongerWantedIsNotRead();
    void swallowedFailuresAreLoggedOnlyWhenTheirCategoryIsOn();
};

namespace {
// The diagnostics of the categories under test, as a developer would read them.
QStringList diagnostics;
// Set while a test collects diagnostics, so that other messages still reach the handler that was
// there before.
QtMessageHandler previousHandler = nullptr;
void collectDiagnostics(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category may be null, so it is tested before it is read. Messages of other categories
    // are passed on and not swallowed.
    if (context.category && QByteArray(context.category).startsWith("sonavia."))
        diagnostics.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
    else if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

// A loopback address, so a stray fetch would stay on this machine.
const QUrl AudioPlayerTest::sound(QStringLiteral("http://127.0.0.1:1/Rain+On+Roof.mp3"));
const QUrl AudioPlayerTest::cover(QStringLiteral("http://127.0.0.1:1/Rain+On+Roof.jpg"));

void AudioPlayerTest::loadSoundReplacesThePlayerAndLeavesIsPlaying_data()
{
    QTest::addColumn<bool>("isPlaying");
    QTest::newRow("paused") << false;
    QTest::newRow("playing") << true;
}

// Loading swaps the player but neither starts it nor touches the playing state, whichever state
// that was.
void AudioPlayerTest::loadSoundReplacesThePlayerAndLeavesIsPlaying()
{
    QFETCH(bool, isPlaying);
    AudioPlayer audio(recordingFactory());
    // There is a player even before the first load. It has an empty item, so callers need no null
    // check.
    QVERIFY(audio.player());
    QVERIFY(audio.player()->currentItem().isEmpty());
    audio.setIsPlaying(isPlaying);
    // Both spies are made after the state is set, so they count what loadSound() does and nothing
    // else.
    QSignalSpy playerChanged(&audio, &AudioPlayer::playerChanged);
    QSignalSpy isPlayingChanged(&audio, &AudioPlayer::isPlayingChanged);

    audio.loadSound(sound, QStringLiteral("Rain On Roof"), cover);

    QCOMPARE(playerChanged.count(), 1);
    QCOMPARE(audio.player()->currentItem(), sound);
    // Holds in the "playing" row too: the new player is not started by the load, even with
    // isPlaying() true.
    QCOMPARE(current(audio)->plays, 0);
    QCOMPARE(audio.isPlaying(), isPlaying);
    QCOMPARE(isPlayingChanged.count(), 0);
}

// Status 0 is Success and 200 is CommandFailed. A command that would change nothing is refused and
// does not reach the player, hence the zero counts in those rows.
void AudioPlayerTest::remoteCommands_data()
{
    QTest::addColumn<bool>("playingBefore");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("playingAfter");
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("pauses");

    QTest::newRow("play while paused") << false << "play" << 0 << true << 1 << 0;
    QTest::newRow("play while playing") << true << "play" << 200 << true << 0 << 0;
    QTest::newRow("pause while playing") << true << "pause" << 0 << false << 0 << 1;
    QTest::newRow("pause while paused") << false << "pause" << 200 << false << 0 << 0;
}

void AudioPlayerTest::remoteCommands()
{
    QFETCH(bool, playingBefore);
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(bool, playingAfter);
    QFETCH(int, plays);
    QFETCH(int, pauses);

    MediaSession session;
    AudioPlayer audio(recordingFactory(), &session, nullptr);
    audio.loadSound(sound, QStringLiteral("Rain On Roof"), cover);
    // Sets the state without calling the player. The "play while playing" row relies on this, as
    // it expects no plays at all.
    audio.setIsPlaying(playingBefore);
    // A command must act on the player that is loaded. Replacing it would also reset the counts
    // compared below.
    StreamingPlayer *const before = audio.player();
    QSignalSpy playerChanged(&audio, &AudioPlayer::playerChanged);
    QSignalSpy isPlayingChanged(&audio, &AudioPlayer::isPlayingChanged);

    const RemoteCommandStatus answer = command == QLatin1String("play") ? session.sendPlay() : session.sendPause();

    QCOMPARE(int(answer), status);
    QCOMPARE(audio.isPlaying(), playingAfter);
    // One signal for a real change and none for a refused command.
    QCOMPARE(isPlayingChanged.count(), playingBefore == playingAfter ? 0 : 1);
    QCOMPARE(audio.player(), before);
    QCOMPARE(playerChanged.count(), 0);
    QCOMPARE(current(audio)->plays, plays);
    QCOMPARE(current(audio)->pauses, pauses);
}

// Play is not enabled until a sound has been loaded, and a command sent all the same is refused
// without changing the state.
void AudioPlayerTest::commandsAnswerFailedBeforeAnySound()
{
    MediaSession session;
    AudioPlayer audio(recordingFactory(), &session, nullptr);
    QVERIFY(!session.playEnabled());
    QCOMPARE(session.sendPlay(), RemoteCommandStatus::CommandFailed);
    QVERIFY(!audio.isPlaying());
}

// Guards against command handlers piling up. If each load added its own, one press after fifty
// loads would be handled fifty times instead of once.
void AudioPlayerTest::afterFiftyLoadsOnePausePressPausesOnce()
{
    MediaSession session;
    AudioPlayer audio(recordingFactory(), &session, nullptr);
    for (int i = 0; i < 50; ++i)
        audio.loadSound(QUrl(QStringLiteral("http://127.0.0.1:1/%1.mp3").arg(i)), QString::number(i), cover);
    QCOMPARE(session.sendPlay(), RemoteCommandStatus::Success);
    QSignalSpy isPlayingChanged(&audio, &AudioPlayer::isPlayingChanged);

    QCOMPARE(session.sendPause(), RemoteCommandStatus::Success);

    QVERIFY(!audio.isPlaying());
    QCOMPARE(isPlayingChanged.count(), 1);
    // The current player is the one from the last load, and the single press has reached it once.
    QCOMPARE(current(audio)->pauses, 1);
    // The second press finds nothing playing, so it is refused and the count stays at one.
    QCOMPARE(session.sendPause(), RemoteCommandStatus::CommandFailed);
    QCOMPARE(current(audio)->pauses, 1);
}

void AudioPlayerTest::stopClearsEverythingButTheCommands()
{
    MediaSession session;
    AudioPlayer audio(recordingFactory(), &session, nullptr);
    audio.loadSound(sound, QStringLiteral("Rain On Roof"), cover);
    QCOMPARE(session.sendPlay(), RemoteCommandStatus::Success);
    // With no cover loader there is nothing to wait for, so the information is there without an
    // answer from a test double.
    QVERIFY(session.nowPlaying());
    QSignalSpy playerChanged(&audio, &AudioPlayer::playerChanged);

    audio.stop();

    QVERIFY(!audio.isPlaying());
    // stop() puts an empty player in place of the old one, so this is a single change and the
    // player is still not null.
    QCOMPARE(playerChanged.count(), 1);
    QVERIFY(audio.player()->currentItem().isEmpty());
    QVERIFY(!session.nowPlaying());
    // The commands stay registered and enabled; pause now finds nothing playing, and play
    // finds nothing to play: the status stays Stopped and the next sound opens paused.
    QVERIFY(session.playEnabled() && session.pauseEnabled());
    // Enabled and possible are separate: the commands remain enabled, while these two also depend
    // on what is loaded and playing.
    QVERIFY(!session.canPlay() && !session.canPause());
    QCOMPARE(session.playbackStatus(), PlaybackStatus::Stopped);
    QCOMPARE(session.sendPause(), RemoteCommandStatus::CommandFailed);
    QCOMPARE(session.sendPlay(), RemoteCommandStatus::CommandFailed);
    QVERIFY(!audio.isPlaying());
    QCOMPARE(session.playbackStatus(), PlaybackStatus::Stopped);
    // Opens paused, which shows that the refused play above left no wish to play behind.
    audio.loadSound(sound, QStringLiteral("Rain On Roof"), cover);
    QVERIFY(!audio.isPlaying());
    QCOMPARE(session.playbackStatus(), PlaybackStatus::Paused);
    QVERIFY(session.canPlay());
}

void AudioPlayerTest::nowPlayingCarriesTitleArtworkLiveFlagAndRate()
{
    MediaSession session;
    HeldCovers covers;
    AudioPlayer audio(recordingFactory(), &session, &covers);
    audio.loadSound(sound, QStringLiteral("Rain On Roof"), cover);
    QCOMPARE(covers.requests.size(), 1);
    QCOMPARE(covers.requests[0].first, cover);
    QVERIFY(!session.nowPlaying()); // nothing until the cover fetch has ended

    // Played before the cover arrived: the rate is read when the information is built.
    session.sendPlay();
    // Small enough to be kept as it is, so the artwork must come back at this size.
    QImage picture(60, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    covers.answer(0, picture);

    QVERIFY(session.nowPlaying());
    QCOMPARE(session.nowPlaying()->title, QStringLiteral("Rain On Roof"));
    QCOMPARE(session.nowPlaying()->artwork.size(), QSize(60, 100));
    QVERIFY(session.nowPlaying()->isLiveStream);
    // Comes from the recording player, which reports 1 because play was sent before the cover
    // arrived.
    QCOMPARE(session.nowPlaying()->playbackRate, 1.0f);

    // A cover that cannot be had: the title, the live flag and the rate all the same.
    audio.loadSound(sound, QStringLiteral("Ocean Waves"), cover);
    // A null image is how a loader reports a cover it could not get.
    covers.answer(1, QImage());
    QCOMPARE(session.nowPlaying()->title, QStringLiteral("Ocean Waves"));
    QVERIFY(session.nowPlaying()->artwork.isNull());
    QVERIFY(session.nowPlaying()->isLiveStream);
    // The second load made a new player that has not been started, so its rate is 0 although play
    // was sent earlier.
    QCOMPARE(session.nowPlaying()->playbackRate, 0.0f);
}

// Covers may arrive in any order. The requests are numbered by load, 0 for Rain On Roof, 1 for
// Campfire and 2 for Pink Noise, and 2 is answered before 1.
void AudioPlayerTest::lateCoverOfAnOlderLoadIsDropped()
{
    MediaSession session;
    HeldCovers covers;
    AudioPlayer audio(recordingFactory(), &session, &covers);
    audio.loadSound(sound, QStringLiteral("Rain On Roof"), cover);
    covers.answer(0, QImage());
    QCOMPARE(session.nowPlaying()->title, QStringLiteral("Rain On Roof"));

    audio.loadSound(sound, QStringLiteral("Campfire"), cover);
    QVERIFY(!session.nowPlaying()); // the old sound is gone from the controls at once
    audio.loadSound(sound, QStringLiteral("Pink Noise"), cover);
    covers.answer(2, QImage());
    QCOMPARE(session.nowPlaying()->title, QStringLiteral("Pink Noise"));
    // Started after Pink Noise is in place, so a signal would mean that the late cover had touched
    // the session, even if the title stayed the same.
    QSignalSpy changed(&session, &MediaSession::nowPlayingChanged);

    covers.answer(1, QImage(10, 10, QImage::Format_RGB32)); // Campfire's, late

    QCOMPARE(changed.count(), 0);
    QCOMPARE(session.nowPlaying()->title, QStringLiteral("Pink Noise"));
    QVERIFY(session.nowPlaying()->artwork.isNull());
}

// The cover of a stopped sound arrives with no newer load to replace it. It must not bring the old
// sound back to the controls.
void AudioPlayerTest::coverAfterStopIsDropped()
{
    MediaSession session;
    HeldCovers covers;
    AudioPlayer audio(recordingFactory(), &session, &covers);
    audio.loadSound(sound, QStringLiteral("Rain On Roof"), cover);
    audio.stop();
    covers.answer(0, QImage(10, 10, QImage::Format_RGB32));
    QVERIFY(!session.nowPlaying());
}

// The CRC-32 that PNG puts after each chunk, worked out bit by bit without a table. It starts from
// all ones and is inverted at the end, so an empty input gives 0.
static quint32 crc32(const char *data, qsizetype length)
{
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 0; i < length; ++i) {
        crc ^= quint8(data[i]);
        // 0u - (crc & 1u) is all ones if the lowest bit is set and zero if not, so the polynomial
        // is mixed in for set bits alone, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Saves the picture into memory, so the decoder can be given real file contents without a file.
static QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

void AudioPlayerTest::decodeScalesBigPicturesAndRefusesHugeOnes()
{
    QImage big(3000, 4000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    const QByteArray jpeg = encoded(big, "JPG");
    // The longer side sets the scale: 1024 / 4000 = 0.256, and 3000 x 0.256 = 768.
    QCOMPARE(NetworkCoverLoader::decode(jpeg, 1024).size(), QSize(768, 1024));
    // For a frame that crops it: the smallest size that still covers the frame, never larger.
    QCOMPARE(NetworkCoverLoader::decode(jpeg, {QSize(264, 460), true}).size(), QSize(345, 460));
    // Covering takes the larger of the two scales, here 1920 / 3000 = 0.64 against 1080 / 4000 =
    // 0.27, so the height becomes 2560 and is cropped by the frame.
    QCOMPARE(NetworkCoverLoader::decode(jpeg, {QSize(1920, 1080), true}).size(), QSize(1920, 2560));
    // Covering this frame would need a scale of 1.5, so the picture keeps its own size instead of
    // being enlarged.
    QCOMPARE(NetworkCoverLoader::decode(jpeg, {QSize(4000, 6000), true}).size(), QSize(3000, 4000));

    // A PNG that claims 20000 x 20000 pixels is refused before anything of that size is made.
    QImage small(1, 1, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray png = encoded(small, "PNG");
    // The header's data follows its four-letter name: four bytes of width, four of height and five
    // more, 13 in all, then the checksum.
    const qsizetype ihdr = png.indexOf("IHDR") + 4;
    // PNG stores its numbers with the highest byte first, whatever the order of the machine.
    qToBigEndian<quint32>(20000, png.data() + ihdr);
    qToBigEndian<quint32>(20000, png.data() + ihdr + 4);
    // The checksum covers the name and the 13 data bytes, 17 in all. It has to be renewed, or the
    // picture could be turned down for a damaged header and the size limit would go untested.
    qToBigEndian<quint32>(crc32(png.constData() + ihdr - 4, 4 + 13), png.data() + ihdr + 13);
    QVERIFY(NetworkCoverLoader::decode(png, 1024).isNull());

    // Bytes that are no picture, such as an error page sent in place of one, give a null image.
    QVERIFY(NetworkCoverLoader::decode("<html>not a picture</html>", 1024).isNull());
}

// Asks for the same file twice, once with a caller that still wants it and once with one that does
// not. Both must get an answer, or the second would wait for good.
void AudioPlayerTest::aCoverNoLongerWantedIsNotRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cover.png"));
    QImage picture(40, 80, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path));
    NetworkCoverLoader loader(nullptr, 1 << 20);
    // The 40 x 80 picture must cover 10 x 10. The scales are 0.25 and 0.125, the larger wins, and
    // the result is 10 x 20.
    const NetworkCoverLoader::Fit fit{QSize(10, 10), true};
    // An empty optional means no answer yet, while one that holds a null image means the load
    // ended without a picture.
    std::optional<QImage> wanted, dropped;
    loader.load(
        QUrl::fromLocalFile(path), fit, [&](QImage image) { wanted = image; }, [] { return true; });
    loader.load(
        QUrl::fromLocalFile(path), fit, [&](QImage image) { dropped = image; }, [] { return false; });
    // The answers need not come before load() returns, so this runs the event loop until both are
    // in.
    QTRY_VERIFY(wanted && dropped);
    QCOMPARE(wanted->size(), QSize(10, 20));
    QVERIFY(dropped->isNull());
}

// Runs the same three failures twice, first with the categories off and then on, and expects the
// difference in the diagnostics alone.
void AudioPlayerTest::swallowedFailuresAreLoggedOnlyWhenTheirCategoryIsOn()
{
    diagnostics.clear();
    previousHandler = qInstallMessageHandler(collectDiagnostics);
    // A failing check returns from the test at once, so the handler and the filter rules are put
    // back by a guard. Left in place, they would affect whatever runs later.
    const auto restore = qScopeGuard([] {
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::setFilterRules(QString());
    });
    MemoryConsole console;
    MediaSession session;
    HeldCovers covers;
    AudioPlayer audio(recordingFactory(), &session, &covers);
    MprisService mpris(&session, &console, QString());
    // Leads to three log lines: the player refuses to play, the MPRIS service reports that
    // refusal, and the cover arrives after its sound was stopped.
    const auto failures = [&] {
        audio.loadSound(sound, QStringLiteral("Rain On Roof"), cover);
        audio.stop();
        mpris.play();                                             // the media keys' Play with nothing loaded
        // Answers the newest request. The list keeps the one from the first run, so a fixed index
        // would answer an old load the second time.
        covers.answer(int(covers.requests.size()) - 1, QImage()); // a cover for a sound gone
    };

    failures();
    // Without a filter rule these debug categories print nothing.
    QCOMPARE(diagnostics, QStringList());

    QLoggingCategory::setFilterRules(QStringLiteral("sonavia.playback.debug=true\nsonavia.mpris.debug=true"));
    failures();
    // The player's refusal comes first because the service logs its own line after the command has
    // been answered.
    QCOMPARE(diagnostics,
             (QStringList{QStringLiteral("sonavia.playback: Play refused: no sound loaded"),
                          QStringLiteral("sonavia.mpris: Play refused while \"Stopped\""),
                          QStringLiteral("sonavia.playback: Dropped the stale cover of \"Rain On Roof\"")}));
    // The app's own console lines are as they were: none for any of this.
    QVERIFY(console.lines.isEmpty());
    QVERIFY(!audio.isPlaying());
}

// Needs an event loop but no display: QImage reads, scales and saves without a GUI application.
QTEST_GUILESS_MAIN(AudioPlayerTest)
#include "tst_audioplayer.moc"
