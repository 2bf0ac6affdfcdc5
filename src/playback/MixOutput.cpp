// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MixOutput.h"

#include "platform/LogCategories.h"

namespace {
QAudioFormat mixFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(MixDevice::channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}
} // namespace

MixOutput::MixOutput(AudioOutputFactory makeOutput, QObject *parent)
    : QObject(parent)
    , m_makeOutput(std::move(makeOutput))
    , m_format(mixFormat())
{
}

MixOutput::~MixOutput()
{
    // Players that outlive the mix keep inputs that play nothing.
    for (MixInput *input : std::as_const(m_inputs))
        input->m_mix = nullptr;
    if (m_output)
        m_output->finish();
}

AudioOutputFactory MixOutput::inputFactory(int layerId)
{
    QPointer<MixOutput> self(this);
    return [self, layerId](const QAudioFormat &format, QObject *player) -> AudioOutput * {
        if (!self)
            return nullptr;
        // Players decode to the mix's format; another one cannot be summed, and a stream of its
        // own would play it around the layer's and the master's gains.
        if (format != self->m_format) {
            qCWarning(lcMix) << "Refused a sound in another format than the mix's:" << format;
            return nullptr;
        }
        return new MixInput(self, layerId, player);
    };
}

qint64 MixOutput::framesFor(qint64 ms) const
{
    return ms * m_format.sampleRate() / 1000;
}

void MixOutput::setLayerGain(int layerId, double gain)
{
    m_gains.insert(layerId, gain);
    for (MixInput *input : std::as_const(m_inputs)) {
        if (input->m_layerId == layerId && input->m_layer && input->m_playing)
            changeLevels([&](qint64 from) { m_device.setLayerGain(input->m_layer, gain, framesFor(fadeMs), from); });
    }
}

double MixOutput::layerGain(int layerId) const
{
    return m_gains.value(layerId, 1.0);
}

void MixOutput::setLayerOptions(int layerId, const LayerOptions &options, quint64 seed)
{
    const LayerMotion motion(options, seed, m_format.sampleRate());
    m_motions.insert(layerId, motion);
    for (MixInput *input : std::as_const(m_inputs)) {
        if (input->m_layerId == layerId && input->m_layer) {
            changeLevels(
                [&](qint64 from) { m_device.setLayerMotion(input->m_layer, motion, from, framesFor(motionBlendMs)); });
        }
    }
}

LayerOptions MixOutput::layerOptions(int layerId) const
{
    return m_motions.value(layerId).options();
}

void MixOutput::forgetLayer(int layerId)
{
    m_gains.remove(layerId);
    m_motions.remove(layerId);
}

void MixOutput::setMasterGain(double gain)
{
    m_masterGain = gain;
    changeLevels([&](qint64 from) { m_device.setMasterGain(gain, framesFor(fadeMs), from); });
}

qint64 MixOutput::changeableFrame() const
{
    const qint64 frame = m_output ? m_output->changeableFrame() : -1;
    return frame < 0 ? -1 : m_outputOrigin + frame;
}

void MixOutput::requeue(qint64 from, qint64 to)
{
    if (!m_output || from < 0)
        return;
    // Never behind what the output can still take back.
    const qint64 changeable = changeableFrame();
    if (changeable < 0)
        return;
    from = qMax(from, changeable);
    if (to >= 0 && to <= from)
        return;
    m_output->rewriteQueued(
        from - m_outputOrigin, to < 0 ? -1 : to - from,
        [this](qint64 first, qint64 frames, char *into) { m_device.render(m_outputOrigin + first, frames, into); });
}

void MixOutput::planLevel(const QList<GainSchedule::Point> &msFromNow)
{
    // Kept in frames of the mix from the frame heard now: with no output yet nothing is heard,
    // and the plan waits for the stream, as the sound does.
    const qint64 now = heardFrame();
    m_levelPlan.clear();
    for (const GainSchedule::Point &point : msFromNow)
        m_levelPlan.append({now + framesFor(point.position), point.gain});
    if (m_output)
        m_output->planLevel(msFromNow);
}

void MixOutput::changeLevels(const std::function<void(qint64 fromFrame)> &change)
{
    // The change starts where the output can still take back what it queued, so it is heard
    // now rather than once the queue has played out.
    const qint64 from = changeableFrame();
    change(from < 0 ? m_device.framesRead() : from);
    requeue(from);
}

void MixOutput::inputStarted(MixInput *input, bool paused)
{
    m_inputs.append(input);
    input->m_playing = !paused;
    // A sound that joins a mix already queued joins where the output can still take it back,
    // so it is heard now; it lags until its samples have been read up to the frames read.
    const qint64 from = changeableFrame();
    input->m_layer = m_device.addLayer(input->m_source.data(), paused ? 0.0 : layerGain(input->m_layerId),
                                       framesFor(fadeMs), from, m_motions.value(input->m_layerId));
    input->m_startFrame = from < 0 ? m_device.framesRead() : from;
    updatePaused();
    if (m_device.lagFrames(input->m_layer) > 0) {
        connect(input->m_source, &QIODevice::readyRead, input, [this, input] { catchUp(input); });
        catchUp(input);
    }
}

