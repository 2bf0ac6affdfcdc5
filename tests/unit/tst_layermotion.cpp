// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a layer's options do in the mix's render, on fixed seeds: drift within its range and
// without a step, two layers apart, a sound heard now and then (and a short one played once per
// occurrence), placement at constant power, and a layer with no option exactly as before.
#include "MixFrames.h"
#include "playback/LayerMotion.h"
#include "playback/MixDevice.h"
#include "playback/SampleLoop.h"
#include "playback/VolumeCurve.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr int rate = 44100;

// Longer than a one-shot, so it loops through its occurrences.
std::unique_ptr<SampleLoop> constantLoop(qint16 value, int frames = 6 * rate)
{
    return loopOf(std::vector<qint16>(size_t(frames * MixDevice::channels), value));
}

LayerOptions drifting(double low, double high, DriftPace pace = DriftPace::Fast)
{
    LayerOptions options;
    options.drift = {true, low, high, pace};
    return options;
}

LayerOptions comingAndGoing(double heardMin, double heardMax, double restMin, double restMax)
{
    LayerOptions options;
    options.nowAndThen = {true, heardMin, heardMax, restMin, restMax};
    return options;
}

// The left channel of frames, a second of them at a time (the history holds 16 s).
std::vector<qint16> leftChannel(MixDevice &mix, qint64 frames)
{
    std::vector<qint16> left;
    left.reserve(size_t(frames));
    for (qint64 done = 0; done < frames; done += rate) {
        const std::vector<qint16> samples = readFrames(mix, qMin<qint64>(rate, frames - done));
        for (size_t i = 0; i < samples.size(); i += 2)
            left.push_back(samples[i]);
    }
    return left;
}
} // namespace

class LayerMotionTest : public QObject {
    Q_OBJECT
private slots:
    // Ten minutes of a fast drift between 40 % and 100 % of the slider: always within the range,
    // across most of it, and never a step: the level moves by millionths a frame.
    void driftStaysInItsRangeWithoutSteps()
    {
        const LayerMotion motion(drifting(0.4, 1.0), layerSeed(QStringLiteral("s1")), rate);
        const double low = VolumeCurve::gainForPosition(0.4);
        double lowest = 1;
        double highest = 0;
        double steepest = 0;
        double before = motion.levelAt(0);
        for (qint64 frame = 1; frame < 10 * 60 * rate; frame += 7) {
            const double level = motion.levelAt(frame);
            // Not QVERIFY2, which would make its message at each of the 3.8 million frames.
            if (level < low - 1e-9 || level > 1 + 1e-9)
                QFAIL(qPrintable(QStringLiteral("level %1 at frame %2").arg(level).arg(frame)));
            lowest = qMin(lowest, level);
            highest = qMax(highest, level);
            steepest = qMax(steepest, std::abs(level - before) / 7);
            before = level;
        }
        QVERIFY2(highest - lowest > 0.6 * (1 - low), qPrintable(QStringLiteral("%1..%2").arg(lowest).arg(highest)));
        QVERIFY2(steepest < 2e-5, qPrintable(QString::number(steepest)));
    }

    // The same through the mix: a constant sound drifting at fast pace, a minute of it rendered;
    // every sample within the range and no sample-to-sample step above a few units.
    void driftInTheRenderHasNoStep()
    {
        MixDevice mix;
        const std::unique_ptr<SampleLoop> loop = constantLoop(10000);
        mix.addLayer(loop.get(), 1.0, 0, -1, LayerMotion(drifting(0.4, 1.0), layerSeed(QStringLiteral("s1")), rate));
        const std::vector<qint16> left = leftChannel(mix, 60 * rate);
        const double low = 10000 * VolumeCurve::gainForPosition(0.4);
        int biggestStep = 0;
        for (size_t i = 2; i < left.size(); ++i) { // past the joining ramp (one frame here)
            QVERIFY(left[i] >= std::floor(low) && left[i] <= 10000);
            biggestStep = qMax(biggestStep, std::abs(left[i] - left[i - 1]));
        }
        QVERIFY2(biggestStep <= 2, qPrintable(QString::number(biggestStep)));
    }

    // Two sounds drifting with the same options are never in lock-step: their seeds differ.
    void twoLayersDriftApart()
    {
        const LayerMotion rain(drifting(0.2, 1.0, DriftPace::Medium), layerSeed(QStringLiteral("rain")), rate);
        const LayerMotion fire(drifting(0.2, 1.0, DriftPace::Medium), layerSeed(QStringLiteral("fire")), rate);
        const LayerMotion rainAgain(drifting(0.2, 1.0, DriftPace::Medium), layerSeed(QStringLiteral("rain")), rate);
        double widest = 0;
        for (qint64 frame = 0; frame < 20 * 60 * rate; frame += rate) {
            widest = qMax(widest, std::abs(rain.levelAt(frame) - fire.levelAt(frame)));
            QCOMPARE(rain.levelAt(frame), rainAgain.levelAt(frame));
        }
        QVERIFY2(widest > 0.3, qPrintable(QString::number(widest)));
    }

