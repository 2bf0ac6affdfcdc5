// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/GainSchedule.h"
#include "playback/LevelPlannedSource.h"

#include <QBuffer>

#include <QTest>

#include <cmath>
#include <cstdint>
#include <vector>

using Point = GainSchedule::Point;

namespace {

// A full-scale stereo sine, 441 frames a period at 44.1 kHz.
std::vector<int16_t> sine(qint64 frames)
{
    std::vector<int16_t> samples(size_t(frames) * 2);
    for (qint64 frame = 0; frame < frames; ++frame) {
        const auto value = int16_t(std::lround(32000 * std::sin(2 * M_PI * double(frame) / 441.0)));
        samples[size_t(frame) * 2] = value;
        samples[size_t(frame) * 2 + 1] = value;
    }
    return samples;
}

int largestStep(const std::vector<int16_t> &samples)
{
    int largest = 0;
    for (size_t i = 2; i < samples.size(); i += 2)
        largest = std::max(largest, std::abs(int(samples[i]) - int(samples[i - 2])));
    return largest;
}

} // namespace

class GainScheduleTest : public QObject {
    Q_OBJECT
private slots:
    void gainAlongTheSchedule_data();
    void gainAlongTheSchedule();
    void aChangeOfPlanStartsFromTheGainReached();
    void applyScalesEachFrameAtItsPosition();
    void applyOnUnsignedSamplesFadesToTheirSilence();
    void aFadeMakesNoStepLargerThanTheSoundsOwn();
    void aPlannedSourceScalesOnTheHeardTimeline_data();
    void aPlannedSourceScalesOnTheHeardTimeline();
};

void GainScheduleTest::gainAlongTheSchedule_data()
{
    QTest::addColumn<QList<Point>>("points");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<double>("gain");

    const QList<Point> fadeOut{{1000, 1.0}, {2000, 0.0}};
    QTest::newRow("steady before the first point") << fadeOut << qint64(-50) << 1.0;
    QTest::newRow("at the first point") << fadeOut << qint64(1000) << 1.0;
    QTest::newRow("a quarter in: a raised cosine") << fadeOut << qint64(1250) << 0.5 + 0.5 * std::cos(M_PI / 4);
    QTest::newRow("half-way") << fadeOut << qint64(1500) << 0.5;
    QTest::newRow("at the end") << fadeOut << qint64(2000) << 0.0;
    QTest::newRow("held after the end") << fadeOut << qint64(99999) << 0.0;
    const QList<Point> downAndUp{{0, 1.0}, {100, 0.2}, {300, 0.2}, {400, 1.0}};
    QTest::newRow("held between two equal points") << downAndUp << qint64(200) << 0.2;
    QTest::newRow("back up half-way") << downAndUp << qint64(350) << 0.6;
}

void GainScheduleTest::gainAlongTheSchedule()
{
    QFETCH(QList<Point>, points);
    QFETCH(qint64, position);
    QFETCH(double, gain);
    const GainSchedule schedule =
        GainSchedule::steady(points.constFirst().gain).continuedFrom(points.constFirst().position, points.mid(1));
    QVERIFY2(std::abs(schedule.gainAt(position) - gain) < 1e-9,
             qPrintable(QStringLiteral("%1 instead of %2").arg(schedule.gainAt(position)).arg(gain)));
}

void GainScheduleTest::aChangeOfPlanStartsFromTheGainReached()
{
    // A fade out over 1000, called off a quarter of the way in: the new plan turns back from the
    // gain heard there, not from full or from silence.
    const GainSchedule fading = GainSchedule().continuedFrom(0, {{1000, 0.0}});
    const double reached = fading.gainAt(250);
    const GainSchedule back = fading.continuedFrom(250, {{1250, 1.0}});
    QCOMPARE(back.gainAt(250), reached);
    QCOMPARE(back.gainAt(1250), 1.0);
    QCOMPARE(back.settlesAt(), qint64(1250));
    // Points at or before the moment of the change are dropped: it cannot reach back in time.
    const GainSchedule late = fading.continuedFrom(500, {{400, 1.0}, {900, 0.25}});
    QCOMPARE(late.points(), (QList<Point>{{500, 0.5}, {900, 0.25}}));
    // The default is full gain, a steady schedule holds its gain.
    QCOMPARE(GainSchedule().gainAt(12345), 1.0);
    QCOMPARE(GainSchedule::steady(0.3).gainAt(-7), 0.3);
}

