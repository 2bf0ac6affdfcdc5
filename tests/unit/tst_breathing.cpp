// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "breathing/BreathingController.h"
#include "platform/Haptics.h"
#include "platform/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The controller on a manual clock, with a log of every title it showed and when.
struct Fixture {
    ManualClock clock;
    Haptics haptics;
    BreathingController breathing{&clock, &haptics};
    QStringList titles;
    QList<qint64> seconds;
    QDateTime started = clock.now();

    Fixture()
    {
        QObject::connect(&breathing, &BreathingController::titleChanged, &breathing, [this] {
            titles << breathing.title();
            seconds << started.secsTo(clock.now());
        });
    }
    void start()
    {
        started = clock.now();
        titles.clear();
        seconds.clear();
        breathing.startExercise();
    }
    void advance(std::chrono::milliseconds by) { clock.advance(by); }
    bool idle() const
    {
        return breathing.breathIndex() == 0 && breathing.isSheeg() && !breathing.showBreathView() &&
               !breathing.playAnimation() && !breathing.showEmoji() && !breathing.showEndView() && !breathing.timer() &&
               breathing.minute() == 0.5;
    }
};

} // namespace

class TestBreathing : public QObject {
    Q_OBJECT
private slots:
    void initialState();
    void timeline_data();
    void timeline();
    void endScreen();
    void endThenNewExercise_data();
    void endThenNewExercise();
    void lastChosenDurationCounts();
    void endingAnIdleScreenChangesNothing();
};

void TestBreathing::initialState()
{
    Fixture f;
    QVERIFY(f.idle());
    QCOMPARE(f.clock.pendingCount(), 0);

    f.start();
    QCOMPARE(f.breathing.breathIndex(), 1);
    QCOMPARE(f.breathing.title(), QStringLiteral("Inhalation"));
    QVERIFY(f.breathing.showBreathView());
    QVERIFY(f.breathing.playAnimation());
    QVERIFY(f.breathing.timer());
    QVERIFY(f.breathing.finishPending());
    // One phase timer and one end step, no more.
    QCOMPARE(f.clock.pendingCount(), 2);
}

void TestBreathing::timeline_data()
{
    QTest::addColumn<double>("minute");
    QTest::addColumn<int>("cycles");
    QTest::newRow("30 Sec") << 0.5 << 3;
    QTest::newRow("1 Min") << 1.0 << 6;
    QTest::newRow("5 Min") << 5.0 << 30;
}

// Six seconds in, four out, for the whole length, then "Good job!" and one haptic tap.
void TestBreathing::timeline()
{
    QFETCH(double, minute);
    QFETCH(int, cycles);
    Fixture f;
    f.breathing.selectDuration(minute);
    f.start();

    const qint64 length = qint64(minute * 60);
    f.advance(std::chrono::seconds(length) - 1ms);
    QCOMPARE(f.haptics.impactCount(), 0);
    QVERIFY(f.breathing.showBreathView());
    f.advance(1ms);

    QStringList expectedTitles;
    QList<qint64> expectedSeconds;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        expectedTitles << QStringLiteral("Exhalation");
        expectedSeconds << cycle * 10 + 6;
        if (cycle + 1 < cycles) {
            expectedTitles << QStringLiteral("Inhalation");
            expectedSeconds << cycle * 10 + 10;
        }
    }
    expectedTitles << QStringLiteral("Good job!");
    expectedSeconds << length;
    // The phases go on unseen behind the end screen; only what was shown up to the end counts.
    QCOMPARE(f.titles.mid(0, expectedTitles.size()), expectedTitles);
    QCOMPARE(f.seconds.mid(0, expectedSeconds.size()), expectedSeconds);
    QCOMPARE(f.breathing.title(), QStringLiteral("Good job!"));
    QCOMPARE(f.haptics.impactCount(), 1);

    // Nothing more happens on the end screen, however long it stays.
    f.advance(10min);
    QCOMPARE(f.haptics.impactCount(), 1);
    QCOMPARE(f.breathing.title(), QStringLiteral("Good job!"));
}

