// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BreathCuePlayer.h"

#include "platform/LogCategories.h"

#include <QFile>

namespace {

// Time the sound server may take beyond the cue's own length before all of it is heard.
constexpr std::chrono::milliseconds HeardMargin{500};

const char *cueFile(BreathPhase phase)
{
    switch (phase) {
    case BreathPhase::Inhalation:
        return BreathCuePlayer::InhaleCue;
    case BreathPhase::Exhalation:
        return BreathCuePlayer::ExhaleCue;
    case BreathPhase::Hold:
    case BreathPhase::HoldAfter:
        break;
    }
    return BreathCuePlayer::HoldCue;
}

} // namespace

struct BreathCuePlayer::Playing {
    std::unique_ptr<CueSource> source;
    QPointer<AudioOutput> output;
    TimerHandle heard;
};

BreathCuePlayer::BreathCuePlayer(Clock *clock, AudioOutputFactory outputs, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_outputs(std::move(outputs))
{
}

BreathCuePlayer::~BreathCuePlayer()
{
    while (!m_playing.empty())
        release(m_playing.front().get());
}

void BreathCuePlayer::play(BreathPhase phase)
{
    // Decoded on first use: a person who never switches the cues on never loads them.
    const int key = phase == BreathPhase::HoldAfter ? int(BreathPhase::Hold) : int(phase);
    auto found = m_sounds.find(key);
    if (found == m_sounds.end()) {
        QFile file(QString::fromLatin1(cueFile(phase)));
        found = m_sounds.insert(key, file.open(QIODevice::ReadOnly) ? CueSound::fromWave(file.readAll()) : CueSound{});
    }
    const CueSound &sound = found.value();
    if (!sound.isValid()) {
        qCDebug(lcPlayback, "breathing cue %s cannot be read", cueFile(phase));
        return;
    }
    AudioOutput *output = m_outputs ? m_outputs(sound.format, this) : nullptr;
    if (!output) {
        qCDebug(lcPlayback, "no output for the breathing cue");
        return;
    }
    auto cue = std::make_unique<Playing>();
    Playing *raw = cue.get();
    cue->source = std::make_unique<CueSource>(sound.samples);
    cue->output = output;
    connect(output, &AudioOutput::failed, this, [this, raw] { release(raw); });
    cue->heard =
        m_clock->singleShot(std::chrono::milliseconds(sound.durationMs()) + HeardMargin, [this, raw] { release(raw); });
    m_playing.push_back(std::move(cue));
    // A cue rises softly by itself; the output's fade in, longer than the cue, would hide it.
    output->setFadeIn(false);
    output->start(raw->source.get(), false);
}

void BreathCuePlayer::release(Playing *cue)
{
    for (auto it = m_playing.begin(); it != m_playing.end(); ++it) {
        if (it->get() != cue)
            continue;
        std::unique_ptr<Playing> done = std::move(*it);
        m_playing.erase(it);
        done->heard.cancel();
        // The output stops reading the source at once, so the source may go right after.
        if (done->output) {
            done->output->disconnect(this);
            done->output->finish();
        }
        return;
    }
}
