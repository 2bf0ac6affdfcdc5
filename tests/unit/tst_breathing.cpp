// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "breathing/BreathAnimationFollower.h"
#include "breathing/BreathCuePlayer.h"
#include "breathing/BreathingController.h"
#include "platform/Haptics.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "ui/VectorAnimation.h"

#include <QAudioFormat>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(BreathPattern)

namespace {

// The exercise counts elapsed time only, so its clock keeps UTC: each step of a local time is a
// look at the time zone (mktime, which checks /etc/localtime), and the tests below take tens of
// thousands of them.
QDateTime utcMorning()
{
    return QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
}

// The controller on a manual clock, with a log of every title it showed and when.
struct Fixture {
    ManualClock clock{utcMorning()};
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

// Where a phase begins, as the pattern says: worked out here by walking the breaths one by one.
struct ExpectedPhase {
    BreathPhase kind;
    qint64 startMs;
};
QList<ExpectedPhase> expectedPhases(const BreathPattern &pattern, qint64 untilMs)
{
    QList<ExpectedPhase> result;
    qint64 at = 0;
    while (at < untilMs) {
        for (BreathPhase kind : pattern.phases()) {
            if (at >= untilMs)
                break;
            result.append({kind, at});
            at += pattern.length(kind).count();
        }
    }
    return result;
}

// An output that only records what it was asked to play; the sound server is not its business.
class RecordingOutput final : public AudioOutput {
public:
    using AudioOutput::AudioOutput;
    void start(QIODevice *source, bool paused) override
    {
        played = source->readAll();
        startedPaused = paused;
        fadedIn = fadesIn();
    }
    void pause() override {}
    void resume() override {}
    qint64 playedBytes() const override { return played.size(); }
    QByteArray played;
    bool startedPaused = true;
    bool fadedIn = true;
};

// The exercise with its preferences in a file of its own, its animation follower and its cues.
struct AppFixture {
    QTemporaryDir dir;
    ManualClock clock{utcMorning()};
    Haptics haptics;
    KeyValueStore store{dir.filePath(QStringLiteral("settings.ini"))};
    BreathingController breathing{&clock, &haptics, &store};
    QList<QPointer<RecordingOutput>> outputs;
    BreathCuePlayer cues{&clock, [this](const QAudioFormat &, QObject *parent) {
                             auto *output = new RecordingOutput(parent);
                             outputs.append(output);
                             return output;
                         }};
    AppFixture()
    {
        QObject::connect(&breathing, &BreathingController::cueDue, &cues,
                         [this](BreathPhase phase) { cues.play(phase); });
    }
};

QByteArray cueSamples(const char *file)
{
    QFile f(QString::fromLatin1(file));
    return f.open(QIODevice::ReadOnly) ? CueSound::fromWave(f.readAll()).samples : QByteArray();
}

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

