// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alarms/Alarm.h"
#include "alarms/AlarmBook.h"
#include "alarms/AlarmPromise.h"
#include "alarms/AlarmRinger.h"
#include "alarms/AlarmScheduler.h"
#include "alarms/AlarmWake.h"
#include "alarms/Alarms.h"
#include "alarms/WallClock.h"
#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "platform/NotificationCenter.h"
#include "platform/SleepInhibitor.h"
#include "playback/AudioPlayer.h"
#include "playback/MixOutput.h"
#include "playback/SavedMixes.h"
#include "playback/VolumeCurve.h"
#include "timer/SleepTimer.h"
#include "timer/TimerController.h"

#include "LevelDoubles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// Parses the text and then relabels the same digits as UTC. The text has no offset, so it is first
// read as local time, and setTimeSpec() keeps the clock reading instead of converting it.
// "2026-01-05T06:00:00" therefore means 06:00 UTC in whatever zone the tests run.
QDateTime utc(const char *iso)
{
    QDateTime moment = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

// Two sounds the catalogue knows; any other id is gone.
class TwoSounds : public SoundResolver {
public:
    std::optional<PlayableSound> resolve(const QString &soundId) const override
    {
        if (soundId != QLatin1String("rain") && soundId != QLatin1String("waves"))
            return std::nullopt;
        PlayableSound sound;
        sound.id = soundId;
        sound.title = soundId == QLatin1String("rain") ? QStringLiteral("Rain") : QStringLiteral("Waves");
        sound.audioAddress = QUrl(QStringLiteral("qrc:/%1.mp3").arg(soundId));
        sound.canPlay = true;
        return sound;
    }
};

// The whole of the alarms on a manual clock in one time zone, over a player whose level is
// followed on the clock, beside a countdown with its sleep fade.
struct AlarmFixture {
    // Members are built in the order written and destroyed in reverse, so the directory must come
    // before the store that keeps its file in it.
    QTemporaryDir dir;
    ManualClock clock;
    MemoryConsole console;
    KeyValueStore store{dir.filePath(QStringLiteral("settings.ini"))};
    AppLifecycle lifecycle;
    MemoryNotificationCenter center{&clock, &lifecycle};
    TimerController timer{&clock, &console, &store, &lifecycle, &center};
    // Set by the factory in mix when an output is asked for, and null until then. It has to stand
    // before mix, or its own initializer could wipe a pointer the factory had already set.
    LevelOutput *output = nullptr;
    MixOutput mix{[this](const QAudioFormat &, QObject *parent) {
        output = new LevelOutput(&clock, parent);
        return output;
    }};
    TwoSounds sounds;
    // The two nulls leave out the media session and the cover loader, which the alarms tests have
    // no use for.
    AudioPlayer audio{
        [](const QUrl &url, const AudioOutputFactory &input) { return std::make_unique<LevelPlayer>(url, input); },
        nullptr, nullptr, &mix, &sounds};
    SleepTimer sleep{&timer, &audio, &store};
    SavedMixes mixes{&store};
    // The alarms ask for this through a callback, so a test can assign another zone while they
    // run.
    QTimeZone zone;
    std::unique_ptr<Alarms> alarms;
    // Holds the clock's reading as the signal arrives, not the due moment the signal carries, so
    // comparing it with the expected time also proves the ring was punctual.
    QList<QDateTime> rings;
    QList<QDateTime> missed;

    // The default start is 07:00 in Berlin, which is one hour ahead of UTC in January.
    explicit AlarmFixture(const QDateTime &start = utc("2026-01-05T06:00:00"),
                          const QByteArray &zoneId = "Europe/Berlin")
        : clock(start)
        , zone(zoneId)
    {
        timer.screenCreated();
    }
    // Made after the stored alarms are in place, as at a launch.
    Alarms &open()
    {
        // The services are handed over as plain pointers to members declared earlier, which
        // therefore outlive the alarms.
        alarms = std::make_unique<Alarms>(
            AlarmServices{&clock, &console, &store, &audio, &sleep, &mixes, &center, &sounds}, [this] { return zone; });
        QObject::connect(alarms->scheduler(), &AlarmScheduler::ringing,
                         [this](const Alarm &, const QDateTime &) { rings.append(clock.now().toUTC()); });
        QObject::connect(alarms->scheduler(), &AlarmScheduler::missed,
                         [this](const Alarm &, const QDateTime &) { missed.append(clock.now().toUTC()); });
        return *alarms;
    }
    // Saves a new alarm, since the first argument, the id, is empty. It is switched on at full
    // volume, and an empty weekday list makes it ring a single time. The result is the new id, or
    // an empty string when the alarm is refused.
    QString add(int hour, int minute, QList<int> weekdays = {}, int fade = 10, const QString &sound = "rain",
                const QString &mixName = {})
    {
        return alarms->save({}, hour, minute, weekdays, sound, mixName, fade, 1.0, true);
    }
    // Rounds to whole milliseconds, so fractions work: 1.0 / 60 moves the clock by one second.
    void minutes(double m) { clock.advance(std::chrono::milliseconds(std::llround(m * 60000))); }
    // Reads the level the output will have that many seconds from now without moving the clock, so
    // a test can sample a whole fade from one moment. The answer is -1 while no output exists.
    double levelIn(double seconds) const
    {
        return output ? output->levelAt(output->nowMs() + std::llround(seconds * 1000)) : -1;
    }
    // Lists the buttons of the newest notification in their order. The list is empty if nothing
    // has been presented.
    QStringList actionsShown() const
    {
        QStringList ids;
        if (!center.presented.isEmpty())
            for (const NotificationAction &action : center.presented.constLast().request.content.actions)
                ids.append(action.identifier);
        return ids;
    }
};

// Weekdays count from 1 for Monday to 7 for Sunday, as in Qt.
const QList<int> EveryDay{1, 2, 3, 4, 5, 6, 7};

// Keeps its reason in a list owned by the test for as long as it holds. Dropping one without
// release() leaves the reason behind, so the list also shows whether holds are properly given
// back.
class RecordedInhibitor : public SleepInhibitor {
public:
    explicit RecordedInhibitor(QStringList *held, QString why)
        : m_held(held)
        , m_why(std::move(why))
    {
    }
    void hold() override
    {
        // A second hold() adds no second entry, so one release() is enough to clear it.
        if (!m_on)
            m_held->append(m_why);
        m_on = true;
    }
    void release() override
    {
        // Without this check, a release() with no hold could remove the equal reason of another
        // inhibitor.
        if (m_on)
            m_held->removeOne(m_why);
        m_on = false;
    }
    bool isHeld() const override { return m_on; }

private:
    QStringList *m_held;
    QString m_why;
    bool m_on = false;
};

// The tolerance is absolute and suits levels between 0 and 1.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-3;
}

