// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The media controls on a real session bus (the private one of scripts/test), driven by real
// MPRIS clients: playerctl and gdbus run as separate processes while this one serves.
#include "platform/Console.h"
#include "playback/AudioPlayer.h"
#include "playback/CoverLoader.h"
#include "playback/MediaSession.h"
#include "playback/MprisService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The player under the media controls; what plays is not the point here.
class CountingPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    using StreamingPlayer::StreamingPlayer;
    // The base class is not called, so a command reaching the player leaves nothing but a count.
    // The tests read that count to tell a command that arrived from one that was dropped on the
    // way.
    void play() override { ++plays; }
    void pause() override { ++pauses; }
    int plays = 0;
    int pauses = 0;
};

// What one client run left behind. exitCode stays -1 for a client that could not be started or
// that crashed, so comparing it with 0 catches both; err then helps to explain a failed check.
struct ClientRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs an MPRIS client while this process keeps serving the bus.
ClientRun runClient(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    ClientRun run;
    // This wait does not run the event loop, so nothing is served on the bus during it. It covers
    // just the launch; the longer wait for the client's own calls has to go through
    // QTest::qWaitFor, or this process could not answer the client it is waiting for.
    if (!process.waitForStarted(5000)) {
        run.err = program + QStringLiteral(" did not start");
        return run;
    }
    // Waits while serving the bus; the state after the wait is what counts.
    (void)QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 15000);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The clients end their output with a newline. Trimming it lets the tests compare whole
    // strings, and a property that is not published compares equal to an empty QString.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    run.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

// The option limits playerctl to the player of that name, so another player on the same bus cannot
// answer instead. It has to come before the command, which is why the caller's arguments are
// appended.
ClientRun playerctl(const QStringList &arguments)
{
    return runClient(QStringLiteral("playerctl"), QStringList{QStringLiteral("--player=sonavia")} + arguments);
}

// gdbus reads the arguments as GVariant text: 'far' in inner quotes is a string, 5000000 a number
// and <0.0> a variant holding a double. The reply is printed as a tuple in the same notation, so a
// true property comes back as (<true>,).
ClientRun gdbusCall(const QString &method, const QStringList &arguments)
{
    return runClient(QStringLiteral("gdbus"),
                     QStringList{QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                                 QString::fromLatin1(MprisService::serviceName), QStringLiteral("--object-path"),
                                 QString::fromLatin1(MprisService::objectPath), QStringLiteral("--method"), method} +
                         arguments);
}

// Records PropertiesChanged as another client of the bus sees it.
class PropertiesRecorder : public QObject {
    Q_OBJECT
public slots:
    // Connected by its signature as text in propertiesChangedReachesASecondClient, so a change to
    // the parameter types here must be repeated in that SLOT() or the connection fails at run
    // time. The last parameter, the names of invalidated properties, is ignored.
    void changed(const QString &interface, const QVariantMap &properties, const QStringList &)
    {
        if (interface == QLatin1String("org.mpris.MediaPlayer2.Player"))
            seen.append(properties);
    }

public:
    QList<QVariantMap> seen;
    // An invalid value stands for any value: saw("Metadata", {}) holds once some change carried
    // Metadata, while saw("PlaybackStatus", "Paused") needs that very status. The list is not
    // cleared between calls, so a match from earlier in the recording counts too.
    bool saw(const QString &name, const QVariant &value) const
    {
        for (const QVariantMap &properties : seen)
            if (properties.contains(name) && (!value.isValid() || properties.value(name) == value))
                return true;
        return false;
    }
};

} // namespace

// The test functions share one session, player and service and run in the order of their
// declaration. Each therefore begins by loading a title of its own or, for the launcher test,
// checks properties that do not depend on the sound.
class MprisRealTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    MemoryConsole m_console;
    MediaSession m_session;
    std::unique_ptr<NetworkCoverLoader> m_covers;
    // Built with plain pointers to m_session and m_covers. Both are declared earlier and so
    // destroyed later, which keeps the pointers valid for as long as the player exists; keep that
    // order when adding members.
    std::unique_ptr<AudioPlayer> m_audio;
    std::unique_ptr<MprisService> m_mpris;
    QUrl m_cover;

    // The cast holds because the factory given to AudioPlayer in initTestCase builds nothing but
    // CountingPlayer. Ask again after each load instead of keeping the pointer: the tests count on
    // a newly loaded sound starting with its counters at 0.
    CountingPlayer *player() const { return static_cast<CountingPlayer *>(m_audio->player()); }
    // Returns once the session itself carries the title, so that a client asking next does not see
    // the previous sound. On a timeout the macro leaves just this helper, and the calling test
    // goes on to its own checks with the failure already recorded.
    void loadAndWaitForTitle(const QString &title)
    {
        m_audio->loadSound(QUrl(QStringLiteral("http://127.0.0.1:1/x.mp3")), title, m_cover);
        QTRY_VERIFY(m_session.nowPlaying() && m_session.nowPlaying()->title == title);
    }

