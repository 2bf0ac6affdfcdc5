// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/SleepInhibitor.h"
#include "playback/AudioPlayer.h"
#include "playback/KeepAwake.h"

#include "LogindMock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What logind holds on the system bus, as "what|who|why|mode" per inhibitor.
QStringList inhibitors()
{
    return logind::inhibitors(QDBusConnection::systemBus());
}

// The who and why fields repeat the strings that makeInhibitor passes, so both places must change
// together.
const QString heldLine = QStringLiteral("sleep|Sonavia|Playing a sound|block");

// Inherits the constructors so that the factory in heldWhilePlayingAndOnlyThen can build one from
// the URL alone.
class PlayingPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    using StreamingPlayer::StreamingPlayer;
};

} // namespace

// Against python3-dbusmock's logind template on the private system bus that
// scripts/with-test-services starts.
class SleepInhibitorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void holdAndReleaseOnTheBus();
    void heldWhilePlayingAndOnlyThen();
    void noSystemBusIsOneConsoleLine_data();
    void noSystemBusIsOneConsoleLine();

private:
    // The console stays the caller's; the tests declare it before the inhibitor, so it is
    // destroyed after it.
    std::unique_ptr<LogindSleepInhibitor> makeInhibitor(MemoryConsole *console)
    {
        return std::make_unique<LogindSleepInhibitor>([] { return QDBusConnection::systemBus(); }, console,
                                                      QStringLiteral("Sonavia"), QStringLiteral("Playing a sound"));
    }
};

// Qt Test runs this before every test function and every data row, so a skip here applies to each
// of them.
void SleepInhibitorTest::init()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"))
        QSKIP("needs logind's mock on a private system bus (scripts/with-test-services)");
    // The mock's list is shared by all tests, so a lock still on its way out from the previous one
    // must be gone before the next counts.
    QTRY_COMPARE(inhibitors(), QStringList());
}

void SleepInhibitorTest::holdAndReleaseOnTheBus()
{
    MemoryConsole console;
    auto inhibitor = makeInhibitor(&console);
    inhibitor->hold();
    inhibitor->hold(); // idempotent: one lock
    // The lock arrives with a reply over the bus, so the check has to keep the event loop running
    // until then.
    QTRY_VERIFY(inhibitor->holdsLock());
    QCOMPARE(inhibitors(), QStringList{heldLine});
    inhibitor->release();
    // Checked without waiting: the inhibitor gives up its lock within release(), while the bus
    // list may follow later.
    QVERIFY(!inhibitor->holdsLock());
    QTRY_COMPARE(inhibitors(), QStringList());

    // Released before logind answered: the descriptor closes as it arrives.
    inhibitor->hold();
    // No event loop turn lies between the two calls, so the reply cannot have been handled yet.
    inhibitor->release();
    // The list may still be empty here, and the check below would pass at once; the wait gives a
    // late lock time to show up.
    QTest::qWait(300);
    QVERIFY(!inhibitor->holdsLock());
    QTRY_COMPARE(inhibitors(), QStringList());

    // Held when the object goes (the app quits): the lock goes with it.
    inhibitor->hold();
    QTRY_VERIFY(inhibitor->holdsLock());
    inhibitor.reset();
    QTRY_COMPARE(inhibitors(), QStringList());
    QCOMPARE(console.lines, QStringList());
}

void SleepInhibitorTest::heldWhilePlayingAndOnlyThen()
{
    QTemporaryDir dir;
    KeyValueStore store(dir.filePath(QStringLiteral("settings.ini")));
    MemoryConsole console;
    auto inhibitor = makeInhibitor(&console);
    AudioPlayer player(
        [](const QUrl &url, const AudioOutputFactory &) { return std::make_unique<PlayingPlayer>(url); });
    // Works on the player, inhibitor and store through plain pointers, so it is declared last and
    // goes first, even when a failed check returns early.
    auto keepAwake = std::make_unique<KeepAwake>(&player, inhibitor.get(), &store);
    QVERIFY(keepAwake->enabled()); // on by default

    player.loadSound(QUrl(QStringLiteral("qrc:/rain.mp3")), QStringLiteral("Rain"), QUrl());
    // An empty list proves nothing until a wrongly taken lock has had time to appear.
    QTest::qWait(200);
    QCOMPARE(inhibitors(), QStringList()); // loaded, not playing
    player.playCommand();
    QTRY_COMPARE(inhibitors(), QStringList{heldLine});
    player.pauseCommand();
    QTRY_COMPARE(inhibitors(), QStringList());
    player.playCommand();
    QTRY_COMPARE(inhibitors(), QStringList{heldLine});
    player.stop();
    QTRY_COMPARE(inhibitors(), QStringList());

    // Switched off, playing holds nothing; switched on while playing, it holds at once.
    keepAwake->setEnabled(false);
    player.loadSound(QUrl(QStringLiteral("qrc:/rain.mp3")), QStringLiteral("Rain"), QUrl());
    player.playCommand();
    QTest::qWait(200);
    QCOMPARE(inhibitors(), QStringList());
    keepAwake->setEnabled(true);
    QTRY_COMPARE(inhibitors(), QStringList{heldLine});
    // The fallback is false, so true can only come from the value that setEnabled stored.
    QVERIFY(store.boolean(KeepAwake::EnabledKey, false));
    keepAwake->setEnabled(false);
    QTRY_COMPARE(inhibitors(), QStringList());
    keepAwake->setEnabled(true);
    QTRY_COMPARE(inhibitors(), QStringList{heldLine});
    // The player still plays and the inhibitor still lives, so the lock can only go through
    // KeepAwake's own destruction.
    keepAwake.reset(); // the app quits while playing
    QTRY_COMPARE(inhibitors(), QStringList());
}

void SleepInhibitorTest::noSystemBusIsOneConsoleLine_data()
{
    QTest::addColumn<bool>("busThere");
    QTest::newRow("no bus") << false;
    QTest::newRow("a bus without logind") << true;
}

void SleepInhibitorTest::noSystemBusIsOneConsoleLine()
{
    QFETCH(bool, busThere);
    MemoryConsole console;
    // Built here and not by makeInhibitor, because the connection has to vary with the row.
    LogindSleepInhibitor inhibitor(
        [busThere] {
            // The session bus has no logind.
            return busThere ? QDBusConnection::sessionBus()
                            : QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                            QStringLiteral("none"));
        },
        &console, QStringLiteral("Sonavia"), QStringLiteral("Playing a sound"));
    inhibitor.hold();
    QTRY_COMPARE(console.lines.size(), 1);
    inhibitor.release();
    // A second failed attempt must not add a line; the wait gives its error time to arrive before
    // the count is checked again.
    inhibitor.hold();
    QTest::qWait(200);
    QCOMPARE(console.lines.size(), 1);
    // Only the prefix is compared; the whole line is printed if it does not match.
    QVERIFY2(console.lines.constFirst().startsWith(QStringLiteral("Sleep inhibitor unavailable: ")),
             qPrintable(console.lines.constFirst()));
    QVERIFY(!inhibitor.holdsLock());
}

// Runs with a QCoreApplication: D-Bus replies need an event loop, but no display.
QTEST_GUILESS_MAIN(SleepInhibitorTest)
#include "tst_sleep_inhibitor.moc"
