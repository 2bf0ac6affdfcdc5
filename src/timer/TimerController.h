// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "alarms/Alarms.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>

class AppLifecycle;
class Console;
class KeyValueStore;
class NotificationCenter;
class NotificationPublisher;

// The timer tab: the picked duration, the countdown with its one-second tick, the ring's
// progress, the end alert and the end notification, and the return from the background.
//
// How the count is kept. The countdown's running time is measured on the clock, never by
// counting ticks: runningMs = the milliseconds run before the current running segment + (now -
// the moment the segment started). `count` is the whole seconds of that, capped at `sec`. The
// tick is only a wake-up, armed for the next whole second of running time, so each counted
// second lands on time and no drift builds up however long the countdown. A hidden window on the
// desktop keeps ticking, a suspended one does not: either way the return from the background
// reads the count off the clock, so time away is neither lost nor counted twice.
class TimerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SonaviaApp")
    Q_PROPERTY(QVariantMap alert READ alert NOTIFY alertChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool start READ start NOTIFY startChanged)
    Q_PROPERTY(double to READ to NOTIFY toChanged)
    // Whether the last change of `to` is drawn with the default animation.
    Q_PROPERTY(bool animateTo READ animateTo NOTIFY toChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int countDiff READ countDiff NOTIFY countDiffChanged)
    Q_PROPERTY(int min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(int secT READ secT WRITE setSecT NOTIFY secTChanged)
    Q_PROPERTY(int hours READ hours WRITE setHours NOTIFY hoursChanged)
    Q_PROPERTY(int sec READ sec NOTIFY secChanged)
    Q_PROPERTY(bool showSelectTimeView READ showSelectTimeView NOTIFY showSelectTimeViewChanged)
    Q_PROPERTY(NotificationPublisher *notificationPublisher READ notificationPublisher CONSTANT)
    // The wake-up alarms shown beside the countdown (none before SonaviaApp hands them over).
    Q_PROPERTY(Alarms *alarms READ alarms CONSTANT)
    // Derived for the view.
    Q_PROPERTY(QString phaseSymbol READ phaseSymbol NOTIFY phaseChanged)
    Q_PROPERTY(QString phaseLabel READ phaseLabel NOTIFY phaseChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)
    Q_PROPERTY(QString secText READ secText NOTIFY secChanged)
    Q_PROPERTY(int pickedTotal READ pickedTotal NOTIFY pickedTotalChanged)
    Q_PROPERTY(QString pickedTotalText READ pickedTotalText NOTIFY pickedTotalChanged)
    // Whether "+1 min" and "+5 min" can add to the countdown: it runs, or was paused part-way.
    Q_PROPERTY(bool canAddTime READ canAddTime NOTIFY countdownChanged)
public:
    // Takes the alarms as a child, given once before the screen is made.
    void setAlarms(Alarms *alarms);
    Alarms *alarms() const { return m_alarms; }
    static const QString SaveTimeKey;
    static const QString NotificationTitle;
    static const QString AppearedLine;
    static const QString DoneOnTickLine;
    static const QString DoneOnReturnLine;
    static const QString LeavingLine;
    static const QString ReturningLine;
    static const QString AlertTitle;
    static const QString AlertMessage;
    static const QString AlertYes;
    static const QString AlertNo;
    static constexpr int MaxPick = 60;

    TimerController(Clock *clock, Console *console, KeyValueStore *store, AppLifecycle *lifecycle,
                    NotificationCenter *notificationCenter, QObject *parent = nullptr);
    ~TimerController() override;

    // Seconds as positional text: 0 -> "0", 65 -> "1:05", 3725 -> "1:02:05"; empty when negative.
    Q_INVOKABLE static QString durationText(qint64 seconds);

    QVariantMap alert() const { return m_alert; }
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool shown);
    bool start() const { return m_start; }
    double to() const { return m_to; }
    bool animateTo() const { return m_animateTo; }
    int count() const { return m_count; }
    int countDiff() const { return m_countDiff; }
    int min() const { return m_min; }
    void setMin(int value);
    int secT() const { return m_secT; }
    void setSecT(int value);
    int hours() const { return m_hours; }
    void setHours(int value);
    int sec() const { return m_sec; }
    bool showSelectTimeView() const { return m_showSelectTimeView; }
    NotificationPublisher *notificationPublisher() const { return m_publisher.get(); }

    QString phaseSymbol() const;
    QString phaseLabel() const;
    QString countText() const { return durationText(m_count); }
    QString secText() const { return durationText(m_sec); }
    int pickedTotal() const { return m_hours * 3600 + m_min * 60 + m_secT; }
    QString pickedTotalText() const { return durationText(pickedTotal()); }

    bool canAddTime() const;
    // Milliseconds of the countdown still to run, read off the clock; 0 with none set.
    qint64 remainingMs() const;
    // The end comes without the alarm sound: the end notification is sent without one.
    void setQuietEnd(bool quiet);

    // The screen exists: from now on it follows the app leaving and returning to the foreground
    // (before that there is no timer screen to hear them). Idempotent.
    Q_INVOKABLE void screenCreated();
    // The screen was shown.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void play();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void selectTime();
    // Escape on the selection panel: closes it and leaves the duration and the picks as they are.
    Q_INVOKABLE void cancelSelection() { setShowSelectTimeView(false); }
    // Adds to the running (or paused) countdown: the count and the time already run stay, the
    // ring shows the share of the longer whole, and the end notification moves with the end.
    Q_INVOKABLE void addTime(int seconds);
    // The alert's "Yes".
    Q_INVOKABLE void replay();
    // The alert's "No": only closes it.
    Q_INVOKABLE void dismissAlert() { setShowAlert(false); }