private slots:
    void initTestCase();
    void titleAndCoverReachTheClient();
    void playPauseTogglesIsPlaying();
    void propertiesChangedReachesASecondClient();
    void unexpectedCallsChangeNothing_data();
    void unexpectedCallsChangeNothing();
    void stopLeavesNoMetadata();
    void theAppCanBeRaisedAndNamesItsLauncher();
    void playWithNothingLoadedChangesNothing_data();
    void playWithNothingLoadedChangesNothing();
    void cleanupTestCase();
};

void MprisRealTest::initTestCase()
{
    // A skip in initTestCase skips the whole class, so the tests below can take both the bus and
    // playerctl for granted.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("DBUS_SESSION_BUS_ADDRESS is unset: no session bus (run through scripts/test)");
    if (QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty())
        QSKIP("playerctl is not installed (scripts/install-deps installs it)");
    // Deliberately not square: titleAndCoverReachTheClient compares the published image with 300
    // by 500, and a cover cropped or scaled to a square would fail there.
    QImage cover(300, 500, QImage::Format_RGB32);
    cover.fill(QColor(20, 40, 120));
    const QString coverFile = m_dir.filePath(QStringLiteral("cover.png"));
    QVERIFY(cover.save(coverFile));
    m_cover = QUrl::fromLocalFile(coverFile);

    m_covers = std::make_unique<NetworkCoverLoader>(nullptr, 1024 * 1024);
    m_audio = std::make_unique<AudioPlayer>(
        [](const QUrl &url, const AudioOutputFactory &) { return std::make_unique<CountingPlayer>(url); }, &m_session,
        m_covers.get());
    m_mpris = std::make_unique<MprisService>(&m_session, &m_console, m_dir.filePath(QStringLiteral("cache")));
    QVERIFY2(m_mpris->registerOn(QDBusConnection::sessionBus()), qPrintable(m_console.lines.join(u'\n')));
    // The clients address this exact name. Had the service ended up under a different one,
    // registration could still succeed while every later call went to the wrong place.
    QCOMPARE(m_mpris->registeredName(), QString::fromLatin1(MprisService::serviceName));
}

