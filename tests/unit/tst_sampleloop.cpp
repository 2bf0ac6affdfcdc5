// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SampleLoop held whole and bounded: a stand-in decoder hands over numbered frames as the player
// does (only while the loop wants more, from the start again for every pass of a bounded loop),
// and a reader checks that every frame it reads is the next one of the ring, across passes.
#include "playback/SampleLoop.h"

#include <QTest>
#include <QtEndian>

namespace {

constexpr int frameBytes = 4;

// Hands over frames 0..length-1 in chunks, as the decoder does, restarting for later passes.
struct Decoder {
    SampleLoop &loop;
    qint64 length;
    qint64 chunk;
    qint64 next = 0;
    bool ended = false; // the pass is decoded and the loop told

    void step()
    {
        if (ended)
            return;
        if (next == length) {
            if (!loop.isFinished())
                loop.finish();
            ended = true;
            if (loop.needsPasses())
                restart();
            return;
        }
        const qint64 count = std::min(chunk, length - next);
        QByteArray frames(count * frameBytes, Qt::Uninitialized);
        for (qint64 i = 0; i < count; ++i)
            qToLittleEndian(quint32(next + i), frames.data() + i * frameBytes);
        loop.append(frames.constData(), frames.size());
        next += count;
    }
    void restart()
    {
        loop.restartPass();
        next = 0;
        ended = false;
    }
    // As the player does: as long as the loop wants more and there is more.
    void fill()
    {
        while (!ended && loop.wantsMore())
            step();
    }
};

} // namespace

class SampleLoopTest : public QObject {
    Q_OBJECT
private slots:
    void everyFrameFollowsTheLastAcrossPasses_data();
    void everyFrameFollowsTheLastAcrossPasses();
};

void SampleLoopTest::everyFrameFollowsTheLastAcrossPasses_data()
{
    QTest::addColumn<qint64>("length");     // frames in a pass
    QTest::addColumn<qint64>("head");       // frames kept of the start; 0: held whole
    QTest::addColumn<qint64>("ahead");      // frames decoded ahead at most
    QTest::addColumn<qint64>("boundAfter"); // bounded once this many frames were handed over
    QTest::addColumn<qint64>("readSize");   // frames per read
    QTest::newRow("held whole") << qint64(5000) << qint64(0) << qint64(0) << qint64(0) << qint64(700);
    QTest::newRow("bounded from the start")
        << qint64(20000) << qint64(1000) << qint64(3000) << qint64(0) << qint64(700);
    QTest::newRow("bounded part-way, far ahead of the reader")
        << qint64(20000) << qint64(1000) << qint64(3000) << qint64(9000) << qint64(700);
    QTest::newRow("reads longer than the kept start")
        << qint64(20000) << qint64(500) << qint64(3000) << qint64(0) << qint64(2600);
    QTest::newRow("shorter than the kept start: no more passes")
        << qint64(800) << qint64(1000) << qint64(3000) << qint64(0) << qint64(300);
}

void SampleLoopTest::everyFrameFollowsTheLastAcrossPasses()
{
    QFETCH(qint64, length);
    QFETCH(qint64, head);
    QFETCH(qint64, ahead);
    QFETCH(qint64, boundAfter);
    QFETCH(qint64, readSize);
    SampleLoop loop;
    loop.setFrameBytes(frameBytes);
    Decoder decoder{loop, length, 256};
    const bool bounded = head > 0;
    if (bounded && boundAfter == 0)
        loop.setBounded(head * frameBytes, ahead * frameBytes);
    if (bounded && boundAfter > 0) {
        while (decoder.next < boundAfter)
            decoder.step();
    }

    qint64 expected = 0;
    qint64 mostHeld = 0;
    const qint64 total = 3 * length + length / 3;
    QByteArray buffer(readSize * frameBytes, Qt::Uninitialized);
    while (expected < total) {
        // Bounded part-way: the first 2000 frames are read from the loop held whole.
        if (bounded && !loop.isBounded() && expected >= 2000)
            loop.setBounded(head * frameBytes, ahead * frameBytes);
        if (!bounded || loop.isBounded())
            decoder.fill();
        const qint64 got = loop.read(buffer.data(), buffer.size());
        QVERIFY(got % frameBytes == 0);
        if (got == 0)
            QVERIFY2(!decoder.ended || loop.needsPasses(), "a finished loop ran dry");
        for (qint64 i = 0; i < got / frameBytes; ++i, ++expected) {
            const quint32 frame = qFromLittleEndian<quint32>(buffer.constData() + i * frameBytes);
            if (frame != quint32(expected % length))
                QFAIL(qPrintable(QStringLiteral("frame %1 read where %2 belongs").arg(frame).arg(expected % length)));
        }
        if (loop.isBounded() && expected > boundAfter + 2 * ahead)
            mostHeld = std::max(mostHeld, loop.residentBytes());
    }
    QCOMPARE(loop.sampleBytes(), length * frameBytes);
    QCOMPARE(loop.bytesRead(), expected * frameBytes);
    if (bounded && length > head) // the start, what is ahead, and up to a decoder's chunk each side
        QVERIFY(mostHeld <= (head + ahead + 2 * 256) * frameBytes);
}

QTEST_GUILESS_MAIN(SampleLoopTest)
#include "tst_sampleloop.moc"
