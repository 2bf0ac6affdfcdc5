// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/CoverNetworkFactory.h"
#include "catalogue/HomeController.h"
#include "catalogue/SoundAddressRule.h"
#include "catalogue/ViewModel.h"
#include "platform/Console.h"
#include "platform/DocumentDatabase.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "playback/AudioPlayer.h"
#include "playback/MediaSession.h"
#include "playback/StreamingPlayer.h"

#include "FakeDocumentDatabase.h"
#include "TestServers.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the streaming player: counts what the view asks of it.
class CountingPlayer final : public StreamingPlayer {
public:
    using StreamingPlayer::StreamingPlayer;
    // Neither override calls the base class, so a test starts no real playback. The counts are
    // never reset, so a zero after earlier plays shows that a new player was made.
    void play() override { ++plays; }
    void pause() override { ++pauses; }
    int plays = 0;
    int pauses = 0;
};

// A sounds tab over doubles: a clock set by hand, a temporary preferences file, console lines
// kept in memory and a player that only counts.
struct HomeRig {
    // The order of the members matters: the store builds its path from this directory, and the
    // controller takes pointers to the members above it. Destruction runs the other way, so the
    // controller goes first and the directory last.
    QTemporaryDir dir;
    ManualClock clock;
    MemoryConsole console;
    KeyValueStore store{dir.filePath(QStringLiteral("settings.ini"))};
    FakeDocumentDatabase database;
    // Expected addresses in the tests are this base plus the encoded name and an extension, so
    // changing it here means changing them too.
    SoundAddressRule rule{QUrl(QStringLiteral("http://covers.test/sounds/"))};
    ViewModel vm{&database, &console, &rule};
    // The output factory passed in is ignored. Each call makes a fresh CountingPlayer, which is
    // what the cast in player() relies on.
    AudioPlayer audio{
        [](const QUrl &url, const AudioOutputFactory &) { return std::make_unique<CountingPlayer>(url); }};
    HomeController home{&store, &clock, &console, &vm, &audio};

    // Rows of the catalogue.
    enum { Ocean, Rain, Odd };
    HomeRig()
    {
        // The rows must stay in the order of the enum above, because tests pass its values to
        // open() as row numbers. The third name holds a path step, and the rule gives no address
        // for it.
        vm.sounds()->append({{QStringLiteral("ocean"), QStringLiteral("Ocean Waves")},
                             {QStringLiteral("rain"), QStringLiteral("Rain On Roof")},
                             {QStringLiteral("odd"), QStringLiteral("../secrets")}});
    }

    // Ask again after each open() instead of keeping the pointer, since opening a sound can
    // replace the player.
    CountingPlayer *player() const { return static_cast<CountingPlayer *>(audio.player()); }
};

// The date is fixed and only the time of day varies, so results don't depend on the day the tests
// run.
QDateTime today(int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 14), QTime(hour, minute));
}

} // namespace

// Each test of the controller builds its own HomeRig, so no name, player or console line carries
// over from one to the next. The last two tests leave the rig aside and fetch covers over HTTP.
class TestHome : public QObject {
    Q_OBJECT
private slots:
    void title_data();
    void title();
    void nameChangeIsSeenAtOnce();
    void openLoadsTheSoundAndHidesTheTabBar();
    void playPauseDrivesPlayerAndAnimation();
    void theButtonAndTheMediaKeysTakeOneRoad();
    void isPlayingIsPrintedOnlyWhileThePlayerShows();
    void closeStopsAndBringsTheTabBarBack();
    void nameWithoutAddressOpensButDoesNotPlay();
    void coversComeFromTheDiskCacheTheSecondTime();
    void oversizedCoverBodyIsCutOff();
};