class AlarmsTest : public QObject {
    Q_OBJECT
private slots:
    void storedAlarmsAreCheckedOneByOne();
    void editsAreKeptAndARemovalComesBack();
    void aDailyAlarmRingsOnceANightAcrossTheChange_data();
    void aDailyAlarmRingsOnceANightAcrossTheChange();
    void weekdaysAndOnce();
    void aRingFoundLateStillRingsWithinHalfAnHour_data();
    void aRingFoundLateStillRingsWithinHalfAnHour();
    void theClockSetBackNeverRingsTwice();
    void aNewTimeZoneMovesTheRingToItsWallClock();
    void theNextAlarmReadsAsHoursAndMinutes();
    void theSessionStartsTheAppWhileAnAlarmIsOn();
    void theComputerStaysAwakeForAnAlarmWithinADay();

    void theSoundRisesFromSilenceToItsVolumeAsTheFadeEnds();
    void aRunningSleepFadeGivesWay();
    void aMissingMixPlaysTheAlarmSoundAndSaysWhy();
    void snoozeSilencesAndItComesBack_data();
    void snoozeSilencesAndItComesBack();
    void stopEndsTheRingAndGivesTheLevelBack();
};

// Writes a list with one good alarm and five bad entries into the store before the alarms open,
// then checks that the good one survives whole and that each bad one costs just its own line.
void AlarmsTest::storedAlarmsAreCheckedOneByOne()
{
    AlarmFixture f;
    Alarm good;
    good.id = QStringLiteral("good");
    good.time = QTime(6, 45);
    good.weekdays = {1, 5};
    good.mixName = QStringLiteral("Morning");
    good.fadeMinutes = 30;
    good.volume = 0.4;
    // Each bad entry starts as a copy of the good one with its own id, so a single fault is the
    // reason it is dropped.
    QJsonObject badTime = alarmToJson(good);
    badTime.insert(QStringLiteral("id"), QStringLiteral("bad-time"));
    badTime.insert(QStringLiteral("time"), QStringLiteral("25:00"));
    QJsonObject badFade = alarmToJson(good);
    badFade.insert(QStringLiteral("id"), QStringLiteral("bad-fade"));
    badFade.insert(QStringLiteral("fadeMinutes"), 7);
    QJsonObject twoThings = alarmToJson(good);
    twoThings.insert(QStringLiteral("id"), QStringLiteral("two"));
    // The copy already names a mix, so adding a sound gives it two things to play.
    twoThings.insert(QStringLiteral("sound"), QStringLiteral("rain"));
    // The good alarm stands at both ends: the first copy is kept and the last is dropped for its
    // repeated id.
    const QJsonArray stored{alarmToJson(good), badTime, 42, badFade, twoThings, alarmToJson(good)};
    f.store.setString(AlarmBook::AlarmsKey, QString::fromUtf8(QJsonDocument(stored).toJson()));

    f.open();
    QCOMPARE(f.alarms->book()->alarms(), QList<Alarm>{good});
    // The lines come in stored order, which ties each reason to its entry.
    QCOMPARE(f.console.lines,
             (QStringList{AlarmBook::DroppedLine.arg("no time of day"), AlarmBook::DroppedLine.arg("not an object"),
                          AlarmBook::DroppedLine.arg("a fade that is not offered"),
                          AlarmBook::DroppedLine.arg("neither one sound nor one mix"),
                          AlarmBook::DroppedLine.arg("an id used twice")}));

    f.store.setString(AlarmBook::AlarmsKey, QStringLiteral("{not json"));
    // Text that is no JSON at all gives an empty book and one line for the whole, the sixth after
    // the five above.
    AlarmBook unreadable(&f.store, &f.console);
    QVERIFY(unreadable.alarms().isEmpty());
    QCOMPARE(f.console.lines.size(), 6);
}

