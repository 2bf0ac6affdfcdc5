// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop notification centre against real D-Bus: the notification server that scripts/test
// starts on its private session bus (dunst), a bus with no server at all, and a server that
// fails every Notify call. Triggers run on a manual clock; only bus traffic is waited for.

#include "TestServers.h"

#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/ManualClock.h"
#include "timer/NotificationPublisher.h"
#include "timer/TimerController.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString Title = TimerController::NotificationTitle;

// Watches the Notify calls on the session bus with dbus-monitor.
class NotifyMonitor {
public:
    bool start()
    {
        // The match rule lets through Notify calls from any sender on the session bus, not just
        // from this process. An unrelated program that notifies during a test would therefore
        // appear in summaries() too.
        m_process.start(
            QStringLiteral("dbus-monitor"),
            {QStringLiteral("--session"),
             QStringLiteral("type='method_call',interface='org.freedesktop.Notifications',member='Notify'")});
        if (!m_process.waitForStarted(5000))
            return false;
        // It announces itself once it is listening.
        return QTest::qWaitFor([this] { return output().contains("NameAcquired") || output().contains("NameLost"); },
                               5000);
    }
    ~NotifyMonitor()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }
    // Reading drains the process's buffer, so the text is kept in m_output and each call returns
    // everything since the start. That lets the tests poll it repeatedly without losing calls seen
    // earlier.
    QByteArray output()
    {
        m_output += m_process.readAllStandardOutput();
        return m_output;
    }
    // The summaries (4th argument) of the Notify calls seen so far.
    QStringList summaries()
    {
        QStringList result;
        const QList<QByteArray> lines = output().split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            // dbus-monitor prints a header line and then the arguments in order: with the header
            // at line i, the application name is at i + 1, the replaced id at i + 2, the icon at i
            // + 3 and the summary at i + 4. A call whose summary line has not arrived yet is
            // passed over and found by a later poll, which parses the whole text again.
            if (!lines[i].contains("member=Notify") || i + 4 >= lines.size())
                continue;
            QByteArray summary = lines[i + 4].trimmed();
            // The prefix is 8 characters long and the closing quote is one more, hence the 9. For
            // the 15 characters of string "Marker" this takes 6 characters from position 8:
            // Marker. A line cut off in the middle lacks the closing quote and waits for the next
            // poll.
            if (summary.startsWith("string \"") && summary.endsWith('"'))
                result.append(QString::fromUtf8(summary.mid(8, summary.size() - 9)));
        }
        return result;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// A session bus of our own, with no service that could be started on demand.
class PrivateBus {
public:
    // The name becomes the prefix of the Qt connection names. Qt keeps these for the whole process
    // and returns the existing connection for a name already in use, so two buses alive at once
    // need different names.
    explicit PrivateBus(const QString &name)
        : m_name(name)
    {
    }
    bool start()
    {
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The daemon creates its socket inside the temporary directory. The policy lets any
        // connection own any name, which the fake server needs to claim the name of the
        // notification service.
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                  "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                  "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        // Closing flushes the text to disk; the daemon started next reads the file at once and
        // would otherwise find it empty or incomplete.
        file.close();
        // Without --nofork the daemon could detach and terminate() would no longer reach it. The
        // address goes to standard output, where the first complete line also signals that the bus
        // is ready.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000) || !QTest::qWaitFor([this] { return m_daemon.canReadLine(); }, 5000))
            return false;
        address = QString::fromUtf8(m_daemon.readLine().trimmed());
        return !address.isEmpty();
    }
    // Needs a successful start(), which fills in the address. The destructor closes just the
    // suffixes -app and -server, so a new suffix needs a line there as well.
    QDBusConnection connect(const QString &suffix) { return QDBusConnection::connectToBus(address, m_name + suffix); }
    ~PrivateBus()
    {
        // The connections are closed before their daemon is stopped. In the tests the bus is
        // declared ahead of Setup and so destroyed after it, which means the notification centre
        // is gone before its connection is closed.
        QDBusConnection::disconnectFromBus(m_name + QStringLiteral("-app"));
        QDBusConnection::disconnectFromBus(m_name + QStringLiteral("-server"));
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }
    QString address;

private:
    QString m_name;
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

// A notification server that answers GetCapabilities and fails every Notify.
class BrokenServer : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    // Returning true tells Qt that the message has been answered; with false Qt would deal with it
    // as unhandled. The capabilities get a proper reply so that authorization succeeds and the
    // failure shows at Notify. The error text comes back in the console line that
    // failingServerIsOneLinePerNotification expects.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() == QLatin1String("GetCapabilities"))
            connection.send(message.createReply(QVariant::fromValue(QStringList{QStringLiteral("body")})));
        else
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                                     QStringLiteral("the display is gone")));
        return true;
    }
};

