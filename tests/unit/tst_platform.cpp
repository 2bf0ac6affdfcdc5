// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LaunchStep.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "platform/SystemClock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// Drives the settings store, both clocks, the launch count and the console line cleaner from
// outside, with no window. The class has no fields, so nothing carries over from one test to the
// next: stores work on files in a temporary folder that lives as long as the test, and clocks are
// local objects. Functions ending in _data supply rows to the test of the same name, which runs
// once per row. File tests compare what a store answers with what a second store or a plain file
// read finds; clock tests arm callbacks, move time on and check what ran.
class TestPlatform : public QObject {
    Q_OBJECT

    QString writeFile(const QTemporaryDir &dir, const QByteArray &contents)
    {
        // The name is fixed, so a second call on the same folder overwrites the first file.
        // Returning destroys the QFile, which flushes and closes it before a store opens the path.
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
        // An invalid QVariant marks a read that must come back empty; the test tells the cases
        // apart with isValid().
        const QVariant none;
        QTest::newRow("integer") << QByteArray("k=42") << QVariant(42) << none << none;
        QTest::newRow("negative integer") << QByteArray("k=-3") << QVariant(-3) << none << none;
        QTest::newRow("text") << QByteArray("k=abc") << none << none << none;
        QTest::newRow("boolean") << QByteArray("k=true") << none << QVariant(true) << none;
        // The offset has to be honoured: 10:00 at +01:00 is 09:00 UTC.
        QTest::newRow("date") << QByteArray("k=2026-03-01T10:00:00.000+01:00") << none << none
                              << QVariant(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
        // An unquoted comma makes an INI value a list, which none of the three typed reads may
        // accept.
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
        // Presence is compared first, so a value that should be absent fails here and the
        // dereference below runs only when both sides have one.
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
        // Packs in what an INI file could mangle: leading blanks, Hebrew, a character outside the
        // 16-bit range, and the comma, quotes, equals sign, at sign and semicolon, followed by
        // 10000 letters.
        const QString name =
            QStringLiteral("  \u05E9\u05DC\u05D5\u05DD 🤩, \"quoted\" = @x; ") + QString(10000, QLatin1Char('n'));
        const QDateTime moment(QDate(2026, 12, 16), QTime(3, 4, 5, 678));
        {
            // The block destroys the first store before the path is opened again, so the values
            // below have to come through the file.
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
        // The fallbacks here and below differ from the stored values (1 against 7, true against
        // false), so a lost value can't pass for a kept one.
        QCOMPARE(reopened.integer(QStringLiteral("CountS"), 1), 7);
        QCOMPARE(reopened.boolean(QStringLiteral("OnBoaerding"), true), false);
        QCOMPARE(reopened.date(QStringLiteral("saveTime")).value(), moment);
        QCOMPARE(reopened.integer(QStringLiteral("absent"), 1), 1);
    }

    void corruptFileIsSetAsideAndTheStoreStillWrites()
    {
        QTemporaryDir dir;
        // The length is given because the data holds a zero byte, where an array built from the
        // literal alone would stop. The section header lacks its closing bracket.
        const QString path = writeFile(dir, QByteArray("[General\nCountS=5\n\xff\xfe\x00garbage", 25));
        KeyValueStore store(path);
        // Nothing is salvaged from a damaged file: the fallback 1 is returned although a CountS=5
        // line is in it.
        QCOMPARE(store.integer(QStringLiteral("CountS"), 1), 1);
        store.setInteger(QStringLiteral("CountS"), 2);
        QVERIFY(QFile::exists(path + QStringLiteral(".corrupt")));
        QCOMPARE(KeyValueStore(path).integer(QStringLiteral("CountS"), 1), 2);
    }

    // Each callback must see the time it was due, not the end of the advance. In order: early at 1
    // s arms chained for 2 s, tick runs at 1.5 s, chained at 2 s, then late and tick both fall due
    // at 3 s and late, armed first, goes first.
    void manualClockFiresInTimeOrderIncludingTasksArmedWhileFiring()
    {
        ManualClock clock;
        const QDateTime start = clock.now();
        QStringList fired;
        TimerHandle late =
            clock.singleShot(3s, [&] { fired << QStringLiteral("late@%1").arg(start.secsTo(clock.now())); });
        // Declared outside the callback because a dropped handle cancels its task; a local one
        // would end chained before it ran.
        TimerHandle chained;
        TimerHandle early = clock.singleShot(1s, [&] {
            fired << QStringLiteral("early@%1").arg(start.secsTo(clock.now()));
            chained =
                clock.singleShot(1s, [&] { fired << QStringLiteral("chained@%1").arg(start.secsTo(clock.now())); });
        });
        TimerHandle tick =
            clock.repeating(1500ms, [&] { fired << QStringLiteral("tick@%1").arg(start.msecsTo(clock.now())); });
        clock.advance(3500ms);
        QCOMPARE(fired, (QStringList{"early@1", "tick@1500", "chained@2", "late@3", "tick@3000"}));
        // The clock ends at the full 3.5 s, although the last task ran at 3 s.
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
        // Declared before it is assigned, since the callback refers to it by name.
        TimerHandle selfCancelling;
        selfCancelling = clock.repeating(1s, [&] {
            ++fired;
            selfCancelling.cancel();
        });
        cancelled.cancel();
        clock.advance(5s);
        // The single count is the self-cancelling task's first run at 1 s; left active, it would
        // have run five times by 5 s.
        QCOMPARE(fired, 1);
        QCOMPARE(clock.pendingCount(), 0);
        QVERIFY(!cancelled.isActive());
    }

    void unwritableFileIsReportedOnceAndValuesStayInMemory()
    {
        // A folder that is a file: no user, root included, can create the settings file in it.
        QTemporaryDir dir;
        const QString blocker = writeFile(dir, "not a folder");
        KeyValueStore store(blocker + QStringLiteral("/prefs.ini"));
        QSignalSpy failed(&store, &KeyValueStore::writeFailed);
        // Three changes in a row fail to reach the file, yet writeFailed is expected just once.
        store.setInteger(QStringLiteral("CountS"), 2);
        store.setString(QStringLiteral("Name"), QStringLiteral("x"));
        store.remove(QStringLiteral("Name"));
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().contains(QLatin1String("cannot be written")));
        QCOMPARE(store.integer(QStringLiteral("CountS"), 1), 2);

        // The counterpart with a writable path. It needs another name because prefs.ini in this
        // folder is the blocking file.
        KeyValueStore writable(dir.filePath(QStringLiteral("ok.ini")));
        QSignalSpy none(&writable, &KeyValueStore::writeFailed);
        writable.setInteger(QStringLiteral("CountS"), 2);
        QCOMPARE(none.count(), 0);
    }

    // Writes in a batch are seen (and told of) at once, and reach the file together at its end.
    void aBatchWritesTheFileOnceAtItsEnd()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        KeyValueStore store(path);
        // Written before the spy exists, so it puts CountS=2 on disk as a baseline without adding
        // to the count of changes.
        store.setInteger(QStringLiteral("CountS"), 2);
        QSignalSpy changed(&store, &KeyValueStore::valueChanged);
        // Reads the file afresh on every call, past the store. A file that can't be opened gives
        // an empty array, so the check for CountS=2 must pass before the absence of WindowGeometry
        // means anything.
        const auto onDisk = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        {
            const KeyValueStore::Batch batch(&store);
            store.setInteger(QStringLiteral("CountS"), 3);
            store.setString(QStringLiteral("WindowGeometry"), QStringLiteral("1,2,390,844"));
            QCOMPARE(store.integer(QStringLiteral("CountS"), 0), 3);
            QCOMPARE(changed.count(), 2);
            QVERIFY(onDisk().contains("CountS=2"));
            QVERIFY(!onDisk().contains("WindowGeometry"));
        }
        QVERIFY(onDisk().contains("CountS=3"));
        QVERIFY(onDisk().contains("WindowGeometry"));
    }