// Follows saves, a refusal, an edit and an undone removal, and reads the store again through a
// second book to see that memory and storage agree.
void AlarmsTest::editsAreKeptAndARemovalComesBack()
{
    AlarmFixture f;
    f.open();
    QVERIFY(f.add(7, 0).size() > 0);
    const QString second = f.add(8, 30, {6, 7}, 30);
    // A refused save answers with an empty id and adds nothing, which the count of two further
    // down confirms.
    QVERIFY2(f.alarms->save({}, 7, 0, {}, "rain", {}, 7, 1.0, true).isEmpty(), "a fade that is not offered");
    QVERIFY2(f.alarms->save({}, 7, 0, {}, {}, {}, 10, 1.0, true).isEmpty(), "nothing to play");
    // Passing a known id edits that alarm and returns the same id. The mix takes the place of the
    // sound, so the alarm still has exactly one thing to play.
    QCOMPARE(f.alarms->save(second, 9, 15, {6}, {}, "Sunday", 5, 0.5, false), second);

    // A fresh book on the same store sees just what was written there, not what the first book
    // holds in memory.
    AlarmBook reread(&f.store, &f.console);
    QCOMPARE(reread.alarms().size(), 2);
    const Alarm edited = *reread.alarm(second);
    QCOMPARE(edited.time, QTime(9, 15));
    QCOMPARE(edited.mixName, QStringLiteral("Sunday"));
    QVERIFY(edited.soundId.isEmpty());
    QVERIFY(!edited.enabled);

    // The first alarm is the one for 07:00, and undoing its removal must put it back in front of
    // the other.
    QVERIFY(f.alarms->remove(f.alarms->book()->alarms().first().id));
    QVERIFY(f.alarms->canUndoRemove());
    QVERIFY(f.alarms->undoRemove());
    QCOMPARE(f.alarms->book()->alarms().first().time, QTime(7, 0));
    QCOMPARE(AlarmBook(&f.store, &f.console).alarms(), f.alarms->book()->alarms());
}

