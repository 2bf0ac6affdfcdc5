// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "platform/NotificationCenter.h"
#include "timer/NotificationPublisher.h"
#include "timer/TimerController.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// One timer screen on a manual clock, with the app's events, store and notification centre
// as doubles.
struct TimerFixture {
    // Must come before store, which opens a file inside it, and so is removed only after store is
    // gone.
    QTemporaryDir dir;
    ManualClock clock;
    MemoryConsole console;
    KeyValueStore store{dir.filePath(QStringLiteral("settings.ini"))};
    AppLifecycle lifecycle;
    MemoryNotificationCenter center{&clock, &lifecycle};
    // Last of the members because it holds pointers to the five before it and has to be destroyed
    // first.
    TimerController timer{&clock, &console, &store, &lifecycle, &center};

    TimerFixture() { timer.screenCreated(); }

    // Splits the length over the three picks, so 3725 becomes 1 h 2 min 5 s, and confirms them.
    // The timer is then ready but not running; the test calls play() to start it. Needs the "Set
    // time" phase and a length above 0, or the panel stays open.
    void choose(int seconds)
    {
        timer.setHours(seconds / 3600);
        timer.setMin(seconds % 3600 / 60);
        timer.setSecT(seconds % 60);
        timer.play(); // opens the panel
        timer.selectTime();
    }
    // Rounded to whole milliseconds, so that 0.85 s is exactly 850 ms and repeated steps do not
    // drift.
    void seconds(double s) { clock.advance(std::chrono::milliseconds(std::llround(s * 1000))); }
    // Away from the foreground; suspended like a phone (no tick fires) or kept running like a
    // hidden desktop window (every tick fires).
    void away(double s, bool suspended)
    {
        // Leaving stores the moment and returning compares the clock with it, so the time has to
        // move between these two calls.
        lifecycle.notifyWillResignActive();
        if (suspended)
            clock.setNow(clock.now().addMSecs(std::llround(s * 1000)));
        else
            seconds(s);
        lifecycle.notifyWillEnterForeground();
    }
    // Gives nothing both when no request is pending and when there are several, so a comparison
    // with a delay also proves that there is exactly one.
    std::optional<std::chrono::milliseconds> pendingTrigger() const
    {
        const auto pending = center.pendingNotificationRequests();
        if (pending.size() != 1)
            return std::nullopt;
        return pending.constFirst().trigger;
    }
};

} // namespace

class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void durationText_data();
    void durationText();
    void picksMakeTheDuration();
    void threeSecondRun();
    void pauseKeepsTheRingAndReschedules();
    void pauseKeepsTheFractionOfASecond();
    void playOnTheLastCountedSecondStartsOver();
    void alertAnswers_data();
    void alertAnswers();
    void restartWhileRunningEndsQuietly();
    void appEventsAreHeardOnceTheScreenExists();
    void leavingStoresTheMoment();
    void returning_data();
    void returning();
    void shortInterruptionUsesTheNewerMoment();
    void countIsRunningTimeAfterAnySequence();
    void badSaveTime_data();
    void badSaveTime();
    void clockSetBackNeverLowersTheCount();
    void appearingAsksForAuthorization();

    void publisherKeepsOnePendingRequest();
    void publisherRejectsAZeroDelay();
    void deliveryInFrontAsksThePublisher();
    void deliveryInTheBackground();
    void responses_data();
    void responses();
};

void TimerTest::durationText_data()
{
    QTest::addColumn<qint64>("seconds");
    // The leading unit has no padding and those after it have two digits; units that would lead
    // with zero are left out. 65 gives 1:05 and 3600 gives 1:00:00.
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("5") << qint64(5) << "5";
    QTest::newRow("59") << qint64(59) << "59";
    QTest::newRow("65") << qint64(65) << "1:05";
    QTest::newRow("600") << qint64(600) << "10:00";
    QTest::newRow("3600") << qint64(3600) << "1:00:00";
    QTest::newRow("3725") << qint64(3725) << "1:02:05";
    // The largest picks add up to 219660 s. Minutes and seconds of 60 carry over, which makes
    // 61:01:00 and not 60:60:60.
    QTest::newRow("60 h 60 min 60 s") << qint64(60 * 3600 + 60 * 60 + 60) << "61:01:00";
    // A negative duration gives empty text, unlike zero, which gives "0".
    QTest::newRow("negative") << qint64(-1) << "";
}