    void patternsKeepTheirBoundaries_data();
    void patternsKeepTheirBoundaries();
    void countdown();
    void preferencesAreRemembered();
    void customLengthsStayValid_data();
    void customLengthsStayValid();
    void animationFollowsTheBreath_data();
    void animationFollowsTheBreath();
    void animationStandsWhereTheBreathIsAfterHiding();
    void cuesPlayAtPhaseChangesOnlyWhenOn();
    void cueWaveFiles_data();
    void cueWaveFiles();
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

void TestBreathing::patternsKeepTheirBoundaries_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<BreathPattern>("custom");
    const BreathPattern unused = BreathPattern::standard();
    QTest::newRow("standard") << "standard" << unused;
    QTest::newRow("4-7-8") << "4-7-8" << unused;
    QTest::newRow("box") << "box" << unused;
    QTest::newRow("resonant") << "resonant" << unused;
    QTest::newRow("custom with halves") << "custom" << BreathPattern{1500ms, 0ms, 2500ms, 3500ms};
    QTest::newRow("custom, longest") << "custom" << BreathPattern{20000ms, 20000ms, 20000ms, 20000ms};
}

// Over ten minutes every phase begins where the pattern puts it, to the millisecond, with the
// title of its kind; the end comes at ten minutes whatever phase is under way.
void TestBreathing::patternsKeepTheirBoundaries()
{
    QFETCH(QString, key);
    QFETCH(BreathPattern, custom);
    AppFixture f;
    f.breathing.setCustomPattern(custom);
    f.breathing.selectPattern(key);
    f.breathing.selectDuration(10);
    const QDateTime started = f.clock.now();
    QList<ExpectedPhase> seen;
    QStringList titles;
    QObject::connect(&f.breathing, &BreathingController::phaseChanged, &f.breathing, [&] {
        if (f.breathing.showBreathView())
            seen.append({BreathPhase(f.breathing.phase()), started.msecsTo(f.clock.now())});
        titles << f.breathing.title();
    });
    f.breathing.startExercise();
    // The opening inhalation is where every exercise begins.
    QVERIFY(seen.isEmpty());
    seen.append({BreathPhase(f.breathing.phase()), 0});
    f.clock.advance(10min - 1ms);
    QVERIFY(!f.breathing.showEndView());
    f.clock.advance(1ms);
    QVERIFY(f.breathing.showEndView());

    const QList<ExpectedPhase> expected = expectedPhases(f.breathing.chosenPattern(), 600000);
    QCOMPARE(seen.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(seen.at(i).startMs, expected.at(i).startMs);
        QCOMPARE(seen.at(i).kind, expected.at(i).kind);
    }
    const QString hold = QStringLiteral("Hold");
    QCOMPARE(titles.contains(hold),
             f.breathing.chosenPattern().hold > 0ms || f.breathing.chosenPattern().holdAfter > 0ms);
    QVERIFY(titles.contains(QStringLiteral("Inhalation")) && titles.contains(QStringLiteral("Exhalation")));
}

// The seconds left of a phase count down on the whole seconds of the phase, and only for the
// patterns that show them.
void TestBreathing::countdown()
{
    AppFixture f;
    QList<QPair<qint64, int>> shown;
    const QDateTime started = f.clock.now();
    QObject::connect(&f.breathing, &BreathingController::phaseSecondsLeftChanged, &f.breathing, [&] {
        shown.append({started.msecsTo(f.clock.now()), f.breathing.phaseSecondsLeft()});
    });
    f.breathing.selectPattern(QStringLiteral("resonant"));
    QVERIFY(f.breathing.showCountdown());
    f.breathing.startExercise();
    f.clock.advance(5500ms);
    // 5.5 s shows as 6 for its first half second.
    QCOMPARE(shown,
             (QList<QPair<qint64, int>>{{0, 6}, {500, 5}, {1500, 4}, {2500, 3}, {3500, 2}, {4500, 1}, {5500, 6}}));

    f.breathing.endExercise();
    f.breathing.selectPattern(QStringLiteral("standard"));
    QVERIFY(!f.breathing.showCountdown());
    f.breathing.startExercise();
    // Nothing ticks for the tab's own pattern: one phase switch and one end step.
    QCOMPARE(f.clock.pendingCount(), 2);
}

void TestBreathing::preferencesAreRemembered()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    ManualClock clock{utcMorning()};
    Haptics haptics;
    {
        KeyValueStore store(file);
        BreathingController breathing(&clock, &haptics, &store);
        QCOMPARE(breathing.pattern(), QStringLiteral("standard"));
        QVERIFY(!breathing.cues());
        breathing.selectPattern(QStringLiteral("custom"));
        breathing.stepCustom(int(BreathPhase::Hold), -1);     // 2 s to 1.5 s
        breathing.stepCustom(int(BreathPhase::HoldAfter), 1); // 0 to 1 s
        breathing.setCues(true);
        breathing.selectPattern(QStringLiteral("no such pattern"));
    }
    KeyValueStore store(file);
    BreathingController breathing(&clock, &haptics, &store);
    QCOMPARE(breathing.pattern(), QStringLiteral("custom"));
    QCOMPARE(breathing.chosenPattern(), (BreathPattern{4000ms, 1500ms, 6000ms, 1000ms}));
    QVERIFY(breathing.cues());

    // Values edited by hand into something the pattern does not allow are not taken.
    store.setString(QString::fromLatin1(BreathingController::PatternKey), QStringLiteral("../x"));
    store.setInteger(QString::fromLatin1(BreathingController::CustomInhalationKey), 0);
    store.setInteger(QString::fromLatin1(BreathingController::CustomExhalationKey), 1234);
    store.setInteger(QString::fromLatin1(BreathingController::CustomHoldKey), 25000);
    BreathingController reread(&clock, &haptics, &store);
    QCOMPARE(reread.pattern(), QStringLiteral("standard"));
    QCOMPARE(reread.customPattern(), (BreathPattern{4000ms, 2000ms, 6000ms, 1000ms}));
    // The length is not remembered beyond one exercise.
    QCOMPARE(reread.minute(), 0.5);
}