void MprisRealTest::titleAndCoverReachTheClient()
{
    loadAndWaitForTitle(QStringLiteral("Rain On Roof"));

    QCOMPARE(playerctl({QStringLiteral("metadata"), QStringLiteral("xesam:title")}).out,
             QStringLiteral("Rain On Roof"));
    const ClientRun art = playerctl({QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")});
    const QUrl artUrl(art.out);
    // The client gets a URL, not image data, so the file behind it must be readable by another
    // process. Standard error is added to the message because out is empty when playerctl finds no
    // such entry.
    QVERIFY2(artUrl.isLocalFile(), qPrintable(art.out + art.err));
    const QImage published(artUrl.toLocalFile());
    QCOMPARE(published.size(), QSize(300, 500));
    // A live stream: no length is published.
    QCOMPARE(playerctl({QStringLiteral("metadata"), QStringLiteral("mpris:length")}).out, QString());
    QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Paused"));
}

void MprisRealTest::playPauseTogglesIsPlaying()
{
    loadAndWaitForTitle(QStringLiteral("Ocean Waves"));
    QVERIFY(!m_audio->isPlaying());

    QCOMPARE(playerctl({QStringLiteral("play-pause")}).exitCode, 0);
    // The exit code tells that the client got its call through, not that the player has changed
    // state, so the state is polled.
    QTRY_VERIFY(m_audio->isPlaying());
    QCOMPARE(player()->plays, 1);
    QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Playing"));

    // Play while playing changes nothing.
    playerctl({QStringLiteral("play")});
    QCOMPARE(player()->plays, 1);

    // The same command now has to pause, since the sound is playing. One play and one pause in
    // total show that the toggle follows the current state and does not send both.
    QCOMPARE(playerctl({QStringLiteral("play-pause")}).exitCode, 0);
    QTRY_VERIFY(!m_audio->isPlaying());
    QCOMPARE(player()->pauses, 1);
    QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Paused"));
}

void MprisRealTest::propertiesChangedReachesASecondClient()
{
    // A connection of its own has its own identity on the bus, so the signals reach the recorder
    // through the bus daemon as they would reach a separate program. The subscription is made
    // before the sound is loaded, or the Metadata change could pass unheard.
    QDBusConnection panel = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("panel"));
    QVERIFY(panel.isConnected());
    PropertiesRecorder recorder;
    QVERIFY(panel.connect(QString::fromLatin1(MprisService::serviceName), QString::fromLatin1(MprisService::objectPath),
                          QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                          &recorder, SLOT(changed(QString, QVariantMap, QStringList))));

    loadAndWaitForTitle(QStringLiteral("Campfire"));
    QTRY_VERIFY(recorder.saw(QStringLiteral("Metadata"), {}));
    playerctl({QStringLiteral("play")});
    QTRY_VERIFY(recorder.saw(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")));
    // The pause comes from the session this time, not from a bus client, so the signal must be
    // sent whichever side caused the change.
    m_session.sendPause();
    QTRY_VERIFY(recorder.saw(QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")));
    QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
}

void MprisRealTest::unexpectedCallsChangeNothing_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    const QString player = QStringLiteral("org.mpris.MediaPlayer2.Player");
    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    QTest::newRow("Play with an argument") << player + ".Play" << QStringList{"1"};
    QTest::newRow("Seek with a string") << player + ".Seek" << QStringList{"'far'"};
    QTest::newRow("Seek") << player + ".Seek" << QStringList{"5000000"};
    QTest::newRow("SetPosition") << player + ".SetPosition"
                                 << QStringList{"/org/mpris/MediaPlayer2/sonavia/track/1", "10"};
    QTest::newRow("OpenUri") << player + ".OpenUri" << QStringList{"file:///etc/passwd"};
    QTest::newRow("Next") << player + ".Next" << QStringList{};
    QTest::newRow("Previous") << player + ".Previous" << QStringList{};
    QTest::newRow("Quit") << "org.mpris.MediaPlayer2.Quit" << QStringList{};
    QTest::newRow("set PlaybackStatus") << properties + ".Set" << QStringList{player, "PlaybackStatus", "<'Playing'>"};
    // An empty dictionary carries no hint of its type, so the text has to spell it out as a{sv}.
    QTest::newRow("set Metadata") << properties + ".Set" << QStringList{player, "Metadata", "<@a{sv} {}>"};
    QTest::newRow("set Rate to zero") << properties + ".Set" << QStringList{player, "Rate", "<0.0>"};
    QTest::newRow("set Rate to a string") << properties + ".Set" << QStringList{player, "Rate", "<'fast'>"};
    QTest::newRow("unknown method") << player + ".Explode" << QStringList{};
}

// Takes a snapshot of the player, its counters and the metadata, makes one call from the table,
// and compares. The result of the call is ignored on purpose: an error reply and a silent success
// are equally acceptable as long as the state stays put.
void MprisRealTest::unexpectedCallsChangeNothing()
{
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    loadAndWaitForTitle(QStringLiteral("Night Forest"));
    const QVariantMap metadata = m_mpris->metadata();
    const int plays = player()->plays;
    const int pauses = player()->pauses;
    StreamingPlayer *const before = m_audio->player();

    gdbusCall(method, arguments);

    QVERIFY(!m_audio->isPlaying());
    // The same pointer means that no other sound was loaded, which is what OpenUri would otherwise
    // show.
    QCOMPARE(m_audio->player(), before);
    QCOMPARE(player()->plays, plays);
    QCOMPARE(player()->pauses, pauses);
    QCOMPARE(m_mpris->metadata(), metadata);
    QCOMPARE(playerctl({QStringLiteral("metadata"), QStringLiteral("xesam:title")}).out,
             QStringLiteral("Night Forest"));
    QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Paused"));
}

void MprisRealTest::stopLeavesNoMetadata()
{
    loadAndWaitForTitle(QStringLiteral("Summer Wind"));
    // Read before stop(), because the metadata is empty afterwards and the path of the file that
    // must disappear would be lost.
    const QString artFile = QUrl(m_mpris->metadata().value(QStringLiteral("mpris:artUrl")).toString()).toLocalFile();
    QVERIFY(QFile::exists(artFile));
    playerctl({QStringLiteral("play")});
    QTRY_VERIFY(m_audio->isPlaying());

    m_audio->stop();

    const ClientRun metadata = gdbusCall(QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                                         {QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Metadata")});
    QCOMPARE(metadata.out, QStringLiteral("(<@a{sv} {}>,)"));
    QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Stopped"));
    QVERIFY(!QFile::exists(artFile));
    // The console is shared by the whole class, so this also covers the tests that ran before this
    // one: the service has logged nothing since it was created, not even for the unexpected calls.
    QVERIFY(m_console.lines.isEmpty());
}

void MprisRealTest::theAppCanBeRaisedAndNamesItsLauncher()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sonavia.Sonavia"));
    const auto rootProperty = [](const QString &name) {
        return gdbusCall(QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                         {QStringLiteral("org.mpris.MediaPlayer2"), name})
            .out;
    };
    QCOMPARE(rootProperty(QStringLiteral("CanRaise")), QStringLiteral("(<true>,)"));
    QCOMPARE(rootProperty(QStringLiteral("Identity")), QStringLiteral("(<'Sonavia'>,)"));
    QCOMPARE(rootProperty(QStringLiteral("DesktopEntry")), QStringLiteral("(<'org.sonavia.Sonavia'>,)"));
    QSignalSpy raised(m_mpris.get(), &MprisService::raiseRequested);
    QCOMPARE(gdbusCall(QStringLiteral("org.mpris.MediaPlayer2.Raise"), {}).exitCode, 0);
    // No wait is needed here: gdbus exits after it has the reply, and runClient ran the event loop
    // until then, so the signal has been emitted by the time the call returns.
    QCOMPARE(raised.count(), 1);
}

void MprisRealTest::playWithNothingLoadedChangesNothing_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::newRow("play") << QStringList{QStringLiteral("play")};
    QTest::newRow("play-pause") << QStringList{QStringLiteral("play-pause")};
}

void MprisRealTest::playWithNothingLoadedChangesNothing()
{
    QFETCH(QStringList, command);
    const auto property = [](const QString &name) {
        return gdbusCall(QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                         {QStringLiteral("org.mpris.MediaPlayer2.Player"), name})
            .out;
    };
    loadAndWaitForTitle(QStringLiteral("Light Rain"));
    QCOMPARE(property(QStringLiteral("CanPlay")), QStringLiteral("(<true>,)"));
    m_audio->stop();
    QCOMPARE(property(QStringLiteral("CanPlay")), QStringLiteral("(<false>,)"));
    QCOMPARE(property(QStringLiteral("CanPause")), QStringLiteral("(<false>,)"));

    playerctl(command);
    // gdbus sends Play whatever CanPlay says, so the method is put to the test even if playerctl
    // holds its command back.
    gdbusCall(QStringLiteral("org.mpris.MediaPlayer2.Player.Play"), {});

    QVERIFY(!m_audio->isPlaying());
    QCOMPARE(m_session.sendPlay(), RemoteCommandStatus::CommandFailed);
    QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Stopped"));
    QVERIFY(!m_session.nowPlaying());

    // The next sound opens paused, with nothing played.
    loadAndWaitForTitle(QStringLiteral("Light Rain"));
    QVERIFY(!m_audio->isPlaying());
    // A Play remembered from the time when nothing was loaded would show up here as a count of 1.
    QCOMPARE(player()->plays, 0);
    QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Paused"));
    QCOMPARE(property(QStringLiteral("CanPlay")), QStringLiteral("(<true>,)"));
}

// The service goes first, while the session and console it points to still exist, and so does not
// see the player being torn down. After a skipped start both pointers are null and reset() does
// nothing.
void MprisRealTest::cleanupTestCase()
{
    m_mpris.reset();
    m_audio.reset();
}

QTEST_GUILESS_MAIN(MprisRealTest)
#include "tst_mpris_real.moc"