void TimerTest::durationText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(TimerController::durationText(seconds), text);
}

void TimerTest::picksMakeTheDuration()
{
    TimerFixture f;
    QCOMPARE(f.timer.phaseLabel(), QStringLiteral("Set time"));
    QCOMPARE(f.timer.phaseSymbol(), QStringLiteral("timer"));

    // All picks 0: the panel opens and cannot be confirmed.
    f.timer.play();
    QVERIFY(f.timer.showSelectTimeView());
    // Refused because the total is 0: the panel stays open and no duration is taken over.
    f.timer.selectTime();
    QVERIFY(f.timer.showSelectTimeView());
    QCOMPARE(f.timer.sec(), 0);

    // Out-of-range picks are held to 0...60.
    f.timer.setHours(-3);
    f.timer.setMin(61);
    // 60 is within the range and stays, while -3 became 0 and 61 became 60. That leaves 60 min 60
    // s, or 3660 s.
    f.timer.setSecT(60);
    QCOMPARE(f.timer.hours(), 0);
    QCOMPARE(f.timer.min(), 60);
    QCOMPARE(f.timer.pickedTotalText(), QStringLiteral("1:01:00"));
    f.timer.selectTime();
    QVERIFY(!f.timer.showSelectTimeView());
    QCOMPARE(f.timer.sec(), 3660);
    QCOMPARE(f.timer.secText(), QStringLiteral("1:01:00"));
    // Confirming only sets the duration; running takes another press of Play.
    QVERIFY(!f.timer.start());
    QCOMPARE(f.timer.phaseLabel(), QStringLiteral("Play"));
    QCOMPARE(f.timer.phaseSymbol(), QStringLiteral("play.fill"));
    // The picks stay for the next time the panel opens.
    QCOMPARE(f.timer.min(), 60);
}

void TimerTest::threeSecondRun()
{
    TimerFixture f;
    f.choose(3);
    f.seconds(0.4); // Play falls between the screen's seconds.
    f.timer.play();
    QCOMPARE(f.timer.phaseLabel(), QStringLiteral("Pause"));
    QCOMPARE(f.timer.phaseSymbol(), QStringLiteral("pause.fill"));
    const auto pending = f.center.pendingNotificationRequests();
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending[0].identifier, QStringLiteral("TestLocalNotification"));
    QCOMPARE(pending[0].content.title, QStringLiteral("The timer has ended!\u263A\uFE0F"));
    QVERIFY(pending[0].content.subtitle.isEmpty() && pending[0].content.body.isEmpty());
    QCOMPARE(pending[0].content.sound, QStringLiteral("AlarmSound1.wav"));
    // The delay counts from Play. The 0.4 s that passed before it do not shorten it to 2.6 s.
    QCOMPARE(pending[0].trigger, std::optional(std::chrono::milliseconds(3s)));

    // Drops the lines logged so far, so that only those of the ticks and the delivery are compared
    // below.
    f.console.lines.clear();
    for (int second = 1; second <= 3; ++second) {
        f.seconds(1);
        QCOMPARE(f.timer.count(), second);
        QCOMPARE(f.timer.countText(), QString::number(second));
        QCOMPARE(f.timer.to(), second / 3.0);
        // Still running at 3 of 3: the last counted second is shown in full before the run ends.
        QVERIFY(f.timer.start());
    }
    QStringList counted = f.console.lines;
    // The notification is due at the same moment as the third tick. Its line is taken out so that
    // the comparison does not depend on which of the two comes first.
    counted.removeAll(QStringLiteral("The Notification is about to be presented"));
    QCOMPARE(counted, QStringList({"1", "2", "3"}));
    QVERIFY(!f.timer.showAlert());

    // The tick after the last counted second ends the run: the count and ring go back to 0 and the
    // alert comes up.
    f.seconds(1);
    QCOMPARE(f.timer.count(), 0);
    QCOMPARE(f.timer.to(), 0.0);
    QVERIFY(!f.timer.animateTo());
    QVERIFY(!f.timer.start());
    // The duration survives the end, so the phase is "Play" and not "Set time", and the same run
    // can be repeated.
    QCOMPARE(f.timer.sec(), 3);
    QCOMPARE(f.timer.phaseLabel(), QStringLiteral("Play"));
    QCOMPARE(f.console.lines.constLast(), QStringLiteral("Done - OnReciveTimer"));
    QVERIFY(f.center.pendingNotificationRequests().isEmpty());
    QVERIFY(f.timer.showAlert());
    const QVariantMap alert = f.timer.alert();
    QCOMPARE(alert.value("title").toString(), QStringLiteral("The timer has ended!"));
    QCOMPARE(alert.value("message").toString(), QStringLiteral("Do you want replay the Timer?"));
    QCOMPARE(alert.value("primaryButton").toString(), QStringLiteral("Yes"));
    QCOMPARE(alert.value("secondaryButton").toString(), QStringLiteral("No"));

    // Nothing ticks any more.
    const qsizetype lines = f.console.lines.size();
    // A tick still armed would log another line within these 5 s.
    f.seconds(5);
    QCOMPARE(f.console.lines.size(), lines);
}