void TestBreathing::customLengthsStayValid_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("fromMs");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("toMs");
    const int in = int(BreathPhase::Inhalation), hold = int(BreathPhase::Hold), after = int(BreathPhase::HoldAfter);
    QTest::newRow("a breath goes by half seconds") << in << 4000 << 1 << 4500;
    QTest::newRow("a breath stops at 1 s") << in << 1000 << -1 << 1000;
    QTest::newRow("a breath stops at 20 s") << in << 20000 << 1 << 20000;
    QTest::newRow("a hold goes from 1 s to none") << hold << 1000 << -1 << 0;
    QTest::newRow("a hold goes from none to 1 s") << after << 0 << 1 << 1000;
    QTest::newRow("no hold stays none") << after << 0 << -1 << 0;
    QTest::newRow("a hold stops at 20 s") << hold << 20000 << 1 << 20000;
}

void TestBreathing::customLengthsStayValid()
{
    QFETCH(int, phase);
    QFETCH(int, fromMs);
    QFETCH(int, direction);
    QFETCH(int, toMs);
    AppFixture f;
    BreathPattern pattern = f.breathing.customPattern();
    switch (BreathPhase(phase)) {
    case BreathPhase::Inhalation:
        pattern.inhalation = std::chrono::milliseconds(fromMs);
        break;
    case BreathPhase::Hold:
        pattern.hold = std::chrono::milliseconds(fromMs);
        break;
    case BreathPhase::Exhalation:
        pattern.exhalation = std::chrono::milliseconds(fromMs);
        break;
    case BreathPhase::HoldAfter:
        pattern.holdAfter = std::chrono::milliseconds(fromMs);
        break;
    }
    f.breathing.setCustomPattern(pattern);
    f.breathing.stepCustom(phase, direction);
    QCOMPARE(f.breathing.customPattern().length(BreathPhase(phase)).count(), toMs);
}

void TestBreathing::animationFollowsTheBreath_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("standard") << "standard";
    QTest::newRow("4-7-8") << "4-7-8";
    QTest::newRow("box") << "box";
    QTest::newRow("resonant") << "resonant";
}

// Over ten minutes the animation stands at the start of each phase's frames when the phase
// begins, reaches their end when it ends, and is never more than one frame from where the
// breath is, however the moments fall.
void TestBreathing::animationFollowsTheBreath()
{
    QFETCH(QString, key);
    AppFixture f;
    VectorAnimation animation;
    animation.setName(QStringLiteral("Breath"));
    QVERIFY(animation.isValid());
    QCOMPARE(animation.marker(QStringLiteral("inhaled"), -1), 132);
    BreathAnimationFollower follower;
    follower.setAnimation(&animation);
    follower.setBreathing(&f.breathing);
    f.breathing.selectPattern(key);
    f.breathing.selectDuration(10);
    f.breathing.startExercise();
    follower.setActive(true);

    int steps = 0;
    QObject::connect(&follower, &BreathAnimationFollower::frameChanged, &follower, [&] { ++steps; });
    // Made once: the 85,000 looks below would otherwise each build the timeline and the
    // segments again.
    const BreathTimeline timeline(f.breathing.chosenPattern());
    const std::array segments{follower.segment(BreathPhase::Inhalation), follower.segment(BreathPhase::Hold),
                              follower.segment(BreathPhase::Exhalation), follower.segment(BreathPhase::HoldAfter)};
    const auto ideal = [&](std::chrono::milliseconds at) {
        const BreathTimeline::Phase phase = timeline.phaseAt(at);
        const auto seg = segments.at(size_t(phase.kind));
        const double progress = double((at - phase.start).count()) / double(phase.length().count());
        return seg.from + progress * (seg.to - seg.from);
    };
    double worst = 0;
    // Look at odd moments (every 7 ms) and at each boundary and the millisecond before it.
    for (auto at = 0ms; at < 10min; at += 7ms) {
        f.clock.advance(at - f.breathing.elapsed());
        worst = std::max(worst, std::abs(follower.frame() - ideal(at)));
    }
    QVERIFY2(worst <= 1.0, qPrintable(QStringLiteral("%1 frames apart").arg(worst)));
    f.breathing.endExercise();
    f.breathing.selectPattern(key);
    f.breathing.selectDuration(10);
    f.breathing.startExercise();
    for (const ExpectedPhase &phase : expectedPhases(f.breathing.chosenPattern(), 600000)) {
        const auto seg = follower.segment(phase.kind);
        if (phase.startMs > 0) {
            f.clock.advance(std::chrono::milliseconds(phase.startMs - 1) - f.breathing.elapsed());
            QVERIFY(follower.frame() >= follower.segment(BreathPhase(f.breathing.phase())).to - 1);
            f.clock.advance(1ms);
        }
        QCOMPARE(follower.frame(), seg.from);
    }
    // One step per frame at most: the 273 frames of a breath, for every breath of ten minutes.
    const qint64 breaths = 600000 / f.breathing.chosenPattern().cycle().count() + 1;
    QVERIFY2(steps <= 2 * breaths * 273, qPrintable(QString::number(steps)));
}

