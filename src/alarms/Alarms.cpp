// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarms.h"

#include "AlarmBook.h"
#include "AlarmPromise.h"
#include "AlarmRinger.h"
#include "AlarmScheduler.h"
#include "AlarmSnoozes.h"
#include "AlarmWake.h"

#include "platform/SleepInhibitor.h"
#include "playback/SoundResolver.h"

#include <QGuiApplication>

#include <QDBusConnection>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>

// Builds the parts of the alarm feature, wires them together and gives the window one object to
// talk to. The book holds the alarms and the scheduler plans from it; a due alarm goes by signal
// to the ringer, and a snooze asked for there goes back to the scheduler. Changes in the book also
// refresh the autostart entry, and changes in the plan refresh the wake-up and the sleep
// inhibitor. Edits from the window are checked here before they reach the book.
const char Alarms::SnoozeMinuteVariable[] = "SONAVIA_SNOOZE_MINUTE_MS";

// The zone is passed as a function, not a value: the scheduler asks it again at each check and
// plan, so a new system time zone is picked up without a restart.
Alarms::Alarms(const AlarmServices &services, QObject *parent)
    : Alarms(
          services, [] { return QTimeZone::systemTimeZone(); }, parent)
{
}

Alarms::Alarms(const AlarmServices &services, ZoneSource zone, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_book(std::make_unique<AlarmBook>(services.store, services.console))
    , m_snoozes(std::make_unique<AlarmSnoozes>(services.store, services.console))
    , m_scheduler(std::make_unique<AlarmScheduler>(m_book.get(), m_snoozes.get(), services.clock, std::move(zone)))
    , m_ringer(std::make_unique<AlarmRinger>(services.player, services.sleepGivesWay, services.mixes,
                                             services.notifications, services.clock))
{
    connect(m_book.get(), &AlarmBook::changed, this, &Alarms::alarmsChanged);
    connect(m_scheduler.get(), &AlarmScheduler::planChanged, this, &Alarms::nextChanged);
    connect(m_scheduler.get(), &AlarmScheduler::ringing, m_ringer.get(), &AlarmRinger::ring);
    connect(m_scheduler.get(), &AlarmScheduler::missed, m_ringer.get(), &AlarmRinger::reportMissed);
    connect(m_ringer.get(), &AlarmRinger::snoozeRequested, m_scheduler.get(), &AlarmScheduler::snooze);
    connect(m_ringer.get(), &AlarmRinger::ringingChanged, this, &Alarms::ringingChanged);
    // An unset variable, or one that is not a number, reads as 0 and leaves the minute at its real
    // length.
    if (const int ms = qEnvironmentVariableIntValue(SnoozeMinuteVariable); ms > 0)
        m_scheduler->setSnoozeMinute(std::chrono::milliseconds(ms));
    // The text of the next ring counts down with the clock while the plan stands still, so no
    // other signal would refresh it.
    m_minuteTick = services.clock->repeating(std::chrono::seconds(30), [this] { emit nextChanged(); });
    m_promise = std::make_unique<AlarmPromise>(services.store, services.autostartFolder, [this] { return anyOn(); });
    connect(m_book.get(), &AlarmBook::changed, m_promise.get(), &AlarmPromise::update);
    connect(m_promise.get(), &AlarmPromise::resumed, this, &Alarms::lookAgain);
    connect(m_promise.get(), &AlarmPromise::startsWithSessionChanged, this, &Alarms::startsWithSessionChanged);
    // The book's signal tells only of later changes; this call matches the entry to the alarms
    // already saved.
    m_promise->update();
    // The services are captured by copy, because the inhibitor is made long after the
    // constructor's reference may be gone.
    m_wake = std::make_unique<AlarmWake>(services.store, [services](const QString &why) {
        return std::make_unique<LogindSleepInhibitor>(services.systemBus, services.console,
                                                      QGuiApplication::applicationDisplayName(), why);
    });
    connect(m_wake.get(), &AlarmWake::keepsAwakeChanged, this, &Alarms::keepsAwakeChanged);
    connect(m_scheduler.get(), &AlarmScheduler::planChanged, this, &Alarms::planWake);
    // The scheduler made its first plan in its own constructor, before planChanged was connected,
    // so that plan is handed over by hand.
    planWake();
    if (services.hearResume)
        m_promise->listenForResumeAside(services.systemBus);
}

QString AlarmServices::defaultAutostartFolder()
{
    // Usually ~/.config/autostart, where XDG desktops look for entries to start with the session.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

void Alarms::planWake()
{
    QString id;
    // With no ring ahead the moment is invalid and the id stays empty; AlarmWake then lets go of
    // its inhibitor and disarms its timer.
    const QDateTime next = m_scheduler->nextRing(&id);
    const std::optional<Alarm> alarm = m_book->alarm(id);
    m_wake->plan(m_services.clock->now(), next, alarm ? timeText(alarm->time) : QString());
}

bool Alarms::keepsAwake() const
{
    return m_wake->keepsAwake();
}

void Alarms::setKeepsAwake(bool on)
{
    m_wake->setKeepsAwake(on);
}

bool Alarms::canWakeTheMachine()
{
    return AlarmWake::canWakeTheMachine();
}

bool Alarms::startsWithSession() const
{
    return m_promise->startsWithSession();
}

void Alarms::setStartsWithSession(bool on)
{
    m_promise->setStartsWithSession(on);
}

// Defined here because the owned parts can only be deleted where their types are complete.
Alarms::~Alarms() = default;

QString Alarms::whatText(const QString &soundId, const QString &mixName) const
{
    // A mix goes before a sound. A sound that cannot be resolved shows its bare id, so the row is
    // not blank.
    if (!mixName.isEmpty())
        return mixName;
    if (m_services.sounds) {
        if (const std::optional<PlayableSound> sound = m_services.sounds->resolve(soundId))
            return sound->title;
    }
    return soundId;
}

QString Alarms::timeText(const QTime &time)
{
    // The locale's short form, without seconds where it has them (the C locale does).
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    // Takes the seconds out together with the separator before them: HH:mm:ss becomes HH:mm, and
    // HH.mm.ss becomes HH.mm.
    format.remove(QRegularExpression(QStringLiteral("[:.]?s+")));
    return QLocale().toString(time, format);
}

QVariantList Alarms::alarms() const
{
    QVariantList list;
    const QLocale locale;
    for (const Alarm &alarm : m_book->alarms()) {
        // Days are numbered from 1 for Monday to 7 for Sunday, as QLocale::dayName expects.
        QStringList days;
        for (int day : alarm.weekdays)
            days.append(locale.dayName(day, QLocale::ShortFormat));
        QVariantList weekdays;
        for (int day : alarm.weekdays)
            weekdays.append(day);
        list.append(QVariantMap{
            {QStringLiteral("alarmId"), alarm.id},
            {QStringLiteral("hour"), alarm.time.hour()},
            {QStringLiteral("minute"), alarm.time.minute()},
            {QStringLiteral("timeText"), timeText(alarm.time)},
            {QStringLiteral("weekdays"), weekdays},
            //: An alarm that rings once, at its next time of day.
            {QStringLiteral("daysText"), alarm.isOnce() ? tr("Once") : days.join(QStringLiteral(", "))},
            {QStringLiteral("soundId"), alarm.soundId},
            {QStringLiteral("mixName"), alarm.mixName},
            {QStringLiteral("whatText"), whatText(alarm.soundId, alarm.mixName)},
            {QStringLiteral("fadeMinutes"), alarm.fadeMinutes},
            {QStringLiteral("volume"), alarm.volume},
            {QStringLiteral("on"), alarm.enabled},
        });
    }
    return list;
}

QString Alarms::nextText() const
{
    const QDateTime next = m_scheduler->nextRing();
    if (!next.isValid())
        return {};
    // Whole minutes, rounded up: an alarm 30 seconds away is "in 1 min", never "in 0 min".
    const qint64 minutes = (m_services.clock->now().secsTo(next) + 59) / 60;
    // Rounding comes before the split, so 59 min 1 s counts as 60 and reads "in 1 h 0 min", and 7
    // h 30 min 10 s reads "in 7 h 31 min".
    if (minutes < 60)
        //: The time until the next alarm, under an hour.
        return tr("in %1 min").arg(minutes);
    //: The time until the next alarm: hours and minutes.
    return tr("in %1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

bool Alarms::canUndoRemove() const
{
    return m_book->canUndoRemove();
}

bool Alarms::anyOn() const
{
    return std::any_of(m_book->alarms().cbegin(), m_book->alarms().cend(), [](const Alarm &a) { return a.enabled; });
}

bool Alarms::ringing() const
{
    return m_ringer->isRinging();
}

QString Alarms::ringingText() const
{
    return m_ringer->description();
}

QList<int> Alarms::fadeChoices()
{
    return Alarm::fadeChoices();
}

// Fills a local copy, checks it, and only then puts it in the book, so a refused edit leaves the
// kept alarm as it was. An empty result means refused.
QString Alarms::save(const QString &id, int hour, int minute, const QList<int> &weekdays, const QString &soundId,
                     const QString &mixName, int fadeMinutes, double volume, bool on)
{
    Alarm alarm;
    // An empty id makes a new alarm. An id the book no longer knows is refused, so saving an edit
    // does not bring a removed alarm back.
    if (!id.isEmpty()) {
        const std::optional<Alarm> kept = m_book->alarm(id);
        if (!kept)
            return {};
        alarm = *kept;
    }
    alarm.time = QTime(hour, minute);
    alarm.weekdays.clear();
    // Days outside the week and repeats are dropped without failing the save: 7, 2, 2, 9 is kept
    // as 2, 7 once sorted.
    for (int day : weekdays)
        if (day >= 1 && day <= 7 && !alarm.weekdays.contains(day))
            alarm.weekdays.append(day);
    std::sort(alarm.weekdays.begin(), alarm.weekdays.end());
    // An alarm names a mix or a sound, not both; the mix wins when both are given.
    alarm.soundId = mixName.isEmpty() ? soundId : QString();
    alarm.mixName = mixName;
    alarm.fadeMinutes = fadeMinutes;
    alarm.volume = volume;
    alarm.enabled = on;
    // An edit is a new promise: a time moved later today rings today, even after a ring.
    alarm.lastRung = {};
    // An hour of 24 makes the time invalid and is caught here. The volume test is written as a
    // negated range so that NaN, which fails every comparison, is refused too.
    if (!alarm.time.isValid() || (alarm.soundId.isEmpty() && alarm.mixName.isEmpty()) ||
        !Alarm::fadeChoices().contains(alarm.fadeMinutes) || !(volume >= 0.0 && volume <= 1.0))
        return {};
    return m_book->put(alarm);
}

void Alarms::setOn(const QString &id, bool on)
{
    std::optional<Alarm> alarm = m_book->alarm(id);
    // Leaving early when nothing changes also keeps the date of the last ring; clearing it for an
    // alarm that is already on could let it ring twice in one day.
    if (!alarm || alarm->enabled == on)
        return;
    alarm->enabled = on;
    // Turned on again, the alarm may ring today even if it already rang today.
    if (on)
        alarm->lastRung = {};
    m_book->put(*alarm);
}

bool Alarms::remove(const QString &id)
{
    return m_book->remove(id);
}

bool Alarms::undoRemove()
{
    return m_book->undoRemove();
}

void Alarms::stop()
{
    m_ringer->stop();
}

void Alarms::snooze(int minutes)
{
    // Copied before the stop, which clears the ringer's alarm and with it the id the snooze needs.
    const std::optional<Alarm> alarm = m_ringer->ringingAlarm();
    // Only the two lengths the notification also offers are taken; any other number leaves the
    // alarm ringing.
    if (!alarm || (minutes != 5 && minutes != 10))
        return;
    m_ringer->stop();
    m_scheduler->snooze(alarm->id, std::chrono::minutes(minutes));
}

void Alarms::lookAgain()
{
    // Reached from the window or from logind's resume; a ring that came due during sleep is found
    // by this check.
    m_scheduler->lookAgain();
}