void TimerTest::pauseKeepsTheRingAndReschedules()
{
    TimerFixture f;
    f.choose(10);
    f.timer.play();
    f.seconds(4);
    // The same call that started the run pauses it. The pending notification is withdrawn, as its
    // moment no longer fits the run.
    f.timer.play();
    QVERIFY(!f.timer.start());
    QCOMPARE(f.timer.count(), 4);
    QCOMPARE(f.timer.to(), 0.4);
    QVERIFY(f.center.pendingNotificationRequests().isEmpty());

    // Time spent paused must not enter the count, however long it lasts.
    f.seconds(30);
    QCOMPARE(f.timer.count(), 4);
    f.timer.play();
    // A new request for what is left, 10 - 4 = 6 s, and not for the full duration again.
    QCOMPARE(f.pendingTrigger(), std::optional(std::chrono::milliseconds(6s)));
    f.seconds(6);
    QCOMPARE(f.timer.count(), 10);
    f.seconds(1);
    QVERIFY(f.timer.showAlert());
}

void TimerTest::pauseKeepsTheFractionOfASecond()
{
    // Running time is kept to the millisecond across pauses: ten runs of 0.85 s count 8 s, and
    // the ninth second arrives 0.5 s after the next Play.
    TimerFixture f;
    // Long enough that the runs below cannot reach the end.
    f.choose(100);
    for (int i = 0; i < 10; ++i) {
        f.timer.play();
        // Shorter than a second on purpose: counting only full seconds within a run would leave
        // the count at 0 after all ten.
        f.seconds(0.85);
        f.timer.play();
        f.seconds(5);
    }
    // 10 * 0.85 = 8.5 s of running time, shown as 8. The 5 s pauses add nothing.
    QCOMPARE(f.timer.count(), 8);
    f.timer.play();
    // 8.95 s in all, just short of the ninth second, which the next 0.05 s complete.
    f.seconds(0.45);
    QCOMPARE(f.timer.count(), 8);
    f.seconds(0.05);
    QCOMPARE(f.timer.count(), 9);
}

void TimerTest::playOnTheLastCountedSecondStartsOver()
{
    TimerFixture f;
    f.choose(3);
    f.timer.play();
    f.seconds(3);
    QCOMPARE(f.timer.count(), 3);
    // All three seconds are counted but the ending tick has not come. With nothing left to pause
    // or resume, Play resets the run and leaves it stopped, without an alert.
    f.timer.play();
    QCOMPARE(f.timer.count(), 0);
    QCOMPARE(f.timer.to(), 0.0);
    QVERIFY(!f.timer.start());
    QVERIFY(f.center.pendingNotificationRequests().isEmpty());
    // A second press starts the new run, with a request for the full 3 s.
    f.timer.play();
    QCOMPARE(f.pendingTrigger(), std::optional(std::chrono::milliseconds(3s)));
    f.seconds(1);
    QCOMPARE(f.timer.count(), 1);
}

void TimerTest::alertAnswers_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes runs it again") << true;
    QTest::newRow("No keeps it ready") << false;
}