    // An absent or negative count is taken as 1, so the next is 2, while a stored zero is a real
    // count and gives 1. At the largest qint64 the count stays put, as adding one would overflow.
    void launchCountSaturatesAndIgnoresNegativeValues_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("next");
        const qint64 max = std::numeric_limits<qint64>::max();
        QTest::newRow("absent") << QVariant() << qint64(2);
        QTest::newRow("one") << QVariant(qint64(1)) << qint64(2);
        QTest::newRow("zero") << QVariant(qint64(0)) << qint64(1);
        QTest::newRow("negative reads as absent") << QVariant(qint64(-5)) << qint64(2);
        QTest::newRow("most negative") << QVariant(std::numeric_limits<qint64>::min()) << qint64(2);
        QTest::newRow("one below the largest") << QVariant(max - 1) << max;
        QTest::newRow("largest stays") << QVariant(max) << max;
    }
    void launchCountSaturatesAndIgnoresNegativeValues()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, next);
        // Absence is passed on as nullopt; converting an invalid QVariant would give 0, which has
        // a different next count.
        const std::optional<qint64> value = stored.isValid() ? std::optional(stored.toLongLong()) : std::nullopt;
        QCOMPARE(LaunchStep::nextCount(value), next);
    }

    void consoleLinesFromServersAreCleaned_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        const QString r(QChar::ReplacementCharacter);
        QTest::newRow("plain") << QStringLiteral("Database does not exist.")
                               << QStringLiteral("Database does not exist.");
        // Replacement is one for one: the carriage return and line feed at the end become two
        // marks, not one.
        QTest::newRow("forged line") << QStringLiteral("a\nFAKE\r\n")
                                     << QStringLiteral("a") + r + QStringLiteral("FAKE") + r + r;
        // Just the escape and bell characters are replaced; the printable rest of each sequence
        // stays as text.
        QTest::newRow("terminal escape") << QStringLiteral("\x1b[2J\x1b]0;t\x07x")
                                         << r + QStringLiteral("[2J") + r + QStringLiteral("]0;t") + r +
                                                QStringLiteral("x");
        QTest::newRow("direction override")
            << QStringLiteral("abc\u202Edef") << QStringLiteral("abc") + r + QStringLiteral("def");
        QTest::newRow("C1 control") << QStringLiteral("a") + QChar(0x9B) + QStringLiteral("b")
                                    << QStringLiteral("a") + r + QStringLiteral("b");
        // The ellipsis counts towards the limit of 200, leaving room for 199 characters of text.
        QTest::newRow("long") << QString(200000, QLatin1Char('x')) << QString(199, QLatin1Char('x')) + QChar(0x2026);
        QTest::newRow("exactly 200") << QString(200, QLatin1Char('y')) << QString(200, QLatin1Char('y'));
        // Each emoji takes two UTF-16 units, so the text is 202 long. Cutting after 199 would
        // split the first pair, so the cut moves back to 198 and the result is 199 long.
        QTest::newRow("emoji kept whole at the cut") << QString(198, QLatin1Char('z')) + QStringLiteral("🤩🤩")
                                                     << QString(198, QLatin1Char('z')) + QChar(0x2026);
        QTest::newRow("lone surrogate") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")
                                        << QStringLiteral("a") + r + QStringLiteral("b");
    }
    void consoleLinesFromServersAreCleaned()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        const QString cleaned = consoleSafeLine(text);
        QCOMPARE(cleaned, line);
        QVERIFY(cleaned.size() <= 200);
    }

    // Dropping, replacing or cancelling a handle inside its own callback is allowed on every
    // clock: the running callback finishes with its captures intact, and the task never runs again.
    void handleMayBeDroppedInsideItsOwnCallback_data()
    {
        QTest::addColumn<bool>("systemClock");
        QTest::newRow("manual clock") << false;
        QTest::newRow("system clock") << true;
    }
    void handleMayBeDroppedInsideItsOwnCallback()
    {
        QFETCH(bool, systemClock);
        ManualClock manual;
        SystemClock system;
        Clock &clock = systemClock ? static_cast<Clock &>(system) : manual;
        // Real time gets 50 ms of slack, and qWait keeps the event loop running so that system
        // timers can fire.
        const auto run = [&](std::chrono::milliseconds by) {
            if (systemClock)
                QTest::qWait(int(by.count()) + 50);
            else
                manual.advance(by);
        };

        int repeats = 0;
        TimerHandle repeating;
        auto captured = std::make_shared<QString>(QStringLiteral("alive"));
        QString seenAfterDrop;
        // The closure has its own copy of the shared pointer. Reading through it after the handle
        // is cleared works only if the clock keeps the running closure alive until it returns.
        repeating = clock.repeating(10ms, [&, captured] {
            ++repeats;
            repeating = {}; // destroys this very task
            seenAfterDrop = *captured;
        });
        int replaced = 0;
        TimerHandle chain;
        chain = clock.singleShot(10ms, [&] {
            ++replaced;
            // Assigning to chain drops the handle of the callback now running; the new task must
            // still be armed and fire.
            chain = clock.singleShot(10ms, [&] {
                ++replaced;
                chain.cancel();
            });
        });
        run(100ms);
        // In 100 ms a 10 ms repeat would run many times, so a count of one shows that the drop
        // took effect.
        QCOMPARE(repeats, 1);
        QCOMPARE(seenAfterDrop, QStringLiteral("alive"));
        QCOMPARE(replaced, 2);
        QVERIFY(!repeating.isActive());
        QVERIFY(!chain.isActive());
        if (!systemClock)
            QCOMPARE(manual.pendingCount(), 0);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