// Each row gives a wall-clock time and the UTC moments of its rings on the night of the change and
// the night after. In Berlin's spring, 02:30 does not exist on 29 March, so the ring comes at the
// jump, 01:00 UTC. The next 02:30 is at UTC+2, thus 00:30 UTC, 23 and a half hours later.
void AlarmsTest::aDailyAlarmRingsOnceANightAcrossTheChange_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("second");
    // A time the clocks skip rings as they jump to it; one they pass twice rings the first time.
    QTest::newRow("Berlin spring, skipped")
        << QByteArray("Europe/Berlin") << QTime(2, 30) << utc("2026-03-29T01:00:00") << utc("2026-03-30T00:30:00");
    // The clocks have already moved by 07:00, so both nights use UTC+2 and give 05:00 UTC.
    QTest::newRow("Berlin spring, after")
        << QByteArray("Europe/Berlin") << QTime(7, 0) << utc("2026-03-29T05:00:00") << utc("2026-03-30T05:00:00");
    // The first 02:30 is still at UTC+2, 00:30 UTC. The next night is at UTC+1, so the rings lie
    // 25 hours apart.
    QTest::newRow("Berlin autumn, twice")
        << QByteArray("Europe/Berlin") << QTime(2, 30) << utc("2026-10-25T00:30:00") << utc("2026-10-26T01:30:00");
    // The jump at 02:00 local time, UTC-5, is 07:00 UTC. The following 02:30 is at UTC-4, thus
    // 06:30 UTC.
    QTest::newRow("New York spring, skipped")
        << QByteArray("America/New_York") << QTime(2, 30) << utc("2026-03-08T07:00:00") << utc("2026-03-09T06:30:00");
    // The first 01:30 is at UTC-4, 05:30 UTC, and the next night's is at UTC-5, 06:30 UTC.
    QTest::newRow("New York autumn, twice")
        << QByteArray("America/New_York") << QTime(1, 30) << utc("2026-11-01T05:30:00") << utc("2026-11-02T06:30:00");
    // Here the offset goes from 10:30 to 11:00 hours, so 02:00 becomes 02:30. The skipped 02:15
    // rings at 15:30 UTC, and the next one at 15:15 UTC. A rule that assumed whole hours would
    // miss both.
    QTest::newRow("Lord Howe spring, half hour skipped") << QByteArray("Australia/Lord_Howe") << QTime(2, 15)
                                                         << utc("2026-10-03T15:30:00") << utc("2026-10-04T15:15:00");
    // The clocks go back from 02:00 to 01:30, so 01:45 comes twice. The first is at UTC+11, 14:45
    // UTC.
    QTest::newRow("Lord Howe autumn, half hour twice") << QByteArray("Australia/Lord_Howe") << QTime(1, 45)
                                                       << utc("2026-04-04T14:45:00") << utc("2026-04-05T15:15:00");
}

void AlarmsTest::aDailyAlarmRingsOnceANightAcrossTheChange()
{
    QFETCH(QByteArray, zone);
    QFETCH(QTime, time);
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, second);
    // Names the zone when the system's time zone data lacks it, rather than failing later on a
    // wrong moment.
    QVERIFY2(QTimeZone(zone).isValid(), zone.constData());

    // Starting twelve hours early leaves the first ring ahead, with no earlier one in between.
    AlarmFixture f(first.addSecs(-12 * 3600), zone);
    f.open();
    f.add(time.hour(), time.minute(), EveryDay);
    QCOMPARE(f.alarms->scheduler()->nextRing(), first);
    // Each ring is stopped, as a person would, so the next night starts quiet.
    QObject::connect(f.alarms->scheduler(), &AlarmScheduler::ringing, f.alarms.get(), &Alarms::stop,
                     Qt::QueuedConnection);
    // Forty hours in steps of ten minutes take in the first ring at 12 hours and the second at
    // 35.5 to 37, but not a third.
    for (int step = 0; step < 40 * 6; ++step) {
        f.minutes(10);
        // Delivers the queued stop(), which would otherwise wait while the manual clock runs on.
        QCoreApplication::processEvents();
    }
    // The match is exact although some rings fall between two steps: Lord Howe's second spring
    // ring comes 35 hours and 45 minutes in.
    QCOMPARE(f.rings, (QList<QDateTime>{first, second}));
    QVERIFY(f.missed.isEmpty());
}