void TimerTest::alertAnswers()
{
    QFETCH(bool, yes);
    TimerFixture f;
    f.choose(5);
    f.timer.play();
    // Five counted seconds and the tick that ends the run.
    f.seconds(6);
    QVERIFY(f.timer.showAlert());
    if (yes)
        f.timer.replay();
    else
        f.timer.dismissAlert();
    QVERIFY(!f.timer.showAlert());
    // Both answers keep the duration and the zero count. They differ only in whether the timer
    // runs and a notification is pending.
    QCOMPARE(f.timer.sec(), 5);
    QCOMPARE(f.timer.count(), 0);
    QCOMPARE(f.timer.start(), yes);
    if (yes) {
        QCOMPARE(f.pendingTrigger(), std::optional(std::chrono::milliseconds(5s)));
        f.seconds(1);
        QCOMPARE(f.timer.count(), 1);
    } else {
        QVERIFY(f.center.pendingNotificationRequests().isEmpty());
        QCOMPARE(f.timer.phaseLabel(), QStringLiteral("Play"));
    }
}

void TimerTest::restartWhileRunningEndsQuietly()
{
    TimerFixture f;
    f.choose(10);
    f.timer.play();
    f.seconds(3.5);
    // Going away and back leaves a stored moment behind, which gives the restart below something
    // to clear.
    f.lifecycle.notifyWillResignActive();
    f.lifecycle.notifyWillEnterForeground();
    QVERIFY(f.store.date(TimerController::SaveTimeKey));

    f.timer.restart();
    QCOMPARE(f.timer.phaseLabel(), QStringLiteral("Set time"));
    QCOMPARE(f.timer.sec(), 0);
    QCOMPARE(f.timer.count(), 0);
    QCOMPARE(f.timer.to(), 0.0);
    QVERIFY(!f.store.contains(TimerController::SaveTimeKey));
    // Restart clears the values at once but leaves the timer running until its next tick, so
    // start() alone does not tell that a count is under way.
    QVERIFY(f.timer.start());

    // That tick stops the timer. As no duration is set any more, it ends without showing the
    // alert, though the alert's texts are filled in.
    f.seconds(1);
    QVERIFY(!f.timer.start());
    QVERIFY(!f.timer.showAlert());
    QVERIFY(!f.timer.alert().isEmpty());
    QVERIFY(f.center.pendingNotificationRequests().isEmpty());
    QCOMPARE(f.console.lines.constLast(), QStringLiteral("Done - OnReciveTimer"));
}

void TimerTest::appEventsAreHeardOnceTheScreenExists()
{
    // Built by hand because TimerFixture calls screenCreated() in its constructor, and this test
    // needs the state before it.
    QTemporaryDir dir;
    ManualClock clock;
    MemoryConsole console;
    KeyValueStore store(dir.filePath(QStringLiteral("settings.ini")));
    AppLifecycle lifecycle;
    MemoryNotificationCenter center(&clock, &lifecycle);
    TimerController timer(&clock, &console, &store, &lifecycle, &center);
    lifecycle.notifyWillResignActive();
    lifecycle.notifyWillEnterForeground();
    // Before the screen exists, app events neither log a line nor store a moment.
    QVERIFY(console.lines.isEmpty());
    QVERIFY(!store.contains(TimerController::SaveTimeKey));
    timer.screenCreated();
    timer.screenCreated();
    lifecycle.notifyWillResignActive();
    // One departure logs two lines, the message and the time. Had the second screenCreated()
    // connected the events again, there would be four.
    QCOMPARE(console.lines.size(), 2);
}

void TimerTest::leavingStoresTheMoment()
{
    TimerFixture f;
    // A fixed UTC moment, so that the logged text can be compared in full.
    f.clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(7, 30, 15), Qt::UTC));
    f.lifecycle.notifyWillResignActive();
    QCOMPARE(f.console.lines, QStringList({"App going to the background", "2026-03-01 07:30:15 +0000"}));
    QCOMPARE(f.store.date(TimerController::SaveTimeKey), std::optional(f.clock.now()));
    f.lifecycle.notifyWillEnterForeground();
    QCOMPARE(f.console.lines.constLast(), QStringLiteral("App returning to the foreground"));
}

