// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TimerController.h"

#include "NotificationPublisher.h"

#include "alarms/Alarms.h"

#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/NotificationCenter.h"

#include <QLocale>

#include <algorithm>

#include <limits>

const QString TimerController::SaveTimeKey = QStringLiteral("saveTime");
const QString TimerController::NotificationTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("TimerController", "The timer has ended!☺️"));
const QString TimerController::AppearedLine = QStringLiteral("FF");
const QString TimerController::DoneOnTickLine = QStringLiteral("Done - OnReciveTimer");
const QString TimerController::DoneOnReturnLine = QStringLiteral("Done");
const QString TimerController::LeavingLine = QStringLiteral("App going to the background");
const QString TimerController::ReturningLine = QStringLiteral("App returning to the foreground");
const QString TimerController::AlertTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("TimerController", "The timer has ended!"));
const QString TimerController::AlertMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("TimerController", "Do you want replay the Timer?"));
const QString TimerController::AlertYes = QStringLiteral(QT_TRANSLATE_NOOP("TimerController", "Yes"));
const QString TimerController::AlertNo = QStringLiteral(QT_TRANSLATE_NOOP("TimerController", "No"));

namespace {

constexpr qint64 SecondMs = 1000;
// A tick that fires this early still counts its second; timers may wake a hair before time.
constexpr qint64 TickToleranceMs = 20;

} // namespace