    // Heard 5-10 s, resting 5-20 s: the schedule starts heard, is the same for the same seed,
    // and over ten minutes the sound is heard part of the time and silent part of the time.
    void occurrencesAreHeardPartOfTheTime()
    {
        const LayerOptions options = comingAndGoing(5, 10, 5, 20);
        const LayerMotion motion(options, 42, rate);
        const LayerMotion same(options, 42, rate);
        QCOMPARE(motion.occurrence(0).start, 0);
        qint64 previousEnd = 0;
        for (int n = 0; n < 20; ++n) {
            const LayerMotion::Occurrence occurrence = motion.occurrence(n);
            QCOMPARE(occurrence.start, same.occurrence(n).start);
            QCOMPARE(occurrence.end, same.occurrence(n).end);
            const qint64 heard = occurrence.end - occurrence.start;
            QVERIFY(heard >= 5 * rate && heard <= 10 * rate);
            if (n > 0) {
                const qint64 rest = occurrence.start - previousEnd;
                QVERIFY(rest >= 5 * rate && rest <= 20 * rate);
            }
            previousEnd = occurrence.end;
        }

        MixDevice mix;
        const std::unique_ptr<SampleLoop> loop = constantLoop(10000);
        mix.addLayer(loop.get(), 1.0, 0, -1, LayerMotion(options, 42, rate));
        const std::vector<qint16> left = leftChannel(mix, 10 * 60 * rate);
        const auto heard = std::count_if(left.begin(), left.end(), [](qint16 sample) { return sample > 5000; });
        const auto silent = std::count(left.begin(), left.end(), qint16(0));
        const double share = double(heard) / double(left.size());
        QVERIFY2(share > 0.15 && share < 0.7, qPrintable(QString::number(share)));
        QVERIFY(double(silent) / double(left.size()) > 0.3);
        // Silent exactly between the first occurrence's end and the second's start; the fades
        // have no step.
        const LayerMotion::Occurrence first = motion.occurrence(0);
        const LayerMotion::Occurrence second = motion.occurrence(1);
        QCOMPARE(left[size_t(first.end + 10)], qint16(0));
        QCOMPARE(left[size_t(second.start - 1)], qint16(0));
        QCOMPARE(left[size_t((first.start + first.end) / 2)], qint16(10000));
        int biggestStep = 0;
        for (size_t i = 1; i < left.size(); ++i)
            biggestStep = qMax(biggestStep, std::abs(left[i] - left[i - 1]));
        QVERIFY2(biggestStep <= 20, qPrintable(QString::number(biggestStep)));
    }

    // A sound shorter than a few seconds plays once per occurrence, from its first frame, at a
    // level of its own each time, and is silent in between.
    void shortSoundPlaysOncePerOccurrence()
    {
        constexpr int pass = 20000;
        std::vector<qint16> ramp(size_t(pass * MixDevice::channels));
        for (int frame = 0; frame < pass; ++frame)
            ramp[size_t(frame * 2)] = ramp[size_t(frame * 2 + 1)] = qint16(1000 + frame);
        const std::unique_ptr<SampleLoop> loop = loopOf(ramp);
        MixDevice mix;
        const LayerMotion motion(comingAndGoing(5, 10, 5, 20), 7, rate);
        mix.addLayer(loop.get(), 1.0, 0, -1, motion);
        const std::vector<qint16> left = leftChannel(mix, 3 * 60 * rate);

        // Runs of sound: each one pass long, starting on the sound's first frame. The first
        // occurrence starts with the layer (its first frame is the joining ramp's silence).
        QVERIFY(left[1] != 0);
        QCOMPARE(left[pass], qint16(0));
        int occurrences = 1;
        std::vector<double> levels{double(left[pass - 1]) / (1000 + pass - 1)};
        for (size_t i = pass; i < left.size(); ++i) {
            if (left[i] == 0)
                continue;
            QVERIFY2(i % pass == 0, qPrintable(QString::number(i)));
            QVERIFY(i + pass <= left.size());
            const double level = double(left[i + pass - 1]) / (1000 + pass - 1);
            QVERIFY(level >= 0.69 && level <= 1.0);
            for (size_t k = 0; k < size_t(pass); k += 997)
                QVERIFY2(std::abs(double(left[i + k]) - level * double(1000 + k)) <= 2.0,
                         qPrintable(QStringLiteral("%1 at %2 of a pass from %3").arg(left[i + k]).arg(k).arg(i)));
            QCOMPARE(left[i + pass], qint16(0));
            levels.push_back(level);
            ++occurrences;
            i += pass;
        }
        QVERIFY2(occurrences >= 6, qPrintable(QString::number(occurrences)));
        QVERIFY(*std::max_element(levels.begin(), levels.end()) - *std::min_element(levels.begin(), levels.end()) >
                0.02);
    }