void TimerTest::returning_data()
{
    // The first six columns say what is done, the last four what is expected after the return.
    // countDiff is the whole seconds spent away, whether or not the timer was running.
    QTest::addColumn<int>("sec");
    QTest::addColumn<bool>("play");
    QTest::addColumn<double>("runFor");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<double>("awayFor");
    QTest::addColumn<bool>("suspended");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("countDiff");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("alert");

    // 10 s run plus 75 s away makes 85.
    QTest::newRow("75 s away at 10 of 100, suspended")
        << 100 << true << 10.0 << false << 75.0 << true << 85 << 75 << true << false;
    // A hidden desktop window keeps ticking: the time away is in the count once, not twice.
    QTest::newRow("75 s away at 10 of 100, kept running")
        << 100 << true << 10.0 << false << 75.0 << false << 85 << 75 << true << false;
    // 3600 + 120 + 5 = 3725 s away, added to the 10 s already run.
    QTest::newRow("1 h 2 min 5 s away") << 7200 << true << 10.0 << false << 3725.0 << true << 3735 << 3725 << true
                                        << false;
    // 10 + 75.7 = 85.7 s of running time. Both the count and the time away are cut to whole
    // seconds, not rounded.
    QTest::newRow("fraction of a second dropped")
        << 100 << true << 10.0 << false << 75.7 << true << 85 << 75 << true << false;
    // 10 + 40 = 50 s is past the 30 s duration, so the return ends the run and count is 0.
    QTest::newRow("end passed while away, suspended")
        << 30 << true << 10.0 << false << 40.0 << true << 0 << 40 << false << true;
    QTest::newRow("end passed while away, kept running")
        << 30 << true << 10.0 << false << 40.0 << false << 0 << 40 << false << true;
    // Exactly 10 + 20 = 30 s. While ticking, the run would stay at 30 for one more second, but a
    // return that finds the end reached finishes it straight away.
    QTest::newRow("last second reached while away")
        << 30 << true << 10.0 << false << 20.0 << true << 0 << 20 << false << true;
    // A paused run keeps its count of 10, yet the 75 s away are still reported in countDiff.
    QTest::newRow("paused") << 100 << true << 10.0 << true << 75.0 << true << 10 << 75 << false << false;
    QTest::newRow("never started") << 100 << false << 0.0 << false << 75.0 << true << 0 << 75 << false << false;
}

void TimerTest::returning()
{
    QFETCH(int, sec);
    QFETCH(bool, play);
    QFETCH(double, runFor);
    QFETCH(bool, pause);
    QFETCH(double, awayFor);
    QFETCH(bool, suspended);
    QFETCH(int, count);
    QFETCH(int, countDiff);
    QFETCH(bool, running);
    QFETCH(bool, alert);

    TimerFixture f;
    f.choose(sec);
    if (play)
        f.timer.play();
    f.seconds(runFor);
    if (pause)
        f.timer.play();
    f.away(awayFor, suspended);

    QCOMPARE(f.timer.count(), count);
    // Ending the run clears countDiff as well, so in rows with an alert the value from the table
    // is not used.
    QCOMPARE(f.timer.countDiff(), alert ? 0 : countDiff);
    QCOMPARE(f.timer.start(), running);
    QCOMPARE(f.timer.showAlert(), alert);
    if (alert) {
        // An ended run leaves no stored moment that a later return could measure from.
        QVERIFY(!f.store.contains(TimerController::SaveTimeKey));
        QVERIFY(f.center.pendingNotificationRequests().isEmpty());
        // Ended on return ("Done") unless a tick that kept running ended it first.
        QVERIFY(f.console.lines.contains(suspended ? QStringLiteral("Done") : QStringLiteral("Done - OnReciveTimer")));
    }
    if (running) {
        // Ticking goes on, on the next whole second of running time.
        f.seconds(1);
        // One second adds exactly one. If the time away had been added on top of ticks that
        // already counted it, the sums here would not fit.
        QCOMPARE(f.timer.count(), count + 1);
        QCOMPARE(f.timer.to(), (count + 1) / double(sec));
    }
}

void TimerTest::shortInterruptionUsesTheNewerMoment()
{
    TimerFixture f;
    f.choose(100);
    f.timer.play();
    f.seconds(10);
    f.lifecycle.notifyWillResignActive();
    f.seconds(5);
    // Leaving again without a return in between replaces the stored moment with this later one.
    f.lifecycle.notifyWillResignActive();
    f.seconds(20);
    f.lifecycle.notifyWillEnterForeground();
    // Measured from the second departure, so 20 and not 25. The count does not depend on it: 10 +
    // 5 + 20 = 35.
    QCOMPARE(f.timer.countDiff(), 20);
    QCOMPARE(f.timer.count(), 35);
}

