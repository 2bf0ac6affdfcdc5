// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

class TestPlatform : public QObject {
    Q_OBJECT

    QString writeFile(const QTemporaryDir &dir, const QByteArray &contents)
    {
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }

private slots:
    void typedReadsTreatOtherTypesAsAbsent_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QVariant>("integer");
        QTest::addColumn<QVariant>("boolean");
        QTest::addColumn<QVariant>("date");
        const QVariant none;
        QTest::newRow("integer") << QByteArray("k=42") << QVariant(42) << none << none;
        QTest::newRow("negative integer") << QByteArray("k=-3") << QVariant(-3) << none << none;
        QTest::newRow("text") << QByteArray("k=abc") << none << none << none;
        QTest::newRow("boolean") << QByteArray("k=true") << none << QVariant(true) << none;
        QTest::newRow("date") << QByteArray("k=2026-03-01T10:00:00.000+01:00") << none << none
                              << QVariant(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
        QTest::newRow("list") << QByteArray("k=a, b") << none << none << none;
    }
    void typedReadsTreatOtherTypesAsAbsent()
    {
        QFETCH(QByteArray, line);
        QFETCH(QVariant, integer);
        QFETCH(QVariant, boolean);
        QFETCH(QVariant, date);
        QTemporaryDir dir;
        KeyValueStore store(writeFile(dir, "[General]\n" + line + "\n"));
        const auto i = store.integer(QStringLiteral("k"));
        QCOMPARE(i.has_value(), integer.isValid());
        if (i)
            QCOMPARE(*i, integer.toLongLong());
        const auto b = store.boolean(QStringLiteral("k"));
        QCOMPARE(b.has_value(), boolean.isValid());
        if (b)
            QCOMPARE(*b, boolean.toBool());
        const auto d = store.date(QStringLiteral("k"));
        QCOMPARE(d.has_value(), date.isValid());
        if (d)
            QCOMPARE(d->toUTC(), date.toDateTime());
    }

    void valuesSurviveAReopenExactly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        const QString name = QStringLiteral("  \u05E9\u05DC\u05D5\u05DD 🤩, \"quoted\" = @x; ") + QString(10000, QLatin1Char('n'));
        const QDateTime moment(QDate(2026, 12, 16), QTime(3, 4, 5, 678));
        {
            KeyValueStore store(path);
            QSignalSpy changed(&store, &KeyValueStore::valueChanged);
            store.setString(QStringLiteral("Name"), name);
            store.setInteger(QStringLiteral("CountS"), 7);
            store.setBoolean(QStringLiteral("OnBoaerding"), false);
            store.setDate(QStringLiteral("saveTime"), moment);
            QCOMPARE(changed.count(), 4);
            QCOMPARE(changed.first().first().toString(), QStringLiteral("Name"));
        }
        KeyValueStore reopened(path);
        QCOMPARE(reopened.string(QStringLiteral("Name"), {}), name);
        QCOMPARE(reopened.integer(QStringLiteral("CountS"), 1), 7);
        QCOMPARE(reopened.boolean(QStringLiteral("OnBoaerding"), true), false);
        QCOMPARE(reopened.date(QStringLiteral("saveTime")).value(), moment);
        QCOMPARE(reopened.integer(QStringLiteral("absent"), 1), 1);
    }

    void corruptFileIsSetAsideAndTheStoreStillWrites()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QByteArray("[General\nCountS=5\n\xff\xfe\x00garbage", 25));
        KeyValueStore store(path);
        QCOMPARE(store.integer(QStringLiteral("CountS"), 1), 1);
        store.setInteger(QStringLiteral("CountS"), 2);
        QVERIFY(QFile::exists(path + QStringLiteral(".corrupt")));
        QCOMPARE(KeyValueStore(path).integer(QStringLiteral("CountS"), 1), 2);
    }

    void manualClockFiresInTimeOrderIncludingTasksArmedWhileFiring()
    {
        ManualClock clock;
        const QDateTime start = clock.now();
        QStringList fired;
        TimerHandle late = clock.singleShot(3s, [&] { fired << QStringLiteral("late@%1").arg(start.secsTo(clock.now())); });
        TimerHandle chained;
        TimerHandle early = clock.singleShot(1s, [&] {
            fired << QStringLiteral("early@%1").arg(start.secsTo(clock.now()));
            chained = clock.singleShot(1s, [&] { fired << QStringLiteral("chained@%1").arg(start.secsTo(clock.now())); });
        });
        TimerHandle tick = clock.repeating(1500ms, [&] { fired << QStringLiteral("tick@%1").arg(start.msecsTo(clock.now())); });
        clock.advance(3500ms);
        QCOMPARE(fired, (QStringList{"early@1", "tick@1500", "chained@2", "late@3", "tick@3000"}));
        QCOMPARE(clock.now(), start.addMSecs(3500));
    }

    void droppedOrCancelledTasksNeverFire()
    {
        ManualClock clock;
        int fired = 0;
        {
            TimerHandle dropped = clock.singleShot(1s, [&] { ++fired; });
        }
        TimerHandle cancelled = clock.repeating(1s, [&] { ++fired; });
        TimerHandle selfCancelling;
        selfCancelling = clock.repeating(1s, [&] { ++fired; selfCancelling.cancel(); });
        cancelled.cancel();
        clock.advance(5s);
        QCOMPARE(fired, 1);
        QCOMPARE(clock.pendingCount(), 0);
        QVERIFY(!cancelled.isActive());
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