signals:
    void alertChanged();
    void showAlertChanged();
    void startChanged();
    void toChanged();
    void countChanged();
    void countDiffChanged();
    void minChanged();
    void secTChanged();
    void hoursChanged();
    void secChanged();
    void showSelectTimeViewChanged();
    void phaseChanged();
    void pickedTotalChanged();
    // The moment the countdown ends moved: it started, paused, was restarted or lengthened.
    void countdownChanged();
    // The countdown reached its end (on the tick or on the return to the foreground); sent
    // before the end is processed, while the countdown still counts as running.
    void ended();

private:
    Alarms *m_alarms = nullptr;
    enum class EndSource { Tick, Return };

    void tick();
    void endProcessing(EndSource source);
    void toggleStart();
    void resetForNewRun();
    void leaving();
    void returning();
    void removeSaveTime();
    void armTick();
    qint64 runningMs() const;
    // Reads the count off the clock; true when it moved.
    bool syncCount();

    void setStart(bool value);
    void setTo(double value, bool animated);
    void setCount(int value);
    void setCountDiff(int value);
    void setSec(int value);
    void setShowSelectTimeView(bool value);
    void scheduleEndNotification();
    bool setPick(int &field, int value);

    Clock *m_clock;
    Console *m_console;
    KeyValueStore *m_store;
    AppLifecycle *m_lifecycle;
    NotificationCenter *m_center;
    std::unique_ptr<NotificationPublisher> m_publisher;

    QVariantMap m_alert;
    bool m_showAlert = false;
    bool m_start = false;
    double m_to = 0;
    bool m_animateTo = false;
    int m_count = 0;
    int m_countDiff = 0;
    int m_min = 0;
    int m_secT = 0;
    int m_hours = 0;
    int m_sec = 0;
    bool m_showSelectTimeView = false;
    bool m_observingAppEvents = false;

    // Running time of the current run: what earlier segments ran, and when this one started.
    qint64 m_runningMsBefore = 0;
    QDateTime m_segmentStart;
    TimerHandle m_tick;
};