void TimerTest::countIsRunningTimeAfterAnySequence()
{
    // Focus losses, hides and suspensions in any mix: count stays the whole seconds run.
    TimerFixture f;
    // The steps below add up to 127.4 s, so the run cannot end during the test.
    f.choose(1000);
    f.seconds(0.3);
    f.timer.play();
    double ran = 0;
    // Pairs of seconds in front and seconds away.
    const double steps[][2] = {{2.2, 7.5}, {0.4, 13}, {5, 0.8}, {1.1, 61}, {3.3, 2.9}, {0.2, 30}};
    for (int i = 0; i < 6; ++i) {
        f.seconds(steps[i][0]);
        // Suspended on even steps and ticking on odd ones, so the two ways of catching up take
        // turns on one run.
        f.away(steps[i][1], i % 2 == 0);
        ran += steps[i][0] + steps[i][1];
        // The count is the whole part of the time run, so it trails by less than a second. After
        // the first pair, 2.2 + 7.5 = 9.7 s have run and the count is 9.
        QVERIFY2(qAbs(f.timer.count() - ran) < 1.0,
                 qPrintable(QStringLiteral("count %1 after %2 s").arg(f.timer.count()).arg(ran)));
    }
    QVERIFY(f.timer.start());
}

void TimerTest::badSaveTime_data()
{
    QTest::addColumn<bool>("future");
    QTest::newRow("not a date") << false;
    QTest::newRow("in the future") << true;
}

void TimerTest::badSaveTime()
{
    QFETCH(bool, future);
    TimerFixture f;
    f.choose(100);
    f.timer.play();
    f.seconds(10);
    f.lifecycle.notifyWillResignActive();
    // 5 s pass without a tick, so only the return can bring them into the count.
    f.clock.setNow(f.clock.now().addSecs(5));
    // Overwrites the moment that leaving has just stored, with either a date an hour ahead or text
    // that is no date.
    if (future)
        f.store.setDate(TimerController::SaveTimeKey, f.clock.now().addSecs(3600));
    else
        f.store.setString(TimerController::SaveTimeKey, QStringLiteral("last Tuesday"));
    f.lifecycle.notifyWillEnterForeground();

    // Neither value gives a usable time away, so it is reported as 0 and never as negative.
    QCOMPARE(f.timer.countDiff(), 0);
    // With a readable date the clock still tells that 10 + 5 = 15 s have run. With an unreadable
    // one the count stays at 10 on return.
    QCOMPARE(f.timer.count(), future ? 15 : 10);
    QVERIFY(f.timer.start());
    QVERIFY(!f.timer.showAlert());
    f.seconds(1);
    // A lower bound that serves both rows. What matters is that the timer goes on counting and
    // does not fall back.
    QVERIFY(f.timer.count() >= 11);
}

void TimerTest::clockSetBackNeverLowersTheCount()
{
    TimerFixture f;
    f.choose(100);
    f.timer.play();
    f.seconds(20);
    // The wall clock goes back an hour; the next look at it (here a return) keeps what was counted.
    f.clock.setNow(f.clock.now().addSecs(-3600));
    // Leaving stores a moment from after the change, so no time lies between it and the return,
    // and countDiff is 0.
    f.lifecycle.notifyWillResignActive();
    f.lifecycle.notifyWillEnterForeground();
    QCOMPARE(f.timer.count(), 20);
    QCOMPARE(f.timer.countDiff(), 0);
    // Counting goes on from 20 at once; it does not wait for the clock to make up the lost hour.
    f.seconds(1);
    QCOMPARE(f.timer.count(), 21);
    f.seconds(3);
    QCOMPARE(f.timer.count(), 24);
}

void TimerTest::appearingAsksForAuthorization()
{
    TimerFixture f;
    // Has to be set before appeared(), which makes the request.
    f.center.authorizationGranted = false;
    f.timer.appeared();
    // The only line so far: creating the screen and choosing nothing logs none.
    QCOMPARE(f.console.lines, QStringList{"FF"});
    QCOMPARE(f.center.authorizationRequests, 1);
    // Refused permission: the screen behaves the same.
    f.choose(2);
    f.timer.play();
    f.seconds(3);
    QVERIFY(f.timer.showAlert());
}

