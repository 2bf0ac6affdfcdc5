// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "platform/NotificationCenter.h"
#include "playback/AudioPlayer.h"
#include "playback/GainSchedule.h"
#include "playback/MixOutput.h"
#include "timer/NotificationPublisher.h"
#include "timer/SleepTimer.h"
#include "timer/TimerController.h"

#include "LevelDoubles.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// A timer screen, a player with one sound and the sleep timer between them, on a manual clock.
struct SleepFixture {
    // Declared first because members are built in this order and destroyed in reverse: the
    // directory must exist before store takes a path in it and must outlast store.
    QTemporaryDir dir;
    ManualClock clock;
    MemoryConsole console;
    KeyValueStore store{dir.filePath(QStringLiteral("settings.ini"))};
    AppLifecycle lifecycle;
    MemoryNotificationCenter center{&clock, &lifecycle};
    TimerController timer{&clock, &console, &store, &lifecycle, &center};
    // Set by the two factories below and not owned here. These must stay above mix and audio, or
    // their nullptr initialisers would wipe out a pointer stored while those members are being
    // built.
    LevelPlayer *player = nullptr;
    LevelOutput *output = nullptr;
    MixOutput mix{[this](const QAudioFormat &, QObject *parent) {
        output = new LevelOutput(&clock, parent);
        return output;
    }};
    AudioPlayer audio{[this](const QUrl &url, const AudioOutputFactory &input) {
                          auto made = std::make_unique<LevelPlayer>(url, input);
                          // A player made for an empty URL is passed on but not remembered, so the
                          // tests keep looking at the player of the last real sound.
                          if (!url.isEmpty())
                              player = made.get();
                          return made;
                      },
                      nullptr, nullptr, &mix, nullptr};
    // Declared last, so it is destroyed before the timer, player and store it points to.
    SleepTimer sleep{&timer, &audio, &store};

    // Leaves a sound playing at full level with no countdown begun, which is where the level
    // checks start from.
    SleepFixture(bool enabled = true, int fadeSeconds = 60)
    {
        timer.screenCreated();
        sleep.setEnabled(enabled);
        sleep.setFadeSeconds(fadeSeconds);
        audio.loadSound(QUrl(QStringLiteral("qrc:/rain.mp3")), QStringLiteral("Rain"), QUrl());
        audio.playCommand();
    }
    // Needs the timer in its "Set time" phase, since the first play() must open the panel. 300
    // becomes 5 min 0 s. Hours are not set, so lengths from 3660 s up do not fit the 0...60 picks.
    void countdown(int seconds)
    {
        timer.setMin(seconds / 60);
        timer.setSecT(seconds % 60);
        timer.play(); // opens the panel
        timer.selectTime();
        timer.play(); // starts the count
    }
    void seconds(double s) { clock.advance(std::chrono::milliseconds(std::llround(s * 1000))); }
    // The level heard s seconds from now, by the plans given so far.
    double levelIn(double s) const { return output->levelAt(output->nowMs() + std::llround(s * 1000)); }
    // An empty string means one request is pending and it is silent. The marker text keeps that
    // apart from no request, or more than one.
    QString pendingSound() const
    {
        const auto pending = center.pendingNotificationRequests();
        return pending.size() == 1 ? pending.constFirst().content.sound : QStringLiteral("<none pending>");
    }
};

// The tolerance is absolute because many expected levels are 0.0, where a relative comparison has
// nothing to scale by.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-3;
}

} // namespace

class SleepTimerTest : public QObject {
    Q_OBJECT
private slots:
    void switchedOffTheTimerIsTodays();
    void theFadeEndsInSilenceAsTheCountEnds();
    void theFadeFollowsTheClockWhileAway_data();
    void theFadeFollowsTheClockWhileAway();
    void callingTheFadeOffBringsTheLevelBack_data();
    void callingTheFadeOffBringsTheLevelBack();
    void theFadeIsNeverLongerThanTheCountdown();
    void playAfterTheEndStartsAtFullLevel();
    void settingsAreRemembered();
};

