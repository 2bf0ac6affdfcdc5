// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mixing core: layers summed with their own gains and a master gain, the soft limit above
// full scale, mixing again after a change, layers leaving with a fade, and the slider curve.
#include "MixFrames.h"
#include "playback/MixDevice.h"
#include "playback/SampleLoop.h"
#include "playback/SoftLimiter.h"
#include "playback/VolumeCurve.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {
// A looping source of frames whose both channels hold value, finished decoding.
std::unique_ptr<SampleLoop> constantLoop(qint16 value, int frames = 1000)
{
    return loopOf(std::vector<qint16>(size_t(frames * MixDevice::channels), value));
}
} // namespace

class MixDeviceTest : public QObject {
    Q_OBJECT
private slots:
    void layersSumWithTheirGains_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<double>>("gains");
        QTest::addColumn<double>("master");
        QTest::addColumn<int>("expected");

        QTest::newRow("one sound passes exactly") << QList<int>{12345} << QList<double>{1.0} << 1.0 << 12345;
        QTest::newRow("negative full scale passes") << QList<int>{-32768} << QList<double>{1.0} << 1.0 << -32768;
        QTest::newRow("two at half") << QList<int>{10000, 4000} << QList<double>{0.5, 0.5} << 1.0 << 7000;
        QTest::newRow("master scales the sum") << QList<int>{10000, 4000} << QList<double>{0.5, 0.5} << 0.5 << 3500;
        QTest::newRow("sum under the knee is unchanged")
            << QList<int>{8000, 8000, 8000} << QList<double>{1.0, 1.0, 1.0} << 1.0 << 24000;
        QTest::newRow("silent layer adds nothing")
            << QList<int>{20000, 30000} << QList<double>{1.0, 0.0} << 1.0 << 20000;
    }
    void layersSumWithTheirGains()
    {
        QFETCH(QList<int>, values);
        QFETCH(QList<double>, gains);
        QFETCH(double, master);
        QFETCH(int, expected);

        MixDevice mix;
        std::vector<std::unique_ptr<SampleLoop>> loops;
        for (qsizetype i = 0; i < values.size(); ++i) {
            loops.push_back(constantLoop(qint16(values.at(i))));
            mix.addLayer(loops.back().get(), gains.at(i), 0);
        }
        mix.setMasterGain(master, 0, 0);
        readFrames(mix, 10);                                       // the joining ramp (one frame here) is past
        const std::vector<qint16> samples = readFrames(mix, 2500); // across the loops' seams
        QCOMPARE(samples.size(), size_t(5000));
        for (qint16 sample : samples)
            QCOMPARE(int(sample), expected);
    }

    // Loud layers summed far past full scale neither wrap round nor flatten at the edge: the
    // result keeps the sign, stays under full scale, and grows with the sum.
    void sumAboveFullScaleIsLimitedSmoothly()
    {
        QList<int> previous;
        for (int layers = 1; layers <= 6; ++layers) {
            MixDevice mix;
            std::vector<std::unique_ptr<SampleLoop>> loops;
            for (int i = 0; i < layers; ++i) {
                loops.push_back(constantLoop(layers % 2 ? 30000 : -30000));
                mix.addLayer(loops.back().get(), 1.0, 0);
            }
            readFrames(mix, 10);
            const int sample = readFrames(mix, 1).front();
            QVERIFY2((sample > 0) == (layers % 2 == 1), "wrapped round");
            QVERIFY(std::abs(sample) < 32767);
            if (!previous.isEmpty() && layers > 2)
                QVERIFY2(std::abs(sample) > std::abs(previous.at(layers - 3)), "flat: a hard clip");
            previous.append(sample);
        }
        // Just over the knee the curve bends without a step.
        const int atKnee = SoftLimiter::limit(SoftLimiter::knee);
        QVERIFY(std::abs(SoftLimiter::limit(SoftLimiter::knee + 0.001) - atKnee) <= 34);
        QCOMPARE(SoftLimiter::limit(-50.0), -SoftLimiter::limit(50.0));
    }

    // The limiter's pass over a whole block gives what limiting sample by sample gave: the rounded
    // sum where it lies under the knee, limit() from the knee on. Sums around the knee (where the
    // rounded value and the bend's test part ways), spread up to six full-scale layers of either
    // sign, and a block whose length is no multiple of a vector.
    void blockBendMatchesLimitingEachSample()
    {
        std::vector<float> sums;
        for (float s = 26210.0f; s < 26218.0f; s += 1.0f / 64)
            sums.insert(sums.end(), {s, -s});
        std::mt19937 random(7);
        std::uniform_real_distribution<float> anywhere(-6 * 32767.0f, 6 * 32767.0f);
        for (int i = 0; i < 100001; ++i)
            sums.push_back(anywhere(random));
        std::vector<qint16> out(sums.size());
        std::vector<qint16> expected(sums.size());
        for (size_t i = 0; i < sums.size(); ++i) {
            out[i] = qint16(std::clamp(int(std::lround(sums[i])), -32768, 32767));
            expected[i] =
                std::abs(out[i]) >= SoftLimiter::kneeSample ? SoftLimiter::limit(double(sums[i]) / 32767.0) : out[i];
        }
        SoftLimiter::bendPastKnee(sums.data(), out.data(), qint64(sums.size()));
        for (size_t i = 0; i < sums.size(); ++i) {
            if (out[i] != expected[i])
                QFAIL(qPrintable(QStringLiteral("sum %1 became %2, not %3").arg(sums[i]).arg(out[i]).arg(expected[i])));
        }
    }

    // A layer joins from silence and a gain change ramps, with no sample-to-sample jump.
    void gainsRampWithoutSteps()
    {
        MixDevice mix;
        auto loop = constantLoop(20000);
        const int id = mix.addLayer(loop.get(), 1.0, 441);
        std::vector<qint16> joining = readFrames(mix, 600);
        QCOMPARE(joining.front(), qint16(0));
        QCOMPARE(joining.back(), qint16(20000));
        for (size_t i = 2; i < joining.size(); i += 2)
            QVERIFY(std::abs(joining[i] - joining[i - 2]) < 200);

        mix.setLayerGain(id, 0.25, 441, mix.framesRead());
        const std::vector<qint16> lowering = readFrames(mix, 600);
        QVERIFY(lowering.front() > 19900);
        QCOMPARE(lowering.back(), qint16(5000));
        for (size_t i = 2; i < lowering.size(); i += 2)
            QVERIFY(lowering[i] <= lowering[i - 2]);
    }

    // What was read may be mixed again with the gains as they are now: a change planned
    // behind the reading reaches the frames an output still holds queued.
    void framesReadAreMixedAgainWithNewGains()
    {
        MixDevice mix(1000);
        auto loop = constantLoop(10000);
        const int id = mix.addLayer(loop.get(), 1.0, 0);
        readFrames(mix, 800);
        mix.setLayerGain(id, 0.5, 1, 400);
        std::vector<qint16> again(200 * MixDevice::channels);
        mix.render(500, 200, reinterpret_cast<char *>(again.data()));
        QCOMPARE(again.front(), qint16(5000));
        QCOMPARE(again.back(), qint16(5000));
        // Frames no longer kept, and frames not read yet, are silence.
        mix.render(-100, 50, reinterpret_cast<char *>(again.data()));
        QCOMPARE(again.front(), qint16(0));
        mix.render(800, 10, reinterpret_cast<char *>(again.data()));
        QCOMPARE(again.front(), qint16(0));
    }

    // A layer that joins at a frame already read (one an output can still take back) lags:
    // silent in the reads until catchUp() has read its source up to them, after which the
    // frames from where it joined mix in its samples, in order, and it follows the reads.
    void layerJoiningBehindTheReadsCatchesUp()
    {
        MixDevice mix(1000);
        auto playing = constantLoop(1000);
        mix.addLayer(playing.get(), 1.0, 0);
        readFrames(mix, 500);
        SampleLoop joining;
        joining.setFrameBytes(MixDevice::frameBytes);
        const int id = mix.addLayer(&joining, 1.0, 1, 300);
        QCOMPARE(mix.lagFrames(id), 200);
        std::vector<qint16> ramp(300 * MixDevice::channels);
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = qint16(i / 2); // frame n holds n
        joining.append(reinterpret_cast<const char *>(ramp.data()), 150 * MixDevice::frameBytes);
        QCOMPARE(readFrames(mix, 10).front(), qint16(1000)); // lagging: silent in the reads
        QCOMPARE(mix.catchUp(id), qint64(300));
        QCOMPARE(mix.lagFrames(id), 60); // 150 of the 210 it needs
        joining.append(reinterpret_cast<const char *>(ramp.data() + 300), 150 * MixDevice::frameBytes);
        QCOMPARE(mix.catchUp(id), qint64(450));
        QCOMPARE(mix.lagFrames(id), 0);
        std::vector<qint16> again(210 * MixDevice::channels);
        mix.render(300, 210, reinterpret_cast<char *>(again.data()));
        QCOMPARE(again[0], qint16(1000));
        QCOMPARE(again[2 * 100], qint16(1100));
        QCOMPARE(again[2 * 209], qint16(1209));
        // Caught up, it is read with the others.
        QCOMPARE(readFrames(mix, 1).front(), qint16(1210));
    }

    // A detached layer is not read again (its source may be gone): it fades out on what was
    // copied and leaves; the other layers go on.
    void detachedLayerFadesOutAndLeaves()
    {
        MixDevice mix(200);
        auto staying = constantLoop(1000);
        auto leaving = constantLoop(8000);
        mix.addLayer(staying.get(), 1.0, 0);
        const int id = mix.addLayer(leaving.get(), 1.0, 0);
        readFrames(mix, 10);
        QCOMPARE(mix.layerCount(), 2);
        mix.detachLayer(id, 100);
        leaving.reset();
        QCOMPARE(mix.layerCount(), 1);
        const std::vector<qint16> fading = readFrames(mix, 400);
        QVERIFY(fading.front() > 8900);
        QCOMPARE(fading[100 * 2], qint16(1000));
        QCOMPARE(fading.back(), qint16(1000));
    }

    // A layer with nothing for a read is silent in it, not what its ring held a lap before.
    void layerWithNothingToReadIsSilent()
    {
        MixDevice mix(100);
        auto endless = constantLoop(1000);
        SampleLoop decoding;
        decoding.setFrameBytes(MixDevice::frameBytes);
        const std::vector<qint16> early(150 * MixDevice::channels, 5000);
        decoding.append(reinterpret_cast<const char *>(early.data()), qint64(early.size() * sizeof(qint16)));
        mix.addLayer(endless.get(), 1.0, 0);
        mix.addLayer(&decoding, 1.0, 0);
        QCOMPARE(readFrames(mix, 150).back(), qint16(6000));
        // The rings (100 frames) go round twice more while the second source has nothing.
        for (qint16 sample : readFrames(mix, 200))
            QCOMPARE(sample, qint16(1000));
        std::vector<qint16> again(100 * MixDevice::channels);
        mix.render(250, 100, reinterpret_cast<char *>(again.data()));
        for (qint16 sample : again)
            QCOMPARE(sample, qint16(1000));
    }

    // A layer still decoding is silent until its samples come; the mix wakes its reader then.
    void decodingLayerJoinsWhenItsSamplesArrive()
    {
        MixDevice mix;
        SampleLoop decoding;
        decoding.setFrameBytes(MixDevice::frameBytes);
        mix.addLayer(&decoding, 1.0, 0);
        QVERIFY(readFrames(mix, 100).empty());
        int wakes = 0;
        connect(&mix, &QIODevice::readyRead, this, [&] { ++wakes; });
        const std::vector<qint16> samples(20, 3000);
        decoding.append(reinterpret_cast<const char *>(samples.data()), qint64(samples.size() * sizeof(qint16)));
        QVERIFY(wakes > 0);
        const std::vector<qint16> read = readFrames(mix, 100);
        QCOMPARE(read.size(), size_t(20));
        QCOMPARE(read.back(), qint16(3000));
    }

    void sliderMiddleIsHalfAsLoud_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("gain");
        QTest::newRow("silent") << 0.0 << 0.0;
        QTest::newRow("middle is -10 dB") << 0.5 << 0.3150;
        QTest::newRow("full") << 1.0 << 1.0;
        QTest::newRow("held above") << 1.5 << 1.0;
        QTest::newRow("held below") << -0.5 << 0.0;
    }
    void sliderMiddleIsHalfAsLoud()
    {
        QFETCH(double, position);
        QFETCH(double, gain);
        QVERIFY(std::abs(VolumeCurve::gainForPosition(position) - gain) < 0.001);
        QVERIFY(std::abs(VolumeCurve::positionForGain(VolumeCurve::gainForPosition(position)) -
                         qBound(0.0, position, 1.0)) < 1e-9);
    }
};

QTEST_GUILESS_MAIN(MixDeviceTest)
#include "tst_mixdevice.moc"