void TestBreathing::animationStandsWhereTheBreathIsAfterHiding()
{
    AppFixture f;
    VectorAnimation animation;
    animation.setName(QStringLiteral("Breath"));
    BreathAnimationFollower follower;
    follower.setAnimation(&animation);
    follower.setBreathing(&f.breathing);
    f.breathing.selectPattern(QStringLiteral("4-7-8"));
    f.breathing.startExercise();
    follower.setActive(true);
    QCOMPARE(follower.frame(), 0);
    f.clock.advance(1000ms);
    const int partWay = follower.frame();
    QVERIFY(partWay > 0 && partWay < 132);

    // Hidden: no wake-ups at all while the window cannot be seen.
    follower.setActive(false);
    const int pending = f.clock.pendingCount();
    f.clock.advance(2000ms); // to 3 s into the 4 s inhalation
    QCOMPARE(follower.frame(), partWay);
    QVERIFY(f.clock.pendingCount() <= pending);
    follower.setActive(true);
    QCOMPARE(follower.frame(), 132 * 3 / 4);

    // Hidden through a whole hold into the exhalation: shown again halfway through it.
    follower.setActive(false);
    f.clock.advance(1000ms + 7000ms + 4000ms);
    follower.setActive(true);
    QCOMPARE(follower.frame(), 150 + (291 - 150) / 2);
}

// With the cues on, each phase change plays its own sound through an output of its own that is
// let go once heard; with them off, or behind the end screen, nothing plays.
void TestBreathing::cuesPlayAtPhaseChangesOnlyWhenOn()
{
    AppFixture f;
    f.breathing.selectPattern(QStringLiteral("4-7-8"));
    f.breathing.startExercise();
    f.clock.advance(19s);
    QVERIFY(f.outputs.isEmpty());
    f.breathing.endExercise();

    f.breathing.setCues(true);
    f.breathing.startExercise();
    QCOMPARE(f.outputs.size(), 1);
    f.clock.advance(4s); // hold
    f.clock.advance(7s); // exhalation
    QCOMPARE(f.outputs.size(), 3);
    const QByteArrayList expected{cueSamples(BreathCuePlayer::InhaleCue), cueSamples(BreathCuePlayer::HoldCue),
                                  cueSamples(BreathCuePlayer::ExhaleCue)};
    for (qsizetype i = 0; i < 3; ++i) {
        QVERIFY(!expected.at(i).isEmpty());
        QVERIFY(expected.at(i) != expected.value((i + 1) % 3));
    }
    // The first two have been heard and let go; the last is still sounding.
    QVERIFY(!f.outputs.at(0) && !f.outputs.at(1));
    QVERIFY(f.outputs.at(2));
    // The cue alone, from its own first sample: its soft start is its own, not the output's.
    QCOMPARE(f.outputs.at(2)->played, expected.at(2));
    QVERIFY(!f.outputs.at(2)->fadedIn);
    QVERIFY(!f.outputs.at(2)->startedPaused);
    f.clock.advance(3s);
    QCOMPARE(f.cues.playingCount(), 0);

    // 30 s is up during the second exhalation; nothing sounds behind the end screen.
    f.clock.advance(30s - 13s);
    QVERIFY(f.breathing.showEndView());
    const qsizetype atEnd = f.outputs.size();
    f.clock.advance(1min);
    QCOMPARE(f.outputs.size(), atEnd);
}

void TestBreathing::cueWaveFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("valid");
    QFile inhale(QString::fromLatin1(BreathCuePlayer::InhaleCue));
    QVERIFY(inhale.open(QIODevice::ReadOnly));
    const QByteArray wave = inhale.readAll();
    QTest::newRow("the shipped cue") << wave << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("cut in its header") << wave.left(30) << false;
    QByteArray huge = wave;
    huge.replace(40, 4, QByteArray("\xff\xff\xff\x7f", 4)); // a data chunk longer than the file
    QTest::newRow("chunk past the end") << huge << false;
    QByteArray eightBit = wave;
    eightBit[34] = 8;
    QTest::newRow("8-bit samples") << eightBit << false;
}

void TestBreathing::cueWaveFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, valid);
    const CueSound sound = CueSound::fromWave(file);
    QCOMPARE(sound.isValid(), valid);
    if (valid) {
        QCOMPARE(sound.format.sampleRate(), 44100);
        QCOMPARE(sound.durationMs(), 700);
    }
}

QTEST_GUILESS_MAIN(TestBreathing)
#include "tst_breathing.moc"