TimerController::TimerController(Clock *clock, Console *console, KeyValueStore *store, AppLifecycle *lifecycle,
                                 NotificationCenter *notificationCenter, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_console(console)
    , m_store(store)
    , m_lifecycle(lifecycle)
    , m_center(notificationCenter)
    , m_publisher(std::make_unique<NotificationPublisher>(notificationCenter, console))
{
}

void TimerController::setAlarms(Alarms *alarms)
{
    alarms->setParent(this);
    m_alarms = alarms;
}

void TimerController::screenCreated()
{
    if (m_observingAppEvents)
        return;
    m_observingAppEvents = true;
    connect(m_lifecycle, &AppLifecycle::willResignActive, this, &TimerController::leaving);
    connect(m_lifecycle, &AppLifecycle::willEnterForeground, this, &TimerController::returning);
}

TimerController::~TimerController() = default;

QString TimerController::durationText(qint64 seconds)
{
    if (seconds < 0)
        return {};
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    const qint64 secs = seconds % 60;
    // The locale's digits, without the group separator a count of hours would otherwise take.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto one = [&locale](qint64 v) { return locale.toString(v); };
    const auto two = [&locale, &one](qint64 v) { return v < 10 ? locale.zeroDigit() + one(v) : one(v); };
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(one(hours), two(minutes), two(secs));
    if (minutes > 0)
        return QStringLiteral("%1:%2").arg(one(minutes), two(secs));
    return one(secs);
}

QString TimerController::phaseSymbol() const
{
    if (m_sec == 0)
        return QStringLiteral("timer");
    return m_start ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
}

QString TimerController::phaseLabel() const
{
    if (m_sec == 0)
        return tr("Set time");
    return m_start ? tr("Pause") : tr("Play");
}

void TimerController::appeared()
{
    m_console->printLine(AppearedLine);
    m_center->requestAuthorization([](bool) {});
}

void TimerController::play()
{
    if (m_sec == 0) {
        setShowSelectTimeView(!m_showSelectTimeView);
        return;
    }
    toggleStart();
}

void TimerController::replay()
{
    setShowAlert(false);
    toggleStart();
}

void TimerController::toggleStart()
{
    // The last second was counted but the end not yet processed: this starts a new run.
    if (m_count == m_sec)
        resetForNewRun();
    setStart(!m_start);
    if (m_start)
        scheduleEndNotification();
    else
        m_center->removeAllPendingNotificationRequests();
}

void TimerController::scheduleEndNotification()
{
    m_publisher->sendNotification(tr(qUtf8Printable(NotificationTitle)), QString(), QString(), m_sec - m_count, false);
}

bool TimerController::canAddTime() const
{
    return m_sec > 0 && (m_start || m_runningMsBefore > 0);
}

qint64 TimerController::remainingMs() const
{
    return std::max<qint64>(0, qint64(m_sec) * SecondMs - runningMs());
}

void TimerController::setQuietEnd(bool quiet)
{
    if (m_publisher->quiet() == quiet)
        return;
    m_publisher->setQuiet(quiet);
    // A notification already pending is sent again, with or without its sound.
    if (m_start)
        scheduleEndNotification();
}

void TimerController::addTime(int seconds)
{
    if (seconds <= 0 || !canAddTime())
        return;
    setSec(m_sec + seconds);
    // The count and the running time stay; the ring shows the share of the new whole.
    setTo(double(m_count) / double(m_sec), true);
    if (m_start)
        scheduleEndNotification();
    emit countdownChanged();
}

void TimerController::resetForNewRun()
{
    setCount(0);
    setCountDiff(0);
    m_runningMsBefore = 0;
    if (m_start)
        m_segmentStart = m_clock->now();
    setTo(0, true);
    m_center->removeAllPendingNotificationRequests();
    emit countdownChanged();
}

void TimerController::setStart(bool value)
{
    if (m_start == value)
        return;
    if (value) {
        m_segmentStart = m_clock->now();
        m_start = true;
        armTick();
    } else {
        m_runningMsBefore = runningMs();
        m_segmentStart = QDateTime();
        m_start = false;
        m_tick.cancel();
    }
    emit startChanged();
    emit phaseChanged();
    emit countdownChanged();
}

qint64 TimerController::runningMs() const
{
    qint64 ms = m_runningMsBefore;
    if (m_start && m_segmentStart.isValid())
        ms += std::max<qint64>(0, m_segmentStart.msecsTo(m_clock->now()));
    return ms;
}

bool TimerController::syncCount()
{
    qint64 ms = runningMs();
    // The wall clock was set back: what was counted stays counted, and the run goes on from now.
    if (ms + TickToleranceMs < qint64(m_count) * SecondMs) {
        m_runningMsBefore = qint64(m_count) * SecondMs;
        m_segmentStart = m_clock->now();
        ms = m_runningMsBefore;
    }
    const int counted = int(std::min<qint64>(m_sec, (ms + TickToleranceMs) / SecondMs));
    if (counted <= m_count)
        return false;
    setCount(counted);
    return true;
}

void TimerController::armTick()
{
    if (!m_start)
        return;
    const qint64 ms = runningMs();
    const qint64 nextSecond = ((ms + TickToleranceMs) / SecondMs + 1) * SecondMs;
    m_tick = m_clock->singleShot(std::chrono::milliseconds(nextSecond - ms), [this] { tick(); });
}

void TimerController::tick()
{
    if (!m_start)
        return;
    if (m_count >= m_sec) {
        endProcessing(EndSource::Tick);
        return;
    }
    if (syncCount())
        m_console->printLine(QString::number(m_count));
    // Also catches up after a return that moved the count without a tick.
    setTo(double(m_count) / double(m_sec), true);
    armTick();
}

void TimerController::endProcessing(EndSource source)
{
    emit ended();
    if (source == EndSource::Return)
        m_console->printLine(DoneOnReturnLine);
    removeSaveTime();
    setCount(0);
    setCountDiff(0);
    setTo(0, false);
    setStart(false);
    m_runningMsBefore = 0;
    emit countdownChanged();
    if (source == EndSource::Tick)
        m_console->printLine(DoneOnTickLine);
    m_center->removeAllPendingNotificationRequests();
    m_alert = {
        {QStringLiteral("title"), tr(qUtf8Printable(AlertTitle))},
        {QStringLiteral("message"), tr(qUtf8Printable(AlertMessage))},
        {QStringLiteral("primaryButton"), tr(qUtf8Printable(AlertYes))},
        {QStringLiteral("secondaryButton"), tr(qUtf8Printable(AlertNo))},
    };
    emit alertChanged();
    if (m_sec != 0)
        setShowAlert(true);
}

void TimerController::restart()
{
    removeSaveTime();
    setCount(0);
    setCountDiff(0);
    // A running countdown starts its running time over; the next tick ends it quietly.
    m_runningMsBefore = 0;
    if (m_start)
        m_segmentStart = m_clock->now();
    setSec(0);
    setTo(0, true);
    emit countdownChanged();
}

void TimerController::selectTime()
{
    // The button exists only while some pick is not 0.
    if (pickedTotal() == 0)
        return;
    setSec(pickedTotal());
    setShowSelectTimeView(!m_showSelectTimeView);
}

void TimerController::leaving()
{
    m_console->printLine(LeavingLine);
    const QDateTime now = m_clock->now();
    m_store->setDate(SaveTimeKey, now);
    m_console->printLine(now.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")));
}

void TimerController::returning()
{
    m_console->printLine(ReturningLine);
    // A value that is not a date reads as absent.
    const std::optional<QDateTime> left = m_store->date(SaveTimeKey);
    if (!left)
        return;
    // A moment in the future (the clock was set back) counts as no time away.
    setCountDiff(int(std::clamp<qint64>(left->secsTo(m_clock->now()), 0, std::numeric_limits<int>::max())));
    if (!m_start)
        return;
    // The count comes from the clock, which already holds the time away; adding countDiff
    // again would count it twice where the app kept running while hidden.
    syncCount();
    if (m_count >= m_sec) {
        endProcessing(EndSource::Return);
        return;
    }
    // A fresh tick source, on the next whole second of running time.
    armTick();
}

void TimerController::removeSaveTime()
{
    if (m_store->date(SaveTimeKey))
        m_store->remove(SaveTimeKey);
}

void TimerController::setShowAlert(bool shown)
{
    // The alert is presented only once it has been prepared.
    if (shown && m_alert.isEmpty())
        return;
    if (m_showAlert == shown)
        return;
    m_showAlert = shown;
    emit showAlertChanged();
}

void TimerController::setTo(double value, bool animated)
{
    m_animateTo = animated;
    if (qFuzzyCompare(m_to + 1, value + 1)) {
        m_to = value;
        return;
    }
    m_to = value;
    emit toChanged();
}

void TimerController::setCount(int value)
{
    if (m_count == value)
        return;
    m_count = value;
    emit countChanged();
}

void TimerController::setCountDiff(int value)
{
    if (m_countDiff == value)
        return;
    m_countDiff = value;
    emit countDiffChanged();
}

void TimerController::setSec(int value)
{
    if (m_sec == value)
        return;
    m_sec = value;
    emit secChanged();
    emit phaseChanged();
}

void TimerController::setShowSelectTimeView(bool value)
{
    if (m_showSelectTimeView == value)
        return;
    m_showSelectTimeView = value;
    emit showSelectTimeViewChanged();
}

bool TimerController::setPick(int &field, int value)
{
    value = std::clamp(value, 0, MaxPick);
    if (field == value)
        return false;
    field = value;
    emit pickedTotalChanged();
    return true;
}

void TimerController::setMin(int value)
{
    if (setPick(m_min, value))
        emit minChanged();
}

void TimerController::setSecT(int value)
{
    if (setPick(m_secT, value))
        emit secTChanged();
}

void TimerController::setHours(int value)
{
    if (setPick(m_hours, value))
        emit hoursChanged();
}
