// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "alarms/AlarmScheduler.h"
#include "alarms/Alarms.h"
#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "platform/NotificationCenter.h"
#include "playback/AudioPlayer.h"
#include "playback/MixOutput.h"
#include "playback/SavedMixes.h"
#include "playback/SoundResolver.h"
#include "timer/SleepTimer.h"
#include "timer/TimerController.h"

#include "LevelDoubles.h"

#include <QDBusConnection>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cmath>
#include <memory>

// Builds a scene for alarm tests in which time is a value the test moves. utc() gives the starting
// moment, the fixture's members wire clock, stores, mix, player and timer together, and open()
// then creates the alarms over them, so it must come before add(). A test moves the clock with
// minutes() and afterwards reads the rings and misses noted down, the level planned on the
// captured output, or the buttons of the last notification.
inline QDateTime utc(const char *iso)
{
    QDateTime moment = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    // Without a suffix the text is parsed as local time; this keeps the clock reading and relabels
    // it, so 06:00 stays 06:00 in UTC on a machine in any zone.
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

// Two sounds the catalogue knows; any other id is gone.
class TwoSounds : public SoundResolver {
public:
    std::optional<PlayableSound> resolve(const QString &soundId) const override
    {
        if (soundId != QLatin1String("rain") && soundId != QLatin1String("waves"))
            return std::nullopt;
        PlayableSound sound;
        sound.id = soundId;
        sound.title = soundId == QLatin1String("rain") ? QStringLiteral("Rain") : QStringLiteral("Waves");
        // For example, "rain" gives qrc:/rain.mp3.
        sound.audioAddress = QUrl(QStringLiteral("qrc:/%1.mp3").arg(soundId));
        sound.canPlay = true;
        return sound;
    }
};

// The whole of the alarms on a manual clock in one time zone, over a player whose level is
// followed on the clock, beside a countdown with its sleep fade.
struct AlarmFixture {
    QTemporaryDir dir;
    ManualClock clock;
    MemoryConsole console;
    // The path comes from dir, so dir has to be declared, and thus constructed, earlier.
    KeyValueStore store{dir.filePath(QStringLiteral("settings.ini"))};
    AppLifecycle lifecycle;
    MemoryNotificationCenter center{&clock, &lifecycle};
    TimerController timer{&clock, &console, &store, &lifecycle, &center};
    // Null until the mix first calls its factory below; the object is handed parent as its owner,
    // so this is only a way to look at it.
    LevelOutput *output = nullptr;
    MixOutput mix{[this](const QAudioFormat &, QObject *parent) {
        output = new LevelOutput(&clock, parent);
        return output;
    }};
    TwoSounds sounds;
    AudioPlayer audio{
        [](const QUrl &url, const AudioOutputFactory &input) { return std::make_unique<LevelPlayer>(url, input); },
        nullptr, nullptr, &mix, &sounds};
    SleepTimer sleep{&timer, &audio, &store};
    SavedMixes mixes{&store};
    QTimeZone zone;
    std::unique_ptr<Alarms> alarms;
    QList<QDateTime> rings;
    QList<QDateTime> missed;

    explicit AlarmFixture(const QDateTime &start = utc("2026-01-05T06:00:00"),
                          const QByteArray &zoneId = "Europe/Berlin")
        : clock(start)
        , zone(zoneId)
    {
        timer.screenCreated();
    }
    // Made after the stored alarms are in place, as at a launch; logind is looked for on the bus
    // given (the system bus unless told).
    Alarms &open(std::function<QDBusConnection()> systemBus = {})
    {
        AlarmServices services{&clock, &console, &store, &audio, [this](bool on) { sleep.giveWay(on); },
                               &mixes, &center,  &sounds};
        if (systemBus)
            services.systemBus = std::move(systemBus);
        // The zone is read at each call, so a test that assigns another one changes what later
        // calls see.
        alarms = std::make_unique<Alarms>(services, [this] { return zone; });
        // What is noted is the clock's reading when the signal arrives, not the moment the signal
        // carries.
        QObject::connect(alarms->scheduler(), &AlarmScheduler::ringing,
                         [this](const Alarm &, const QDateTime &) { rings.append(clock.now().toUTC()); });
        QObject::connect(alarms->scheduler(), &AlarmScheduler::missed,
                         [this](const Alarm &, const QDateTime &) { missed.append(clock.now().toUTC()); });
        return *alarms;
    }
    QString add(int hour, int minute, QList<int> weekdays = {}, int fade = 10, const QString &sound = "rain",
                const QString &mixName = {})
    {
        return alarms->save({}, hour, minute, weekdays, sound, mixName, fade, 1.0, true);
    }
    // Fractions work: 0.5 becomes 30000 ms.
    void minutes(double m) { clock.advance(std::chrono::milliseconds(std::llround(m * 60000))); }
    double levelIn(double seconds) const
    {
        // Looks ahead in the plan without moving the clock: 2.5 asks for the level 2500 ms from
        // now. The -1 means no output was made yet.
        return output ? output->levelAt(output->nowMs() + std::llround(seconds * 1000)) : -1;
    }
    QStringList actionsShown() const
    {
        QStringList ids;
        if (!center.presented.isEmpty())
            for (const NotificationAction &action : center.presented.constLast().request.content.actions)
                ids.append(action.identifier);
        return ids;
    }
};
