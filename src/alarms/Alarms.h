// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <qqmlintegration.h>

#include <functional>
#include <memory>

class AlarmBook;
class AlarmPromise;
class AlarmWake;
class AlarmRinger;
class AlarmScheduler;
class AlarmSnoozes;
class AudioPlayer;
class Console;
class KeyValueStore;
class NotificationCenter;
class QTimeZone;
class SavedMixes;
class SoundResolver;

// What the alarms take from the rest of the app.
struct AlarmServices {
    Clock *clock = nullptr;
    Console *console = nullptr;
    KeyValueStore *store = nullptr;
    AudioPlayer *player = nullptr;
    // The sleep fade gives way while an alarm sounds (true) and plans again after (false).
    std::function<void(bool)> sleepGivesWay;
    SavedMixes *mixes = nullptr;
    NotificationCenter *notifications = nullptr;
    const SoundResolver *sounds = nullptr;
    // Where the session's autostart entries are; empty for none (tests).
    QString autostartFolder = defaultAutostartFolder();
    // Listen for logind's resume on the system bus.
    bool hearResume = true;
    // Where logind is: its resume and its sleep inhibitors.
    std::function<QDBusConnection()> systemBus = [] { return QDBusConnection::systemBus(); };

    static QString defaultAutostartFolder();
};

// The alarms as the timer tab sees them: the list (each a map of its fields and texts), the next
// ring as "in 7 h 20 min", editing with undo of a removal, and the ringing alarm with Stop and
// Snooze. Composes the book, the scheduler and the ringer.
class Alarms : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SonaviaApp")
    Q_PROPERTY(QVariantList alarms READ alarms NOTIFY alarmsChanged)
    Q_PROPERTY(QString nextText READ nextText NOTIFY nextChanged)
    Q_PROPERTY(bool canUndoRemove READ canUndoRemove NOTIFY alarmsChanged)
    Q_PROPERTY(bool anyOn READ anyOn NOTIFY alarmsChanged)
    Q_PROPERTY(bool ringing READ ringing NOTIFY ringingChanged)
    Q_PROPERTY(QString ringingText READ ringingText NOTIFY ringingChanged)
    Q_PROPERTY(QList<int> fadeChoices READ fadeChoices CONSTANT)
    // Whether the session starts the app for the alarms (on by default).
    Q_PROPERTY(bool keepsAwake READ keepsAwake WRITE setKeepsAwake NOTIFY keepsAwakeChanged)
    // The system lets the app wake the computer for an alarm (CLOCK_REALTIME_ALARM).
    Q_PROPERTY(bool canWakeTheMachine READ canWakeTheMachine CONSTANT)
    Q_PROPERTY(bool startsWithSession READ startsWithSession WRITE setStartsWithSession NOTIFY startsWithSessionChanged)
public:
    using ZoneSource = std::function<QTimeZone()>;
    // How many milliseconds a minute of snooze lasts, where a test cannot wait minutes for it.
    static const char SnoozeMinuteVariable[];

    // Without a zone source, the system's time zone, read again at each look at the clock.
    explicit Alarms(const AlarmServices &services, QObject *parent = nullptr);
    Alarms(const AlarmServices &services, ZoneSource zone, QObject *parent = nullptr);
    ~Alarms() override;

    QVariantList alarms() const;
    QString nextText() const;
    bool canUndoRemove() const;
    bool anyOn() const;
    bool ringing() const;
    QString ringingText() const;
    static QList<int> fadeChoices();
    // A time of day the locale's way, to the minute.
    static QString timeText(const QTime &time);
    bool startsWithSession() const;
    bool keepsAwake() const;
    void setKeepsAwake(bool on);
    static bool canWakeTheMachine();
    void setStartsWithSession(bool on);

    // A new alarm (empty id) or an edit; weekdays are 1 (Monday) to 7, none for once. Returns
    // the alarm's id, empty when what it plays is missing or a value is out of range.
    Q_INVOKABLE QString save(const QString &id, int hour, int minute, const QList<int> &weekdays,
                             const QString &soundId, const QString &mixName, int fadeMinutes, double volume, bool on);
    Q_INVOKABLE void setOn(const QString &id, bool on);
    // A time of day as the alarm list shows it (the locale's short form, no seconds).
    Q_INVOKABLE QString timeOf(int hour, int minute) const { return timeText(QTime(hour, minute)); }
    Q_INVOKABLE bool remove(const QString &id);
    Q_INVOKABLE bool undoRemove();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void snooze(int minutes);
    // Looks at the clock again (after a resume, a change of the clock or the time zone).
    void lookAgain();

    AlarmBook *book() const { return m_book.get(); }
    AlarmScheduler *scheduler() const { return m_scheduler.get(); }
    AlarmRinger *ringer() const { return m_ringer.get(); }
    AlarmPromise *promise() const { return m_promise.get(); }
    AlarmWake *wake() const { return m_wake.get(); }

signals:
    void alarmsChanged();
    void nextChanged();
    void ringingChanged();
    void startsWithSessionChanged();
    void keepsAwakeChanged();

private:
    void planWake();
    QString whatText(const QString &soundId, const QString &mixName) const;

    AlarmServices m_services;
    std::unique_ptr<AlarmBook> m_book;
    std::unique_ptr<AlarmSnoozes> m_snoozes;
    std::unique_ptr<AlarmScheduler> m_scheduler;
    std::unique_ptr<AlarmRinger> m_ringer;
    std::unique_ptr<AlarmPromise> m_promise;
    std::unique_ptr<AlarmWake> m_wake;
    // The "in 7 h 20 min" text moves on with the clock.
    TimerHandle m_minuteTick;
};
