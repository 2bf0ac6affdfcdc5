// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <memory>

#include <csignal>
#include <sys/prctl.h>

namespace logind {

// Gives a test its own bus with a mocked logind on it, and the D-Bus calls to question and steer
// it. start() must succeed first: it launches the daemon, reads the address it prints, points the
// mock at that address and waits for the mock to own the service name. After that bus() hands out
// the connection, inhibitors() lists what is held and announceSleep() has the mock emit the sleep
// signal. The destructor drops the connection and ends both processes.
inline const QString Service = QStringLiteral("org.freedesktop.login1");
inline const QString Path = QStringLiteral("/org/freedesktop/login1");
inline const QString Manager = QStringLiteral("org.freedesktop.login1.Manager");

// What logind holds on this bus, as "what|who|why|mode" per inhibitor (its ListInhibitors).
inline QStringList inhibitors(const QDBusConnection &bus)
{
    const QDBusMessage reply = QDBusConnection(bus).call(
        QDBusMessage::createMethodCall(Service, Path, Manager, QStringLiteral("ListInhibitors")));
    // A failed call becomes an entry of its own, so it can't pass for an empty list of inhibitors.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {QStringLiteral("error: ") + reply.errorMessage()};
    QStringList held;
    const auto list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        // All six fields have to be read in the order they were sent; uid and pid are then
        // dropped. An entry comes out like "sleep|app|reason|delay".
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        held.append(QStringList{what, who, why, mode}.join(QLatin1Char('|')));
    }
    list.endArray();
    return held;
}

} // namespace logind

// python3-dbusmock's logind template on a system bus of the test's own (a dbus-daemon it starts),
// so the test can make logind announce a suspend and a resume without touching anyone else's.
class LogindMock {
public:
    LogindMock() = default;
    LogindMock(const LogindMock &) = delete;
    LogindMock &operator=(const LogindMock &) = delete;
    ~LogindMock()
    {
        QDBusConnection::disconnectFromBus(ConnectionName);
        // The mock goes first, while its bus is still there, then the daemon.
        for (QProcess *process : {&m_logind, &m_daemon}) {
            process->kill();
            process->waitForFinished(3000);
        }
    }

    // Empty when logind answers on bus(), else why not.
    QString start()
    {
        // Should the test crash, the bus and the mock end with it.
        for (QProcess *process : {&m_daemon, &m_logind})
            process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // The modifier above runs in the child before the program is executed, and the setting
        // survives that, so it holds for both programs started below.
        const QString python = QStringLiteral("/usr/bin/python3");
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return QStringLiteral("no dbus-daemon");
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // The address arrives as a line on standard output, which --print-address=1 selects;
        // nothing can connect before it is known.
        if (!m_daemon.waitForReadyRead(5000))
            return QStringLiteral("dbus-daemon gave no address");
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The mock is told to use the system bus, and this variable makes that the private one. It
        // is set only in the child's environment.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
        m_logind.setProcessEnvironment(environment);
        m_logind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_logind.start(python, {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                                QStringLiteral("--template"), QStringLiteral("logind")});
        const QDBusConnection connection = bus();
        if (!connection.isConnected())
            return QStringLiteral("cannot connect to the private bus: ") + connection.lastError().message();
        // A started process is not yet a ready one: the name is polled every 50 ms for up to 10
        // seconds, giving up early if the mock has exited.
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(50)) {
            if (connection.interface()->isServiceRegistered(logind::Service))
                return {};
            if (m_logind.state() == QProcess::NotRunning)
                return QStringLiteral("python3-dbusmock's logind did not start (python3-dbusmock installed?)");
        }
        return QStringLiteral("logind's mock did not take its name");
    }

    // The connection is kept by Qt under its name, so later calls get the same one rather than
    // connecting again.
    QDBusConnection bus() const { return QDBusConnection::connectToBus(m_address, ConnectionName); }
    QStringList inhibitors() const { return logind::inhibitors(bus()); }

    // logind's word before a suspend (true) and after the resume (false).
    bool announceSleep(bool sleeping) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            logind::Service, logind::Path, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
        // The mock takes interface, signal name, signature and a list of variants. "b" announces
        // one boolean, and the QDBusVariant wrapping makes the list's element a variant on the
        // wire.
        call << logind::Manager << QStringLiteral("PrepareForSleep") << QStringLiteral("b")
             << QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(sleeping))});
        // True means the mock answered the call, not that a listener has already handled the
        // signal.
        return bus().call(call).type() == QDBusMessage::ReplyMessage;
    }

private:
    static inline const QString ConnectionName = QStringLiteral("logind-mock");
    QProcess m_daemon;
    QProcess m_logind;
    QString m_address;
};