void AlarmsTest::weekdaysAndOnce()
{
    // Monday 5 January 2026, 07:00 in Berlin.
    AlarmFixture f(utc("2026-01-05T06:00:00"));
    f.open();
    const QString weekend = f.add(7, 0, {6, 7});
    const QString once = f.add(6, 30); // already past today: tomorrow
    QCOMPARE(f.alarms->scheduler()->nextRing(weekend), utc("2026-01-10T06:00:00"));
    QCOMPARE(f.alarms->scheduler()->nextRing(once), utc("2026-01-06T05:30:00"));
    // Ends on Tuesday at 07:00 in Berlin, past the single alarm at 06:30 and well before the
    // weekend one.
    f.minutes(24 * 60);
    QCOMPARE(f.rings, QList<QDateTime>{utc("2026-01-06T05:30:00")});
    QVERIFY2(!f.alarms->book()->alarm(once)->enabled, "a single alarm turns itself off as it rings");
    QVERIFY(!f.alarms->scheduler()->nextRing(once).isValid());
    // Switching it on again looks for the next 06:30 from now. Tuesday's has passed, so it is
    // Wednesday's.
    f.alarms->setOn(once, true);
    QCOMPARE(f.alarms->scheduler()->nextRing(once), utc("2026-01-07T05:30:00"));
}

// The rows at 29 and 30 minutes pin the limit: half an hour exactly is already too late.
void AlarmsTest::aRingFoundLateStillRingsWithinHalfAnHour_data()
{
    QTest::addColumn<int>("lateMinutes");
    QTest::addColumn<bool>("rings");
    QTest::newRow("10 min") << 10 << true;
    QTest::newRow("29 min") << 29 << true;
    QTest::newRow("30 min") << 30 << false;
    QTest::newRow("3 h") << 180 << false;
}

void AlarmsTest::aRingFoundLateStillRingsWithinHalfAnHour()
{
    // As after a suspend: the clock moved on with nothing firing, then the app looks again.
    QFETCH(int, lateMinutes);
    QFETCH(bool, rings);
    // 06:00 in Berlin, an hour before the alarm is due.
    AlarmFixture f(utc("2026-01-05T05:00:00"));
    f.open();
    f.add(7, 0, EveryDay);
    f.clock.setNow(utc("2026-01-05T06:00:00").addSecs(lateMinutes * 60));
    f.alarms->lookAgain();
    f.minutes(0);
    QCOMPARE(f.rings.size(), rings ? 1 : 0);
    QCOMPARE(f.missed.size(), rings ? 0 : 1);
    QCOMPARE(f.alarms->ringing(), rings);
    // The person is told in both cases, and the identifier shows which of the two it was.
    QCOMPARE(f.center.presented.constLast().request.identifier,
             rings ? AlarmRinger::NotificationId : AlarmRinger::MissedNotificationId);
    // Rung or missed, today's ring is settled and the schedule goes on to tomorrow.
    QCOMPARE(f.alarms->scheduler()->nextRing(), utc("2026-01-06T06:00:00"));
}

// Rings at 07:00, then turns the clock back to 06:30 the same day, so that 07:00 lies ahead a
// second time.
void AlarmsTest::theClockSetBackNeverRingsTwice()
{
    AlarmFixture f(utc("2026-01-05T05:00:00"));
    f.open();
    f.add(7, 0, EveryDay);
    f.minutes(61);
    QCOMPARE(f.rings.size(), 1);
    f.alarms->stop();
    f.clock.setNow(utc("2026-01-05T05:30:00"));
    f.alarms->lookAgain();
    // Today's 07:00 is passed over because it has already rung. The two hours that follow run
    // through it again and must add nothing.
    QCOMPARE(f.alarms->scheduler()->nextRing(), utc("2026-01-06T06:00:00"));
    f.minutes(120);
    QCOMPARE(f.rings.size(), 1);
}

