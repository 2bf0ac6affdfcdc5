// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <functional>
#include <optional>

class Console;

// Keeps the machine from suspending while held. Sleep only: the screen may still blank and lock.
class SleepInhibitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Both idempotent. A hold that the system refuses leaves the app as it was.
    virtual void hold() = 0;
    virtual void release() = 0;
    // Held as far as the app knows (asked for and not released).
    virtual bool isHeld() const = 0;
};

// systemd-logind's inhibitor lock on the system bus: Inhibit("sleep", who, why, "block") answers
// with a file descriptor, and the lock lasts while it is open; closing it (or the process ending,
// a crash included) releases it. The call is asynchronous: a release that comes before the answer
// closes the descriptor as it arrives. With no system bus or no logind, one console line, once.
class LogindSleepInhibitor final : public SleepInhibitor {
    Q_OBJECT
public:
    static const QString UnavailableLine;

    // bus is asked for at the first hold: connecting to the system bus is a round trip that the
    // start-up need not wait for.
    LogindSleepInhibitor(std::function<QDBusConnection()> bus, Console *console, QString who, QString why,
                         QObject *parent = nullptr);
    ~LogindSleepInhibitor() override;

    void hold() override;
    void release() override;
    bool isHeld() const override { return m_wanted; }
    // The descriptor is open: logind holds the lock for the app.
    bool holdsLock() const { return m_lock.isValid(); }

signals:
    // The lock was granted or released (or refused).
    void lockChanged();

private:
    void unavailable(const QString &reason);

    std::function<QDBusConnection()> m_connect;
    std::optional<QDBusConnection> m_bus;
    Console *m_console;
    QString m_who;
    QString m_why;
    QDBusUnixFileDescriptor m_lock;
    bool m_wanted = false;
    bool m_asking = false;
    bool m_reported = false;
};