void MixOutput::catchUp(MixInput *input)
{
    const qint64 from = m_device.catchUp(input->m_layer);
    if (from >= 0) {
        input->m_pendingFrom = input->m_pendingFrom < 0 ? from : qMin(input->m_pendingFrom, from);
        input->m_pendingTo = m_device.framesRead() - m_device.lagFrames(input->m_layer);
    }
    const bool caughtUp = m_device.lagFrames(input->m_layer) == 0;
    if (caughtUp && input->m_source)
        input->m_source->disconnect(input);
    // A requeue mixes again only the frames the layer filled in since the last one; they come at
    // most every catchUpMs while the sound is still decoding, and once more when it has caught up.
    if (input->m_pendingFrom < 0)
        return;
    if (caughtUp || !input->m_lastRequeue.isValid() || input->m_lastRequeue.hasExpired(catchUpMs)) {
        requeue(input->m_pendingFrom, input->m_pendingTo);
        input->m_pendingFrom = -1;
        input->m_lastRequeue.start();
    }
}

void MixOutput::inputPlaying(MixInput *input, bool playing)
{
    if (input->m_playing == playing)
        return;
    input->m_playing = playing;
    const bool others = std::any_of(m_inputs.cbegin(), m_inputs.cend(),
                                    [input](const MixInput *other) { return other != input && other->m_playing; });
    // With the whole mix paused the output stops and the layers keep their levels; a layer
    // paused alone while others play fades out of the mix.
    if (others || playing) {
        const double gain = playing ? layerGain(input->m_layerId) : 0.0;
        changeLevels([&](qint64 from) { m_device.setLayerGain(input->m_layer, gain, framesFor(fadeMs), from); });
    }
    updatePaused();
}

void MixOutput::inputFinished(MixInput *input)
{
    m_inputs.removeOne(input);
    // Samples already gone (their owner did not finish() first) leave with no fade.
    const qint64 from = changeableFrame();
    m_device.detachLayer(input->m_layer, input->m_source ? framesFor(fadeMs) : 0, from);
    requeue(from);
    updatePaused();
}

void MixOutput::ensureOutput()
{
    if (m_output)
        return;
    m_outputOrigin = m_device.framesRead();
    m_output = m_makeOutput(m_format, this);
    connect(m_output, &AudioOutput::failed, this, &MixOutput::outputFailed);
    m_outputPaused =
        std::none_of(m_inputs.cbegin(), m_inputs.cend(), [](const MixInput *input) { return input->m_playing; });
    m_output->start(&m_device, m_outputPaused);
    if (!m_levelPlan.isEmpty()) {
        QList<GainSchedule::Point> fromNow = m_levelPlan;
        for (GainSchedule::Point &point : fromNow)
            point.position = (point.position - m_outputOrigin) * 1000 / m_format.sampleRate();
        m_output->planLevel(fromNow);
    }
}

void MixOutput::outputFailed()
{
    // Replaced once by the portable output; if that fails too, the mix is silent.
    m_device.disconnect(m_output);
    m_output->deleteLater();
    m_output = nullptr;
    if (m_fellBack)
        return;
    m_fellBack = true;
    qCInfo(lcMix, "Mix output failed: playing through the portable output");
    m_makeOutput = createQtAudioOutput;
    ensureOutput();
}

void MixOutput::updatePaused()
{
    const bool paused =
        std::none_of(m_inputs.cbegin(), m_inputs.cend(), [](const MixInput *input) { return input->m_playing; });
    // The real output is made at the first play, never started paused: a stream that waited
    // corked with its queue full (a mix restored paused at launch) came back near silent.
    if (!m_output) {
        if (!paused)
            ensureOutput();
        return;
    }
    if (paused == m_outputPaused)
        return;
    m_outputPaused = paused;
    if (paused)
        m_output->pause();
    else
        m_output->resume();
}

qint64 MixOutput::heardFrame() const
{
    return m_output ? m_outputOrigin + m_output->playedBytes() / MixDevice::frameBytes : m_device.framesRead();
}

MixInput::MixInput(MixOutput *mix, int layerId, QObject *parent)
    : AudioOutput(parent)
    , m_mix(mix)
    , m_layerId(layerId)
{
}

MixInput::~MixInput()
{
    if (m_mix && m_layer)
        m_mix->inputFinished(this);
}

void MixInput::start(QIODevice *source, bool paused)
{
    m_source = source;
    if (m_mix)
        m_mix->inputStarted(this, paused);
}

void MixInput::pause()
{
    if (m_mix && m_layer)
        m_mix->inputPlaying(this, false);
}

void MixInput::resume()
{
    if (m_mix && m_layer)
        m_mix->inputPlaying(this, true);
}

qint64 MixInput::playedBytes() const
{
    if (!m_mix)
        return 0;
    return qMax<qint64>(0, m_mix->heardFrame() - m_startFrame) * MixDevice::frameBytes;
}

void MixInput::finish()
{
    // The mix copies the fade it needs now: the source may go as soon as this returns.
    delete this;
}