void GainScheduleTest::applyScalesEachFrameAtItsPosition()
{
    std::vector<int16_t> samples(8, 10000); // four stereo frames
    // Full gain leaves the samples alone; the frames lie at positions 100..103.
    GainSchedule().apply(samples.data(), 4, 2, 100);
    QCOMPARE(samples, std::vector<int16_t>(8, 10000));
    // Silence from position 102 on, a drop in one frame (the cosine's half-way is 101.5).
    const GainSchedule cut = GainSchedule().continuedFrom(101, {{102, 0.0}});
    cut.apply(samples.data(), 4, 2, 100);
    QCOMPARE(samples, (std::vector<int16_t>{10000, 10000, 10000, 10000, 0, 0, 0, 0}));
    std::vector<float> floats(2, 0.5f);
    GainSchedule::steady(0.5).apply(floats.data(), 1, 2, 0);
    QCOMPARE(floats, (std::vector<float>{0.25f, 0.25f}));
}

void GainScheduleTest::applyOnUnsignedSamplesFadesToTheirSilence()
{
    std::vector<uint8_t> samples{255, 0, 200, 56};
    GainSchedule::steady(0.0).apply(samples.data(), 2, 2, 0);
    QCOMPARE(samples, (std::vector<uint8_t>{128, 128, 128, 128}));
}

void GainScheduleTest::aFadeMakesNoStepLargerThanTheSoundsOwn()
{
    // Fades as short as the app makes them (a pause, 0.4 s) and shorter (a period), applied in blocks as an
    // output writes them: no step between neighbouring samples outgrows the sine's own.
    for (const qint64 fadeFrames : {qint64(44100 * 4 / 10), qint64(441)}) {
        std::vector<int16_t> samples = sine(44100);
        const int own = largestStep(samples);
        const GainSchedule fade =
            GainSchedule().continuedFrom(1000, {{1000 + fadeFrames, 0.0}, {30000, 0.0}, {30000 + fadeFrames, 1.0}});
        for (qint64 first = 0; first < 44100; first += 1000)
            fade.apply(samples.data() + first * 2, std::min<qint64>(1000, 44100 - first), 2, first);
        QVERIFY2(largestStep(samples) <= own, qPrintable(QString::number(fadeFrames)));
        QCOMPARE(samples[size_t(20000) * 2 + 1], int16_t(0));
    }
}

void GainScheduleTest::aPlannedSourceScalesOnTheHeardTimeline_data()
{
    // Mono at 1000 frames a second: a millisecond is a frame. The output has read readAhead
    // frames and heard heard of them when the plan comes.
    QTest::addColumn<qint64>("readAhead");
    QTest::addColumn<qint64>("heard");
    QTest::addColumn<QList<Point>>("msFromNow");
    QTest::addColumn<QList<Point>>("expected"); // (frame, gain) after the plan

    QTest::newRow("a fade ends where it is heard on time")
        << qint64(500) << qint64(200) << QList<Point>{{300, 1.0}, {800, 0.0}}
        << QList<Point>{{499, 1.0}, {750, 0.5}, {1000, 0.0}, {2000, 0.0}};
    QTest::newRow("a move due within the queue starts at the next read, as long as planned")
        << qint64(500) << qint64(200) << QList<Point>{{100, 0.0}} << QList<Point>{{500, 1.0}, {550, 0.5}, {600, 0.0}};
    QTest::newRow("a plan under way keeps its later points on time")
        << qint64(500) << qint64(200) << QList<Point>{{-1000, 1.0}, {800, 0.0}}
        << QList<Point>{{500, 1.0}, {750, 0.5}, {1000, 0.0}};
}

void GainScheduleTest::aPlannedSourceScalesOnTheHeardTimeline()
{
    QFETCH(qint64, readAhead);
    QFETCH(qint64, heard);
    QFETCH(QList<Point>, msFromNow);
    QFETCH(QList<Point>, expected);
    QAudioFormat format;
    format.setSampleRate(1000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const std::vector<int16_t> full(3000, 10000);
    QByteArray bytes(reinterpret_cast<const char *>(full.data()), qsizetype(full.size() * 2));
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    LevelPlannedSource source(&buffer, format);

    std::vector<int16_t> out(full.size());
    auto *into = reinterpret_cast<char *>(out.data());
    QCOMPARE(source.read(into, readAhead * 2), readAhead * 2);
    source.planLevel(msFromNow, heard);
    // Read in odd pieces, as a sink asks: each sample keeps its place on the timeline.
    qint64 at = readAhead * 2;
    while (at < qint64(out.size() * 2)) {
        const qint64 got = source.read(into + at, 333);
        QVERIFY(got > 0 && got % 2 == 0);
        at += got;
    }
    QCOMPARE(source.framesRead(), qint64(full.size()));
    for (const Point &point : expected) {
        QVERIFY2(std::abs(out[size_t(point.position)] - 10000 * point.gain) <= 1,
                 qPrintable(QStringLiteral("frame %1: %2").arg(point.position).arg(out[size_t(point.position)])));
    }
}

QTEST_GUILESS_MAIN(GainScheduleTest)
#include "tst_gainschedule.moc"