    // Placement keeps the power of the middle: left^2 + right^2 is the same wherever the layer is.
    void placementIsConstantPower_data()
    {
        QTest::addColumn<double>("pan");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::newRow("middle") << 0.0 << 10000.0 << 10000.0;
        QTest::newRow("hard left") << -1.0 << 14142.0 << 0.0;
        QTest::newRow("hard right") << 1.0 << 0.0 << 14142.0;
        QTest::newRow("half left") << -0.5 << 13066.0 << 5412.0;
    }
    void placementIsConstantPower()
    {
        QFETCH(double, pan);
        QFETCH(double, left);
        QFETCH(double, right);
        LayerOptions options;
        options.pan = pan;
        MixDevice mix;
        const std::unique_ptr<SampleLoop> loop = constantLoop(10000);
        mix.addLayer(loop.get(), 1.0, 0, -1, LayerMotion(options, 1, rate));
        readFrames(mix, 10); // the joining ramp (one frame here) is past
        const std::vector<qint16> samples = readFrames(mix, 2000);
        for (size_t i = 0; i < samples.size(); i += 2) {
            QVERIFY(std::abs(samples[i] - left) <= 1);
            QVERIFY(std::abs(samples[i + 1] - right) <= 1);
        }
        const double power = double(samples[0]) * samples[0] + double(samples[1]) * samples[1];
        QVERIFY(std::abs(power / 2e8 - 1) < 1e-3);
    }

    // A layer with no option renders exactly as a layer always has, options set and taken off
    // again included (once the blend is over).
    void plainLayerIsUnchanged()
    {
        std::vector<qint16> noise(size_t(3 * rate * MixDevice::channels));
        quint32 state = 1;
        for (qint16 &sample : noise) {
            state = state * 1664525u + 1013904223u;
            sample = qint16(state >> 16);
        }
        const std::unique_ptr<SampleLoop> before = loopOf(noise);
        const std::unique_ptr<SampleLoop> now = loopOf(noise);
        MixDevice asBefore;
        MixDevice withOptions;
        asBefore.addLayer(before.get(), 0.7, 100);
        const int layer = withOptions.addLayer(now.get(), 0.7, 100, -1, LayerMotion(LayerOptions{}, 99, rate));
        QCOMPARE(readFrames(withOptions, 5 * rate), readFrames(asBefore, 5 * rate));
        withOptions.setLayerMotion(layer, LayerMotion(drifting(0.1, 0.5), 99, rate), withOptions.framesRead(), 100);
        readFrames(asBefore, 2 * rate);
        QVERIFY(readFrames(withOptions, 2 * rate) != std::vector<qint16>(size_t(4 * rate), 0));
        withOptions.setLayerMotion(layer, LayerMotion(LayerOptions{}, 99, rate), withOptions.framesRead(), 100);
        readFrames(asBefore, 200);
        readFrames(withOptions, 200);
        QCOMPARE(readFrames(withOptions, 3 * rate), readFrames(asBefore, 3 * rate));
    }

    // Turning an option on while the layer plays blends into it: no step at the change.
    void changingOptionsBlends()
    {
        MixDevice mix;
        const std::unique_ptr<SampleLoop> loop = constantLoop(10000);
        const int layer = mix.addLayer(loop.get(), 1.0, 0);
        readFrames(mix, rate);
        LayerOptions left;
        left.pan = -1;
        left.drift = {true, 0.0, 0.3, DriftPace::Fast};
        mix.setLayerMotion(layer, LayerMotion(left, 5, rate), mix.framesRead(), 2 * rate);
        const std::vector<qint16> samples = readFrames(mix, 4 * rate);
        int biggestStep = 0;
        for (size_t i = 2; i < samples.size(); ++i)
            biggestStep = qMax(biggestStep, std::abs(samples[i] - samples[i - 2]));
        QVERIFY2(biggestStep <= 10, qPrintable(QString::number(biggestStep)));
        QCOMPARE(samples[samples.size() - 1], qint16(0)); // the right channel, once the blend is over
    }
};

QTEST_GUILESS_MAIN(LayerMotionTest)
#include "tst_layermotion.moc"