// The alarm belongs to the wall clock and not to a fixed moment: 07:00 is 06:00 UTC in Berlin but
// 12:00 UTC in New York.
void AlarmsTest::aNewTimeZoneMovesTheRingToItsWallClock()
{
    AlarmFixture f(utc("2026-01-05T03:00:00"));
    f.open();
    f.add(7, 0, EveryDay);
    QCOMPARE(f.alarms->scheduler()->nextRing(), utc("2026-01-05T06:00:00"));
    f.zone = QTimeZone("America/New_York");
    f.minutes(1); // the next look at the clock, at most a minute away
    QCOMPARE(f.alarms->scheduler()->nextRing(), utc("2026-01-05T12:00:00"));
    // Runs to 12:01 UTC, through the old Berlin moment as well, which must stay quiet.
    f.minutes(9 * 60);
    QCOMPARE(f.rings, QList<QDateTime>{utc("2026-01-05T12:00:00")});
}

void AlarmsTest::theNextAlarmReadsAsHoursAndMinutes()
{
    AlarmFixture f(utc("2026-01-05T00:00:00")); // 01:00 in Berlin
    f.open();
    QCOMPARE(f.alarms->nextText(), QString());
    f.add(8, 20);
    QCOMPARE(f.alarms->nextText(), QStringLiteral("in 7 h 20 min"));
    // Set up after the alarm is added, so what it counts comes from time passing and not from the
    // edit.
    QSignalSpy moved(f.alarms.get(), &Alarms::nextChanged);
    // Leaves thirty seconds, which the text rounds up to a full minute instead of showing none.
    f.minutes(7 * 60 + 19.5);
    QVERIFY(!moved.isEmpty());
    QCOMPARE(f.alarms->nextText(), QStringLiteral("in 1 min"));
}

// The autostart entry must exist exactly while an alarm is on and the person has not declined it.
// Each step changes one of the two conditions and looks for the file.
void AlarmsTest::theSessionStartsTheAppWhileAnAlarmIsOn()
{
    AlarmFixture f;
    f.open();
    const QString entry = f.alarms->promise()->entryPath();
    QVERIFY(!QFile::exists(entry));
    const QString id = f.add(7, 0, EveryDay);
    QVERIFY(QFile::exists(entry));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The entry sets the variable through env, so a start by the session can be told from one by
    // the person.
    QVERIFY(file.readAll().contains("Exec=env SONAVIA_START_IN_BACKGROUND=1 \""));
    f.alarms->setOn(id, false);
    QVERIFY2(!QFile::exists(entry), "no alarm on, no entry");
    f.alarms->setOn(id, true);
    QVERIFY(QFile::exists(entry));
    f.alarms->setStartsWithSession(false);
    QVERIFY2(!QFile::exists(entry), "the person turned it off");
    // A new object on the same store shows that the refusal was saved.
    QVERIFY(!AlarmPromise(&f.store, entry, [] { return true; }).startsWithSession());
}

// Drives the planner directly with made-up moments, so the fixture lends just its store and the
// clock plays no part.
void AlarmsTest::theComputerStaysAwakeForAnAlarmWithinADay()
{
    AlarmFixture f;
    QStringList held;
    AlarmWake wake(&f.store, [&held](const QString &why) { return std::make_unique<RecordedInhibitor>(&held, why); });
    const QDateTime now = utc("2026-01-05T20:00:00");
    wake.plan(now, now.addSecs(11 * 3600), QStringLiteral("07:00"));
    QVERIFY2(held.isEmpty(), "off unless asked for");
    // Takes effect on the plan already given, without another call to plan().
    wake.setKeepsAwake(true);
    QCOMPARE(held, QStringList{"Alarm at 07:00"});
    // A new plan replaces the old hold. Were the earlier one not released, both reasons would be
    // in the list.
    wake.plan(now, now.addSecs(11 * 3600 + 1800), QStringLiteral("07:30"));
    QCOMPARE(held, QStringList{"Alarm at 07:30"});
    wake.plan(now, now.addSecs(25 * 3600), QStringLiteral("21:00"));
    QVERIFY2(held.isEmpty(), "an alarm more than a day away holds nothing");
    // Takes a hold again, one hour ahead, so that switching off has something to let go.
    wake.plan(now, now.addSecs(3600), QStringLiteral("21:00"));
    wake.setKeepsAwake(false);
    QVERIFY(held.isEmpty());
    QCOMPARE(AlarmWake(&f.store, {}).keepsAwake(), false);
}