void SleepTimerTest::switchedOffTheTimerIsTodays()
{
    SleepFixture f(false);
    f.countdown(10);
    // With the sleep timer off, the end notification keeps its alarm sound and no fade is planned,
    // so the level 10 s ahead is still full.
    QCOMPARE(f.pendingSound(), NotificationPublisher::AlarmSound);
    QVERIFY(near(f.levelIn(10), 1.0));
    // Ten counted seconds, plus the tick after them that ends the run and raises the alert.
    f.seconds(11);
    QVERIFY(f.timer.showAlert());
    QVERIFY2(f.audio.isPlaying(), "the sound plays on");
    QVERIFY(near(f.levelIn(0), 1.0));
}

void SleepTimerTest::theFadeEndsInSilenceAsTheCountEnds()
{
    SleepFixture f;
    f.countdown(300);
    QCOMPARE(f.pendingSound(), QString()); // the end notification comes without a sound
    QVERIFY(near(f.levelIn(239.9), 1.0));
    // A 60 s fade in a 300 s count begins at 240 s. Halfway, at 270 s, it gives 0.5 + 0.5 * cos(pi
    // * 30 / 60) = 0.5, and at 300 s it gives 0.
    QVERIFY(near(f.levelIn(240), 1.0));
    QVERIFY(near(f.levelIn(270), 0.5));
    QVERIFY(near(f.levelIn(300), 0.0));
    f.seconds(300);
    QVERIFY2(f.audio.isPlaying(), "the count reached its end; the tick after it ends the run");
    QVERIFY(near(f.levelIn(0), 0.0));
    f.seconds(1);
    QVERIFY(f.timer.showAlert());
    QVERIFY(!f.audio.isPlaying());
    // The session has to report a pause as well, so that a later play command can pick the sound
    // up again.
    QCOMPARE(f.audio.session()->playbackStatus(), PlaybackStatus::Paused);
    QVERIFY2(!f.player->playing, "paused, not closed");
    QVERIFY2(near(f.levelIn(0), 0.0), "nothing comes back up while the pause fades out");
}

void SleepTimerTest::theFadeFollowsTheClockWhileAway_data()
{
    QTest::addColumn<bool>("suspended");
    QTest::newRow("hidden window, ticking") << false;
    QTest::newRow("no tick while away") << true;
}

void SleepTimerTest::theFadeFollowsTheClockWhileAway()
{
    QFETCH(bool, suspended);
    SleepFixture f;
    f.countdown(120);
    f.seconds(30);
    f.lifecycle.notifyWillResignActive();
    // setNow() moves the time without firing a tick, as in a suspended process, while seconds()
    // fires the ticks on the way. Both must lead to the same levels.
    if (suspended)
        f.clock.setNow(f.clock.now().addSecs(70));
    else
        f.seconds(70);
    f.lifecycle.notifyWillEnterForeground();
    // 100 s of 120 run: 40 s into the minute's fade, the end 20 s away whatever the tick did.
    QVERIFY(near(f.levelIn(0), 0.5 + 0.5 * std::cos(M_PI * 40.0 / 60.0)));
    // The level just checked is 0.5 + 0.5 * cos(120 degrees) = 0.25. The plan from there must
    // still reach silence at 120 s of running time.
    QVERIFY(near(f.levelIn(20), 0.0));
    QVERIFY(f.levelIn(10) < f.levelIn(0));
}

void SleepTimerTest::callingTheFadeOffBringsTheLevelBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("pause the countdown") << QStringLiteral("pause");
    QTest::newRow("restart") << QStringLiteral("restart");
    QTest::newRow("switch off") << QStringLiteral("off");
    QTest::newRow("five more minutes") << QStringLiteral("more");
}