// The rows sit on both sides of the switch at noon: 11:59 still gives the morning text and 12:00
// the evening one. An empty name must behave like an absent key, while a stored name wins at any
// hour.
void TestHome::title_data()
{
    QTest::addColumn<QVariant>("name"); // invalid: the key is absent
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("title");

    const QString morning = HomeController::MorningGreeting;
    const QString evening = HomeController::EveningGreeting;
    QTest::newRow("absent 00:00") << QVariant() << today(0, 0) << morning;
    QTest::newRow("absent 11:59") << QVariant() << today(11, 59) << morning;
    QTest::newRow("absent 12:00") << QVariant() << today(12, 0) << evening;
    QTest::newRow("absent 23:59") << QVariant() << today(23, 59) << evening;
    QTest::newRow("empty 00:00") << QVariant(QString()) << today(0, 0) << morning;
    QTest::newRow("empty 11:59") << QVariant(QString()) << today(11, 59) << morning;
    QTest::newRow("empty 12:00") << QVariant(QString()) << today(12, 0) << evening;
    QTest::newRow("empty 23:59") << QVariant(QString()) << today(23, 59) << evening;
    QTest::newRow("name in the morning") << QVariant(QStringLiteral("Mira")) << today(0, 0) << QStringLiteral("Mira");
    QTest::newRow("name in the evening") << QVariant(QStringLiteral("Mira")) << today(23, 59) << QStringLiteral("Mira");
    // One space is not empty, so it is shown as it is: the name is not trimmed before the check.
    QTest::newRow("a single space") << QVariant(QStringLiteral(" ")) << today(9, 0) << QStringLiteral(" ");
}

void TestHome::title()
{
    QFETCH(QVariant, name);
    QFETCH(QDateTime, now);
    QFETCH(QString, title);

    // The day-period texts must not come from the user's locale.
    const QLocale previous;
    // Switched before the rig is built, so the controller meets the German locale from its
    // construction on.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    HomeRig rig;
    // A QVariant holding a null QString is still valid, so the "empty" rows do write the key and
    // only the "absent" rows skip it.
    if (name.isValid())
        rig.store.setString(HomeController::NameKey, name.toString());
    rig.clock.setNow(now);
    QCOMPARE(rig.home.title(), title);
    QLocale::setDefault(previous);
}