void TimerTest::publisherKeepsOnePendingRequest()
{
    TimerFixture f;
    // A second publisher on the same centre, next to the timer's own. The check on delegate()
    // below shows that the centre now turns to this one.
    NotificationPublisher publisher(&f.center, &f.console);
    publisher.sendNotification("First", "", "", 30, false);
    publisher.sendNotification("Second", "sub", "body", 5, false);
    const auto pending = f.center.pendingNotificationRequests();
    // The second call replaced the first request, although their titles and delays differ.
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending[0].content.title, QStringLiteral("Second"));
    QCOMPARE(pending[0].trigger, std::optional(std::chrono::milliseconds(5s)));
    QCOMPARE(f.center.delegate(), &publisher);

    // Past the 5 s of "Second" and short of the 30 s asked for "First".
    f.seconds(29);
    QCOMPARE(f.center.presented.size(), 1);
    QCOMPARE(f.center.presented[0].request.content.title, QStringLiteral("Second"));

    // Immediate delivery ignores the delay.
    publisher.sendNotification("Now", "", "", 0, true);
    // No time passes, but the clock gets to run what is already due, which the immediate delivery
    // needs.
    f.seconds(0);
    QCOMPARE(f.center.presented.size(), 2);
}

void TimerTest::publisherRejectsAZeroDelay()
{
    TimerFixture f;
    NotificationPublisher publisher(&f.center, &f.console);
    publisher.sendNotification("Never", "", "", 0, false);
    // Without the immediate flag a delay of 0 is refused: nothing is queued and one line is
    // logged.
    QVERIFY(f.center.pendingNotificationRequests().isEmpty());
    QCOMPARE(f.console.lines.size(), 1);
}

void TimerTest::deliveryInFrontAsksThePublisher()
{
    TimerFixture f;
    f.choose(2);
    f.timer.play();
    // The notification is due with the second counted tick, before the run ends, so it is
    // delivered while the app is in front.
    f.seconds(2);
    QCOMPARE(f.center.presented.size(), 1);
    // The options are the publisher's answer, and the logged line shows that it was asked.
    QCOMPARE(f.center.presented[0].options, NotificationPresentationOption::Alert |
                                                NotificationPresentationOption::Sound |
                                                NotificationPresentationOption::Badge);
    QVERIFY(f.console.lines.contains(QStringLiteral("The Notification is about to be presented")));
}

void TimerTest::deliveryInTheBackground()
{
    TimerFixture f;
    f.choose(2);
    f.timer.play();
    // The run goes on with the app in the background, where the delivery at 2 s is made without
    // asking the publisher. It still carries its sound.
    f.lifecycle.notifyWillResignActive();
    f.seconds(5);
    QCOMPARE(f.center.presented.size(), 1);
    QVERIFY(f.center.presented[0].options.testFlag(NotificationPresentationOption::Sound));
    QVERIFY(!f.console.lines.contains(QStringLiteral("The Notification is about to be presented")));
}

void TimerTest::responses_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("activates");
    QTest::newRow("opened") << NotificationCenter::DefaultActionIdentifier
                            << "User opened the app from the notification" << true;
    QTest::newRow("dismissed") << NotificationCenter::DismissActionIdentifier << "The Notification was dismissed"
                               << false;
    // An action that is neither of the two known ones is only logged and does not bring the app to
    // the front.
    QTest::newRow("other") << "snooze"
                           << "The default case was called" << false;
}

void TimerTest::responses()
{
    QFETCH(QString, action);
    QFETCH(QString, line);
    QFETCH(bool, activates);
    TimerFixture f;
    QSignalSpy activation(&f.center, &NotificationCenter::activationRequested);
    // Sent through the timer's own publisher, which then answers the simulated response as the
    // centre's delegate.
    f.timer.notificationPublisher()->sendNotification("Title", "", "", 1, false);
    f.seconds(1);
    // The delivery has logged its own line by now. Clearing it leaves only the line for the
    // response.
    f.console.lines.clear();
    f.center.simulateResponse(action);
    QCOMPARE(f.console.lines, QStringList{line});
    // Opening the notification asks for activation exactly once; dismissing it or any other action
    // does not.
    QCOMPARE(activation.size(), activates ? 1 : 0);
}

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_timer.moc"