// Records the null sink's monitor (scripts/test's PulseAudio) and reports the loudest sample.
class SinkRecorder {
public:
    bool start(const QString &sink)
    {
        m_process.start(QStringLiteral("parec"),
                        {QStringLiteral("--latency-msec=10"), QStringLiteral("-d"), sink + QStringLiteral(".monitor"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                         QStringLiteral("--channels=1"), QStringLiteral("--raw")});
        return m_process.waitForStarted(5000);
    }
    ~SinkRecorder()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    // Gives the loudest sample since the recording began, so the value can rise but not fall, and
    // a short sound is still found after it has ended. That makes it fit for polling.
    int peak()
    {
        m_data += m_process.readAllStandardOutput();
        int loudest = 0;
        const auto *samples = reinterpret_cast<const qint16 *>(m_data.constData());
        // Dividing by 2 leaves out a sample of which just one byte has arrived; the next call sees
        // it whole. The conversion to int comes before the absolute value because 32768, the
        // counterpart of the lowest sample, does not fit in a qint16.
        for (qsizetype i = 0; i < m_data.size() / 2; ++i)
            loudest = std::max(loudest, std::abs(int(samples[i])));
        return loudest;
    }

private:
    QProcess m_process;
    QByteArray m_data;
};

// The notification centre with all it depends on, built anew by each test. Members are initialised
// in the order of their declaration, so clock, console and lifecycle exist before the centre
// receives their addresses, and they are destroyed after it. Keep them above center and publisher.
struct Setup {
    explicit Setup(const QDBusConnection &bus)
        : center(&clock, &lifecycle, &console, bus)
        , publisher(&center, &console)
    {
    }
    bool authorize()
    {
        // The answer may come during the call or later over the bus. The optional tells an answer
        // of no from no answer yet; to the caller, a refusal and five seconds of silence are both
        // false.
        std::optional<bool> granted;
        center.requestAuthorization([&granted](bool g) { granted = g; });
        if (!QTest::qWaitFor([&granted] { return granted.has_value(); }, 5000))
            return false;
        return *granted;
    }
    ManualClock clock;
    MemoryConsole console;
    AppLifecycle lifecycle;
    DesktopNotificationCenter center;
    NotificationPublisher publisher;
};

// The connection is checked first because interface() has nothing to ask on a bus that is not
// connected.
bool serverRunning()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()->isServiceRegistered(DesktopNotificationCenter::ServiceName);
}

} // namespace

class NotificationsDbusTest : public QObject {
    Q_OBJECT
private slots:
    void scheduledNotificationArrivesAfterItsDelay();
    void secondRequestReplacesTheFirst();
    void removingPendingRequestsLeavesNone();
    void alarmSoundIsHeard();
    void userOpensAndDismisses();
    void noServerIsOneQuietLine();
    void failingServerIsOneLinePerNotification();
};

// A macro and not a function, because QSKIP works by returning from the function it stands in:
// inside a helper it would leave the helper and the test would run on. The two tests on a private
// bus do without it.
#define REQUIRE_SERVER()                                                                                               \
    if (!serverRunning())                                                                                              \
        QSKIP("needs a notification server on the session bus (scripts/test starts dunst)");