void AlarmsTest::theSoundRisesFromSilenceToItsVolumeAsTheFadeEnds()
{
    AlarmFixture f(utc("2026-01-05T05:50:00"));
    f.open();
    // A fade of ten minutes to a volume of 0.8, ringing exactly as the clock reaches the end of
    // the next step.
    f.alarms->save({}, 7, 0, {}, "rain", {}, 10, 0.8, true);
    f.minutes(10);
    QVERIFY(f.alarms->ringing());
    QVERIFY(f.audio.isPlaying());
    QCOMPARE(f.audio.soundIds(), QStringList{"rain"});
    // The stored volume is a slider position, so the level to expect is its gain and not 0.8
    // itself.
    const double target = VolumeCurve::gainForPosition(0.8);
    // The sleep fade's raised cosine, upwards: silent at the ring (the sound's first frames
    // are its own fade into the mix), the target as the fade ends.
    QVERIFY(f.levelIn(0.05) < 1e-3);
    // The values of (1 - cos(pi x)) / 2 at each quarter. At x = 0.25 that is (1 - 0.70711) / 2 =
    // 0.14645.
    const double quarters[] = {0.0, 0.14645, 0.5, 0.85355, 1.0};
    // A quarter of the 600-second fade is 150 seconds.
    for (int q = 1; q <= 4; ++q)
        QVERIFY2(std::abs(f.levelIn(q * 150) - quarters[q] * target) < 1e-3, qPrintable(QString::number(q)));
    QVERIFY(near(f.levelIn(3600), target));

    const NotificationRequest shown = f.center.presented.constLast().request;
    QCOMPARE(shown.identifier, AlarmRinger::NotificationId);
    QVERIFY2(shown.content.sound.isEmpty(), "the notification is silent");
    QCOMPARE(f.actionsShown(),
             (QStringList{AlarmRinger::StopAction, AlarmRinger::Snooze5Action, AlarmRinger::Snooze10Action}));
}

// Lets an alarm ring in the middle of a sleep fade. The old sound must sink quickly from its
// present level, the alarm's must rise in its place, and the countdown must affect neither its
// level nor its playing.
void AlarmsTest::aRunningSleepFadeGivesWay()
{
    AlarmFixture f(utc("2026-01-05T05:58:00"));
    f.open();
    f.sleep.setEnabled(true);
    f.sleep.setFadeSeconds(300);
    f.audio.loadLayers({MixLayer{QStringLiteral("waves"), {}, 1.0}}, {});
    f.audio.playCommand();
    f.timer.setMin(5);
    f.timer.play();
    f.timer.selectTime();
    f.timer.play(); // the sleep fade runs from 05:58 to 06:03
    f.add(7, 0, EveryDay, 1);
    // The ring comes two minutes into the five-minute fade, where a raised cosine stands at (1 +
    // cos(0.4 pi)) / 2, about 0.65.
    f.minutes(2);
    QVERIFY(f.alarms->ringing());
    const double sleeping = f.levelIn(0);
    QVERIFY2(sleeping > 0.3 && sleeping < 0.9, qPrintable(QString::number(sleeping)));
    QVERIFY2(f.levelIn(0.5) < sleeping && f.levelIn(0.5) > 0.0, "it sinks from where it is, smoothly");
    QVERIFY(near(f.levelIn(1), 0.0));
    // Passes the second in which the old sound sinks. Swapping to the alarm's sound any sooner
    // would cut it off audibly.
    f.minutes(1.0 / 60);
    QCOMPARE(f.audio.soundIds(), QStringList{"rain"});
    // About halfway up the one-minute fade the level is near 0.5. The sleep fade is near half as
    // well, so if it still applied the product would be about 0.25, below the limit checked here.
    f.minutes(0.5);
    QVERIFY2(f.levelIn(0) > 0.3, "the countdown's fade no longer pulls it down");
    // Goes past 06:03, when the countdown ends.
    f.minutes(3);
    QVERIFY2(f.audio.isPlaying(), "the countdown's end pauses nothing while the alarm rings");
    QVERIFY(near(f.levelIn(0), 1.0));
}

