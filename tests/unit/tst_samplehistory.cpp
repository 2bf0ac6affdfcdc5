// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ring of recently written stream bytes that an ending fade is made from: a read names
// stream indexes, so it must find the right bytes across the ring's wrap and refuse what is gone.
#include "playback/SampleHistory.h"

#include <QTest>

class TestSampleHistory : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

namespace {

// Stream byte i holds the letter 'a' + i % 26, so any slice can be told from any other.
QByteArray streamBytes(qint64 from, qint64 to)
{
    QByteArray bytes;
    for (qint64 i = from; i < to; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}

} // namespace

void TestSampleHistory::read_data()
{
    QTest::addColumn<QList<int>>("appends");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("kept");

    // capacity 10 throughout
    QTest::newRow("within the first fill") << QList<int>{6} << qint64(1) << 4 << true;
    QTest::newRow("across the wrap") << QList<int>{7, 6} << qint64(5) << 8 << true;
    QTest::newRow("the whole ring after many wraps") << QList<int>{9, 9, 9, 9} << qint64(26) << 10 << true;
    QTest::newRow("one append larger than the ring keeps its tail") << QList<int>{25} << qint64(15) << 10 << true;
    QTest::newRow("overwritten already") << QList<int>{7, 6} << qint64(2) << 3 << false;
    QTest::newRow("not written yet") << QList<int>{7} << qint64(5) << 3 << false;
    QTest::newRow("nothing written") << QList<int>{} << qint64(0) << 1 << false;
}

void TestSampleHistory::read()
{
    QFETCH(QList<int>, appends);
    QFETCH(qint64, from);
    QFETCH(int, length);
    QFETCH(bool, kept);

    SampleHistory history(10);
    qint64 written = 0;
    for (int size : appends) {
        const QByteArray chunk = streamBytes(written, written + size);
        history.append(chunk.constData(), chunk.size());
        written += size;
    }
    QCOMPARE(history.end(), written);
    QCOMPARE(history.read(from, length), kept ? streamBytes(from, from + length) : QByteArray());

    // The same bytes written again (a mix whose levels moved) read back changed, and only they.
    const QByteArray changed = streamBytes(from, from + length).toUpper();
    QCOMPARE(history.replace(from, changed), kept);
    if (kept) {
        QCOMPARE(history.read(from, length), changed);
        const qint64 oldest = qMax<qint64>(0, written - 10);
        QCOMPARE(history.read(oldest, int(from - oldest)), streamBytes(oldest, from));
    }
}

QTEST_GUILESS_MAIN(TestSampleHistory)
#include "tst_samplehistory.moc"