void NotificationsDbusTest::scheduledNotificationArrivesAfterItsDelay()
{
    REQUIRE_SERVER();
    NotifyMonitor monitor;
    QVERIFY(monitor.start());
    Setup s(QDBusConnection::sessionBus());
    QVERIFY(s.authorize());
    QSignalSpy sound(&s.center, &DesktopNotificationCenter::soundPlayed);

    // The delay is in seconds on the manual clock: at 4.9 s the request is still pending, and the
    // next 0.1 s makes the 5 s full. No real time passes until the wait for the bus.
    s.publisher.sendNotification(Title, QString(), QString(), 5, false);
    s.clock.advance(4900ms);
    QCOMPARE(s.center.pendingNotificationRequests().size(), 1);
    s.clock.advance(100ms);
    QVERIFY(s.center.pendingNotificationRequests().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(monitor.summaries(), QStringList{Title}, 5000);
    QVERIFY(s.console.lines.contains(NotificationPublisher::AboutToBePresentedLine));
    // The app plays the alarm itself, from its own resources.
    QCOMPARE(sound.size(), 1);
    QCOMPARE(sound[0][0].toUrl(), QUrl(QStringLiteral("qrc:/AlarmSound1.wav")));
    QVERIFY(!s.console.lines.join('\n').contains(QStringLiteral("could not be shown")));
}

void NotificationsDbusTest::secondRequestReplacesTheFirst()
{
    REQUIRE_SERVER();
    NotifyMonitor monitor;
    QVERIFY(monitor.start());
    Setup s(QDBusConnection::sessionBus());
    QVERIFY(s.authorize());

    s.publisher.sendNotification(QStringLiteral("First end"), QString(), QString(), 5, false);
    s.publisher.sendNotification(QStringLiteral("Second end"), QString(), QString(), 3, false);
    QCOMPARE(s.center.pendingNotificationRequests().size(), 1);
    // Ten seconds go past both delays, 3 and 5, so the first request would have fired as well had
    // the second not replaced it.
    s.clock.advance(10s);
    QTRY_VERIFY_WITH_TIMEOUT(monitor.summaries().contains(QStringLiteral("Second end")), 5000);
    // A marker sent afterwards arrives after anything still under way from this connection.
    s.publisher.sendNotification(QStringLiteral("Marker"), QString(), QString(), 0, true);
    // The marker has a delay of 0 and is already due, but the clock moves by hand, so it takes an
    // advance, even one of no length, to let it run.
    s.clock.advance(0ms);
    QTRY_VERIFY_WITH_TIMEOUT(monitor.summaries().contains(QStringLiteral("Marker")), 5000);
    QCOMPARE(monitor.summaries(), QStringList({QStringLiteral("Second end"), QStringLiteral("Marker")}));
}

void NotificationsDbusTest::removingPendingRequestsLeavesNone()
{
    REQUIRE_SERVER();
    NotifyMonitor monitor;
    QVERIFY(monitor.start());
    Setup s(QDBusConnection::sessionBus());
    QVERIFY(s.authorize());

    s.publisher.sendNotification(Title, QString(), QString(), 2, false);
    s.center.removeAllPendingNotificationRequests();
    QVERIFY(s.center.pendingNotificationRequests().isEmpty());
    // Well past the 2 s of the removed request. An absence cannot be waited for, so the marker
    // sent next closes the window: once it is seen, a list holding nothing else proves that the
    // removed request was not sent.
    s.clock.advance(5s);
    s.publisher.sendNotification(QStringLiteral("Marker"), QString(), QString(), 0, true);
    s.clock.advance(0ms);
    QTRY_VERIFY_WITH_TIMEOUT(monitor.summaries().contains(QStringLiteral("Marker")), 5000);
    QCOMPARE(monitor.summaries(), QStringList{QStringLiteral("Marker")});
}

void NotificationsDbusTest::alarmSoundIsHeard()
{
    REQUIRE_SERVER();
    if (TestServers::nullSink().isEmpty())
        QSKIP("needs PulseAudio with a null sink (scripts/test starts it)");
    SinkRecorder recorder;
    QVERIFY(recorder.start(TestServers::nullSink()));
    Setup s(QDBusConnection::sessionBus());
    QVERIFY(s.authorize());
    s.publisher.sendNotification(Title, QString(), QString(), 1, false);
    s.clock.advance(1s);
    // The recording began before the alarm, so its start cannot be missed. The threshold of 1000
    // is about 3 percent of full scale: above the silence of an idle sink, with no demand on the
    // exact volume.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.peak() > 1000, 5000);
}

void NotificationsDbusTest::userOpensAndDismisses()
{
    REQUIRE_SERVER();
    if (QStandardPaths::findExecutable(QStringLiteral("dunstctl")).isEmpty())
        QSKIP("needs dunstctl to act as the user");
    Setup s(QDBusConnection::sessionBus());
    QVERIFY(s.authorize());
    QSignalSpy activation(&s.center, &NotificationCenter::activationRequested);
    const auto dunstctl = [](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("dunstctl"), arguments);
        // This blocks the event loop, so whatever the server signals in the meantime is handled
        // later, in the polling check that follows each command. A plain check right after
        // dunstctl could come too early.
        process.waitForFinished(5000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    const auto shown = [&dunstctl] { return dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).toInt(); };
    // Start from an empty screen, so that the top notification is ours.
    dunstctl({QStringLiteral("close-all")});
    QTRY_COMPARE_WITH_TIMEOUT(shown(), 0, 5000);

    // The user opens the notification: its default action.
    s.publisher.sendNotification(Title, QString(), QString(), 1, false);
    s.clock.advance(1s);
    QTRY_COMPARE_WITH_TIMEOUT(shown(), 1, 5000);
    // Position 0 is the topmost notification, which is ours because the screen was emptied first
    // and the count has just reached 1.
    dunstctl({QStringLiteral("action"), QStringLiteral("0")});
    QTRY_VERIFY_WITH_TIMEOUT(s.console.lines.contains(NotificationPublisher::OpenedLine), 5000);
    QCOMPARE(activation.size(), 1);
    // Closing what an action left on screen is not a dismissal by the user.
    dunstctl({QStringLiteral("close-all")});
    QTRY_COMPARE_WITH_TIMEOUT(shown(), 0, 5000);

    // The user closes the next one.
    s.publisher.sendNotification(Title, QString(), QString(), 1, false);
    s.clock.advance(1s);
    QTRY_COMPARE_WITH_TIMEOUT(shown(), 1, 5000);
    dunstctl({QStringLiteral("close")});
    QTRY_VERIFY_WITH_TIMEOUT(s.console.lines.contains(NotificationPublisher::DismissedLine), 5000);
    // The close that follows an opened notification is not a dismissal.
    QCOMPARE(s.console.lines.count(NotificationPublisher::DismissedLine), 1);
    QCOMPARE(s.console.lines.count(NotificationPublisher::OpenedLine), 1);
}

void NotificationsDbusTest::noServerIsOneQuietLine()
{
    PrivateBus bus(QStringLiteral("empty"));
    QVERIFY(bus.start());
    QDBusConnection connection = bus.connect(QStringLiteral("-app"));
    QVERIFY(connection.isConnected());
    Setup s(connection);
    QSignalSpy sound(&s.center, &DesktopNotificationCenter::soundPlayed);

    QVERIFY(!s.authorize());
    QCOMPARE(s.console.lines.size(), 1);
    QVERIFY(s.console.lines[0].startsWith(QStringLiteral("Notifications are off")));
    // Asking a second time gives the same refusal but adds no line, so the missing server is
    // reported once and not at each request.
    QVERIFY(!s.authorize());
    QCOMPARE(s.console.lines.size(), 1);

    // Requests are still accepted; nothing is shown and nothing more is said.
    s.publisher.sendNotification(Title, QString(), QString(), 3, false);
    QCOMPARE(s.center.pendingNotificationRequests().size(), 1);
    // While the app is active, presenting a notification logs AboutToBePresentedLine, as the first
    // test expects. The app resigns here so that the exact line count below measures just what the
    // missing server causes.
    s.lifecycle.notifyWillResignActive();
    s.clock.advance(3s);
    QVERIFY(s.center.pendingNotificationRequests().isEmpty());
    QCOMPARE(s.console.lines.size(), 1);
    QCOMPARE(sound.size(), 0);
}

void NotificationsDbusTest::failingServerIsOneLinePerNotification()
{
    PrivateBus bus(QStringLiteral("broken"));
    QVERIFY(bus.start());
    QDBusConnection server = bus.connect(QStringLiteral("-server"));
    BrokenServer broken;
    // The object is in place before the name is claimed, so a client that sees the service can
    // already call it. BrokenServer is declared before Setup and therefore outlives the centre
    // that talks to it.
    QVERIFY(server.registerVirtualObject(DesktopNotificationCenter::ObjectPath, &broken));
    QVERIFY(server.registerService(DesktopNotificationCenter::ServiceName));
    Setup s(bus.connect(QStringLiteral("-app")));
    QVERIFY(s.authorize());

    s.lifecycle.notifyWillResignActive();
    s.publisher.sendNotification(Title, QString(), QString(), 3, false);
    s.clock.advance(3s);
    // The error reply travels over the bus, so the line appears some time after the clock has
    // moved. Authorization has to have logged nothing, or the count would go past 1.
    QTRY_COMPARE_WITH_TIMEOUT(s.console.lines.size(), 1, 5000);
    QCOMPARE(s.console.lines[0], QStringLiteral("The notification could not be shown: the display is gone"));
}

// Creates a QCoreApplication, so no display is needed. The moc file is included after it because
// the test class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(NotificationsDbusTest)
#include "tst_notifications_dbus.moc"
