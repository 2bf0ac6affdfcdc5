// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BreathPattern.h"
#include "CueSource.h"
#include "platform/Clock.h"
#include "playback/AudioOutput.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <list>
#include <memory>

// Plays the breathing cues: one short sound for an inhalation, one for a hold, one for an
// exhalation. Each cue is a stream of its own, which the sound server mixes with whatever else
// plays, so a cue never interrupts a sound; the stream is let go once the cue has been heard.
class BreathCuePlayer : public QObject {
    Q_OBJECT
public:
    // The cue files of the app's resources.
    static constexpr auto InhaleCue = ":/cues/Inhale.wav";
    static constexpr auto HoldCue = ":/cues/Hold.wav";
    static constexpr auto ExhaleCue = ":/cues/Exhale.wav";

    BreathCuePlayer(Clock *clock, AudioOutputFactory outputs, QObject *parent = nullptr);
    ~BreathCuePlayer() override;

    void play(BreathPhase phase);
    // Cues still being heard.
    int playingCount() const { return int(m_playing.size()); }

private:
    struct Playing;
    void release(Playing *cue);

    Clock *m_clock;
    AudioOutputFactory m_outputs;
    QHash<int, CueSound> m_sounds;
    std::list<std::unique_ptr<Playing>> m_playing;
};