void TestBreathing::endScreen()
{
    Fixture f;
    QSignalSpy impacts(&f.haptics, &Haptics::impactOccurred);
    f.start();
    f.advance(30s);

    QCOMPARE(f.breathing.breathIndex(), 1);
    QVERIFY(!f.breathing.playAnimation());
    QVERIFY(!f.breathing.showBreathView()); // the animation and "End" are gone
    QVERIFY(f.breathing.showEmoji());
    QVERIFY(f.breathing.showEndView());
    QCOMPARE(impacts.size(), 1);
    QCOMPARE(impacts.first().first().value<Haptics::Style>(), Haptics::Style::Medium);
    QVERIFY(!f.breathing.finishPending());
}

void TestBreathing::endThenNewExercise_data()
{
    QTest::addColumn<int>("endAfterSeconds");
    QTest::addColumn<int>("impactsBeforeEnd");
    QTest::newRow("End at 10 s") << 10 << 0;
    QTest::newRow("End at 3 s, mid-inhalation") << 3 << 0;
    QTest::newRow("End at 29 s, just before the end") << 29 << 0;
    QTest::newRow("Done! on the end screen") << 35 << 1;
}

// "End" or "Done!" leaves nothing armed: the next exercise starts fresh and nothing of the first
// one fires into it (no early end screen, no second tap, no stray phase switch).
void TestBreathing::endThenNewExercise()
{
    QFETCH(int, endAfterSeconds);
    QFETCH(int, impactsBeforeEnd);
    Fixture f;
    f.start();
    f.advance(std::chrono::seconds(endAfterSeconds));
    QCOMPARE(f.haptics.impactCount(), impactsBeforeEnd);

    f.breathing.endExercise();
    QVERIFY(f.idle());
    QVERIFY(!f.breathing.finishPending());
    QCOMPARE(f.clock.pendingCount(), 0);
    f.advance(1min);
    QVERIFY(f.idle());
    QCOMPARE(f.haptics.impactCount(), impactsBeforeEnd);

    // Start the second exercise at an offset that would expose any leftover of the first.
    f.advance(std::chrono::milliseconds(2500));
    f.start();
    QCOMPARE(f.breathing.title(), QStringLiteral("Inhalation"));
    f.advance(29s);
    QCOMPARE(f.titles, (QStringList{"Exhalation", "Inhalation", "Exhalation", "Inhalation", "Exhalation"}));
    QCOMPARE(f.seconds, (QList<qint64>{6, 10, 16, 20, 26}));
    QCOMPARE(f.haptics.impactCount(), impactsBeforeEnd);
    QVERIFY(!f.breathing.showEndView());
    f.advance(1s);
    QCOMPARE(f.breathing.title(), QStringLiteral("Good job!"));
    QCOMPARE(f.haptics.impactCount(), impactsBeforeEnd + 1);
}

void TestBreathing::lastChosenDurationCounts()
{
    Fixture f;
    QSignalSpy minutes(&f.breathing, &BreathingController::minuteChanged);
    f.breathing.selectDuration(5);
    f.breathing.selectDuration(1);
    QCOMPARE(minutes.size(), 2);
    QCOMPARE(f.breathing.breathIndex(), 0); // choosing changes nothing else
    QCOMPARE(f.clock.pendingCount(), 0);
    f.start();
    f.advance(60s - 1ms);
    QVERIFY(!f.breathing.showEndView());
    f.advance(1ms);
    QVERIFY(f.breathing.showEndView());
    QCOMPARE(f.haptics.impactCount(), 1);

    // Every end restores the default length.
    f.breathing.endExercise();
    QCOMPARE(f.breathing.minute(), 0.5);
}

void TestBreathing::endingAnIdleScreenChangesNothing()
{
    Fixture f;
    QSignalSpy stages(&f.breathing, &BreathingController::breathIndexChanged);
    f.breathing.endExercise();
    QVERIFY(f.idle());
    QCOMPARE(stages.size(), 0);
    QCOMPARE(f.clock.pendingCount(), 0);
}

QTEST_GUILESS_MAIN(TestBreathing)
#include "tst_breathing.moc"