void AlarmsTest::aMissingMixPlaysTheAlarmSoundAndSaysWhy()
{
    AlarmFixture f(utc("2026-01-05T05:59:00"));
    f.open();
    // No mix of this name was ever saved, yet the alarm is accepted: the name is looked up when it
    // rings.
    f.alarms->save({}, 7, 0, {}, {}, "Gone", 1, 1.0, true);
    f.minutes(1);
    QVERIFY(f.alarms->ringing());
    QCOMPARE(f.audio.player()->currentItem(), QUrl(AlarmRinger::FallbackSound));
    QVERIFY(f.center.presented.constLast().request.content.body.contains(QStringLiteral("“Gone” is no longer saved")));
    QVERIFY(f.levelIn(0.05) < 1e-3);
    QVERIFY(near(f.levelIn(60), 1.0));
}

void AlarmsTest::snoozeSilencesAndItComesBack_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("minutes");
    QTest::newRow("5 min") << AlarmRinger::Snooze5Action << 5;
    QTest::newRow("10 min") << AlarmRinger::Snooze10Action << 10;
}

void AlarmsTest::snoozeSilencesAndItComesBack()
{
    QFETCH(QString, action);
    QFETCH(int, minutes);
    AlarmFixture f(utc("2026-01-05T05:59:00"));
    f.open();
    // A one-minute fade, so by 07:01 the sound has reached full level and the snooze starts from
    // there.
    f.add(7, 0, {}, 1);
    f.minutes(2);
    f.center.simulateResponse(action);
    QVERIFY(!f.alarms->ringing());
    // The sound fades out over StopFade, which is in milliseconds while levelIn() takes seconds.
    QVERIFY(near(f.levelIn(AlarmRinger::StopFade.count() / 1000.0), 0.0));
    QCOMPARE(f.center.withdrawn, QStringList{AlarmRinger::NotificationId});
    // The snooze counts from the press at 06:01 UTC, not from the ring at 06:00, so five minutes
    // give 06:06. It holds although a single alarm is already switched off by its first ring.
    QCOMPARE(f.alarms->scheduler()->nextRing(), utc("2026-01-05T06:01:00").addSecs(minutes * 60));
    f.minutes(1);
    QVERIFY(!f.audio.isPlaying());
    // Together with the minute above this lands exactly on the second ring, so the fade can be
    // measured from its start.
    f.minutes(minutes - 1);
    QCOMPARE(f.rings.size(), 2);
    QVERIFY(f.alarms->ringing());
    QVERIFY(f.levelIn(0.05) < 1e-3);
    QVERIFY(near(f.levelIn(60), 1.0));
}

void AlarmsTest::stopEndsTheRingAndGivesTheLevelBack()
{
    AlarmFixture f(utc("2026-01-05T05:59:00"));
    f.open();
    f.add(7, 0, {}, 1);
    // Thirty seconds into the one-minute fade, so the stop meets a level that is still rising.
    f.minutes(1.5);
    f.center.simulateResponse(AlarmRinger::StopAction);
    QVERIFY(!f.alarms->ringing());
    f.minutes(1);
    QVERIFY(!f.audio.isPlaying());
    // Stopping unloads the alarm's sound as well, so a later play command cannot bring it back.
    QVERIFY(!f.audio.hasSound());
    // Loads something else to show that neither the alarm's fade nor its fade-out stays on the
    // output.
    f.audio.loadLayers({MixLayer{QStringLiteral("waves"), {}, 1.0}}, {});
    f.audio.playCommand();
    QVERIFY2(near(f.levelIn(1), 1.0), "what plays next plays at full level");
    // The alarm was a single one and was not snoozed, so nothing is left to wait for.
    QVERIFY(f.alarms->scheduler()->nextRing().isValid() == false);
}

} // namespace

// Creates the application object that the queued calls in these tests are delivered through.
QTEST_MAIN(AlarmsTest)
#include "tst_alarms.moc"