void TestHome::nameChangeIsSeenAtOnce()
{
    HomeRig rig;
    rig.clock.setNow(today(20, 0));
    QSignalSpy changed(&rig.home, &HomeController::nameChanged);
    QCOMPARE(rig.home.title(), HomeController::EveningGreeting);

    // A write to another key of the same store must not be announced as a change of name.
    rig.store.setString(QStringLiteral("CountS"), QStringLiteral("3"));
    QCOMPARE(changed.count(), 0);

    rig.store.setString(HomeController::NameKey, QStringLiteral("Mira"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.home.title(), QStringLiteral("Mira"));

    // Removing the key counts as a change as well, and at 20:00 the title falls back to the
    // evening text.
    rig.store.remove(HomeController::NameKey);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(rig.home.title(), HomeController::EveningGreeting);
}

void TestHome::openLoadsTheSoundAndHidesTheTabBar()
{
    HomeRig rig;
    QSignalSpy shown(&rig.home, &HomeController::playerShownChanged);
    rig.home.open(HomeRig::Ocean);

    QVERIFY(rig.home.playerShown());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(rig.home.sound().toMap().value(QStringLiteral("id")).toString(), QStringLiteral("ocean"));
    QCOMPARE(rig.home.sound().toMap().value(QStringLiteral("nameSound")).toString(), QStringLiteral("Ocean Waves"));
    // The address comes from the name, not the id: "Ocean Waves" becomes "Ocean+Waves", with .mp3
    // for the sound and .jpg for the cover.
    QCOMPARE(rig.audio.player()->currentItem(), QUrl(QStringLiteral("http://covers.test/sounds/Ocean+Waves.mp3")));
    QCOMPARE(rig.home.coverAddress(), QUrl(QStringLiteral("http://covers.test/sounds/Ocean+Waves.jpg")));
    QVERIFY(!rig.vm.showTabBar());
    // Loading plays nothing.
    QVERIFY(!rig.audio.isPlaying());
    QCOMPARE(rig.player()->plays, 0);

    // A second tap while the player shows changes nothing.
    rig.home.open(HomeRig::Rain);
    QCOMPARE(rig.home.sound().toMap().value(QStringLiteral("id")).toString(), QStringLiteral("ocean"));
    QCOMPARE(shown.count(), 1);

    // A row outside the catalogue opens nothing.
    rig.home.close();
    // The rows are 0 to 2, so 3 is the first one past the end. The close() before it is needed,
    // because an open player ignores open() whatever the row.
    rig.home.open(3);
    rig.home.open(-1);
    QVERIFY(!rig.home.playerShown());
    // One change from the first open and one from the close; the two refused rows add none.
    QCOMPARE(shown.count(), 2);
}

void TestHome::playPauseDrivesPlayerAndAnimation()
{
    HomeRig rig;
    rig.home.open(HomeRig::Ocean);

    rig.home.playPause();
    QVERIFY(rig.audio.isPlaying());
    QVERIFY(rig.home.showAnimation());
    QCOMPARE(rig.player()->plays, 1);
    QCOMPARE(rig.player()->pauses, 0);

    rig.home.playPause();
    QVERIFY(!rig.audio.isPlaying());
    QVERIFY(!rig.home.showAnimation());
    QCOMPARE(rig.player()->plays, 1);
    QCOMPARE(rig.player()->pauses, 1);

    // Playing and pausing from outside the view (media keys): the animation follows.
    rig.audio.setIsPlaying(true);
    // The animation follows the audio state itself, so it needs no press of the view's button.
    QVERIFY(rig.home.showAnimation());
    rig.audio.setIsPlaying(false);
    QVERIFY(!rig.home.showAnimation());
}

void TestHome::theButtonAndTheMediaKeysTakeOneRoad()
{
    HomeRig rig;
    MediaSession *session = rig.audio.session();
    rig.home.open(HomeRig::Ocean);

    // Keys, then the button, then the keys: each press answers what the state is now.
    QCOMPARE(session->sendPlay(), RemoteCommandStatus::Success);
    rig.home.playPause();
    QVERIFY(!rig.audio.isPlaying());
    QCOMPARE(session->playbackStatus(), PlaybackStatus::Paused);
    // The button has already paused the sound, so a second pause is refused. Refused commands
    // don't reach the player, which is why the totals below are two plays and one pause.
    QCOMPARE(session->sendPause(), RemoteCommandStatus::CommandFailed);
    rig.home.playPause();
    QCOMPARE(session->playbackStatus(), PlaybackStatus::Playing);
    QCOMPARE(session->sendPlay(), RemoteCommandStatus::CommandFailed);
    QCOMPARE(rig.player()->plays, 2);
    QCOMPARE(rig.player()->pauses, 1);

    // A handler of the session's command sees the button's press too.
    int presses = 0;
    // This handler only counts and pauses nothing. The sound is playing here, so the button asks
    // for a pause, and the count of one shows that the request went through the session.
    session->setPauseHandler([&presses] {
        ++presses;
        return RemoteCommandStatus::Success;
    });
    rig.home.playPause();
    QCOMPARE(presses, 1);
}

void TestHome::isPlayingIsPrintedOnlyWhileThePlayerShows()
{
    HomeRig rig;
    rig.audio.setIsPlaying(true);
    rig.audio.setIsPlaying(false);
    // Both changes above happened with no sound open, so nothing was printed.
    QVERIFY(rig.console.lines.isEmpty());

    rig.home.open(HomeRig::Ocean);
    rig.home.playPause();
    rig.audio.setIsPlaying(false);
    rig.audio.setIsPlaying(true);
    rig.home.close(); // stops the sound after the player has gone
    // The three lines come from the button, the pause and the resume. The stop inside close()
    // would have added a second "false" had the player still been showing.
    QCOMPARE(rig.console.lines, (QStringList{QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("true")}));
}

void TestHome::closeStopsAndBringsTheTabBarBack()
{
    HomeRig rig;
    rig.home.open(HomeRig::Ocean);
    rig.home.playPause();
    QVERIFY(rig.home.showAnimation());

    rig.home.close();
    QVERIFY(!rig.home.showplayer());
    QVERIFY(!rig.home.playerShown());
    QVERIFY(!rig.home.sound().isValid());
    QVERIFY(!rig.audio.isPlaying());
    QVERIFY(!rig.home.showAnimation());
    QVERIFY(rig.audio.player()->currentItem().isEmpty());
    QVERIFY(rig.vm.showTabBar());

    // Opened again, the sound is loaded afresh and paused.
    rig.home.open(HomeRig::Ocean);
    QVERIFY(!rig.audio.isPlaying());
    // The earlier player had counted one play, so zero here means that a new one was loaded.
    QCOMPARE(rig.player()->plays, 0);
    QVERIFY(!rig.vm.showTabBar());
}

void TestHome::nameWithoutAddressOpensButDoesNotPlay()
{
    HomeRig rig;
    rig.home.open(HomeRig::Odd);
    QVERIFY(rig.home.playerShown());
    QVERIFY(rig.home.coverAddress().isEmpty());
    QVERIFY(!rig.home.canPlay());

    // With no address to play, the press must leave the state, the animation and the player
    // untouched.
    rig.home.playPause();
    QVERIFY(!rig.audio.isPlaying());
    QVERIFY(!rig.home.showAnimation());
    QCOMPARE(rig.player()->plays, 0);

    rig.home.close();
    QVERIFY(rig.vm.showTabBar());
}

namespace {

// Fetches url with manager and waits for the reply; the reply is returned finished.
std::unique_ptr<QNetworkReply> fetch(QNetworkAccessManager &manager, const QUrl &url)
{
    // The manager is the reply's parent, so the caller must let the reply go before the manager;
    // otherwise it would be deleted twice. Declaring it after the manager does that.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // A reply that has already finished won't send the signal again, and waiting for it would use
    // up the whole 10 seconds.
    if (!reply->isFinished())
        finished.wait(10000);
    return reply;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure. The file is closed on return, so the server can read all
    // the bytes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void TestHome::coversComeFromTheDiskCacheTheSecondTime()
{
    if (TestServers::httpBase().isEmpty())
        QSKIP("Needs the HTTP file server (SONAVIA_TEST_HTTP_URL, started by scripts/test)");
    const QByteArray body(20000, 'c');
    QVERIFY(writeFile(TestServers::httpRoot() + QStringLiteral("/home-cached-cover.jpg"), body));
    const QUrl url = TestServers::httpBase().resolved(QUrl(QStringLiteral("home-cached-cover.jpg")));

    QTemporaryDir cacheDir;
    CoverNetworkFactory factory(cacheDir.path(), 1024 * 1024);
    std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
    auto *cache = qobject_cast<QNetworkDiskCache *>(manager->cache());
    QVERIFY(cache);
    // Only the start is compared, because each manager gets a folder of its own below the given
    // path.
    QVERIFY(cache->cacheDirectory().startsWith(cacheDir.path()));
    QCOMPARE(cache->maximumCacheSize(), 1024 * 1024);

    auto first = fetch(*manager, url);
    QCOMPARE(first->error(), QNetworkReply::NoError);
    QCOMPARE(first->readAll(), body);
    QVERIFY(!first->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());

    // Gone from the server, still shown from the cache.
    QFile::remove(TestServers::httpRoot() + QStringLiteral("/home-cached-cover.jpg"));
    // With the file deleted, a request that reached the server could not return this body.
    auto second = fetch(*manager, url);
    QCOMPARE(second->error(), QNetworkReply::NoError);
    QVERIFY(second->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
    QCOMPARE(second->readAll(), body);

    // A second manager of the same factory keeps its cache in a folder of its own.
    std::unique_ptr<QNetworkAccessManager> other(factory.create(nullptr));
    QVERIFY(qobject_cast<QNetworkDiskCache *>(other->cache())->cacheDirectory() != cache->cacheDirectory());
}

void TestHome::oversizedCoverBodyIsCutOff()
{
    if (TestServers::httpBase().isEmpty())
        QSKIP("Needs the HTTP file server (SONAVIA_TEST_HTTP_URL, started by scripts/test)");
    QVERIFY(writeFile(TestServers::httpRoot() + QStringLiteral("/home-huge-cover.jpg"), QByteArray(64 * 1024, 'h')));
    const QUrl url = TestServers::httpBase().resolved(QUrl(QStringLiteral("home-huge-cover.jpg")));

    QTemporaryDir cacheDir;
    // The body may be 16 KiB and the file has 64 KiB, while the 1 MiB cache could hold it whole.
    // So it is the body limit that is tested, not the cache size.
    CoverNetworkFactory factory(cacheDir.path(), 1024 * 1024, 16 * 1024);
    std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
    auto reply = fetch(*manager, url);
    // Cancelling a reply still emits finished, so fetch() returns without running into its time
    // limit.
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QVERIFY(reply->readAll().size() <= 16 * 1024);
    // Nothing of the cut body may stay in the cache, or a later request could be served a broken
    // cover.
    QVERIFY(!manager->cache()->metaData(url).isValid());
}

// The tests need an event loop for signals and network replies but no display, so a core
// application is enough.
QTEST_GUILESS_MAIN(TestHome)
#include "tst_home.moc"