void SleepTimerTest::callingTheFadeOffBringsTheLevelBack()
{
    QFETCH(QString, how);
    SleepFixture f;
    // Count and fade are both 60 s long, so the fade starts at once and stands at 0.5 after 30 s.
    f.countdown(60);
    f.seconds(30);
    const double reached = f.levelIn(0);
    QVERIFY(near(reached, 0.5));
    // On a running timer play() pauses. The four branches reach the sleep timer by different
    // routes, but the same recovery is expected from all of them.
    if (how == QLatin1String("pause"))
        f.timer.play();
    else if (how == QLatin1String("restart"))
        f.timer.restart();
    else if (how == QLatin1String("off"))
        f.sleep.setEnabled(false);
    else
        f.timer.addTime(300);
    // Smoothly: from where it was, full again within a second.
    QVERIFY(near(f.levelIn(0), reached));
    QVERIFY(f.levelIn(0.5) > reached);
    QVERIFY(near(f.levelIn(SleepTimer::RecoverMs / 1000.0), 1.0));
    if (how == QLatin1String("more")) {
        // The fade comes again before the new end: 330 s in all, 30 run.
        QCOMPARE(f.timer.count(), 30);
        // 60 + 300 = 360 s in all with 30 run leaves 330 s. The new fade covers the last 60 s, so
        // it starts 270 s from now and the level at 269 s is still full.
        QCOMPARE(f.timer.sec(), 360);
        QVERIFY(near(f.levelIn(269), 1.0));
        QVERIFY(near(f.levelIn(330), 0.0));
        QCOMPARE(f.center.pendingNotificationRequests().constFirst().trigger, std::optional(330000ms));
    } else {
        // Far past the old end the level is still full, so nothing of the cancelled fade is left
        // in the plan.
        QVERIFY(near(f.levelIn(600), 1.0));
    }
    if (how == QLatin1String("pause")) {
        // Going on fades from full to silence in what is left.
        f.seconds(10);
        // The 10 s wait let the recovery finish, so the fade starts from 1.0. Only 30 s are left,
        // less than the 60 s set, and the fade is squeezed into them: 0.5 at 15 s, 0 at 30 s.
        f.timer.play();
        QVERIFY(near(f.levelIn(0), 1.0));
        QVERIFY(near(f.levelIn(15), 0.5));
        QVERIFY(near(f.levelIn(30), 0.0));
    }
}

void SleepTimerTest::theFadeIsNeverLongerThanTheCountdown()
{
    SleepFixture f(true, 300);
    // A 300 s fade cannot fit in 20 s, so it takes the whole count. It starts at full level
    // instead of joining a longer curve partway down.
    f.countdown(20);
    QVERIFY(near(f.levelIn(0), 1.0));
    QVERIFY(near(f.levelIn(10), 0.5));
    QVERIFY(near(f.levelIn(20), 0.0));
}

void SleepTimerTest::playAfterTheEndStartsAtFullLevel()
{
    SleepFixture f(true, 10);
    f.countdown(10);
    f.seconds(11);
    QVERIFY(!f.audio.isPlaying());
    f.seconds(600);
    // The finished fade left the level at 0. Playing again must lift it, or the sound would run
    // unheard.
    QCOMPARE(f.audio.playCommand(), RemoteCommandStatus::Success);
    QVERIFY(f.player->playing);
    QVERIFY(near(f.levelIn(SleepTimer::RecoverMs / 1000.0), 1.0));
    // A sound started during a countdown is faded with it; a new sound gets the plan too.
    f.timer.restart();
    // The restart before this put the timer back to "Set time", which countdown() relies on.
    f.countdown(60);
    f.seconds(30);
    // Loaded halfway through the fade, the new sound must still be silent when the count ends 30 s
    // later.
    f.audio.loadSound(QUrl(QStringLiteral("qrc:/waves.mp3")), QStringLiteral("Waves"), QUrl());
    QVERIFY(near(f.levelIn(30), 0.0));
}

void SleepTimerTest::settingsAreRemembered()
{
    SleepFixture f(false);
    QCOMPARE(f.sleep.fadeSeconds(), SleepTimer::DefaultFadeSeconds);
    f.sleep.setEnabled(true);
    f.sleep.setFadeSeconds(30);
    // A refused value leaves the earlier 30 in place, both in use and in the store.
    f.sleep.setFadeSeconds(45); // not among the choices
    // Built over the same store with no setter called on it, so what it reports can only have been
    // read back.
    SleepTimer again{&f.timer, &f.audio, &f.store};
    QVERIFY(again.enabled());
    QCOMPARE(again.fadeSeconds(), 30);
}

QTEST_GUILESS_MAIN(SleepTimerTest)
#include "tst_sleeptimer.moc"
