// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "MixDevice.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>

class MixInput;

// The one output every sound of the app plays through. A sound's player gets, from
// inputFactory(), an AudioOutput that is a layer of this mix (a MixInput); the layers are summed
// in a MixDevice, and one real output (a single PulseAudio stream: one entry in the sound
// server, one set of wake-ups) plays the sum. It is made when a layer first plays, plays while
// any layer plays and is paused when none does.
//
// Layers are named by the ids their owner (AudioPlayer) gives them: a layer's gain is set by its
// id, before or after its player has made its input. A layer joins and leaves with a short fade.
// The level plan of the whole mix (the sleep fade) is kept on the stream's timeline, in frames
// of the mix, so an output made after the plan starts from where the plan is.
class MixOutput : public QObject {
    Q_OBJECT
public:
    static constexpr int fadeMs = 250;
    static constexpr int catchUpMs = 150;
    // A change of a layer's options moves from the old motion to the new over this.
    static constexpr int motionBlendMs = 2000;

    explicit MixOutput(AudioOutputFactory makeOutput = createAudioOutput, QObject *parent = nullptr);
    ~MixOutput() override;

    // Outputs for the player of the layer with this id: each one a layer of this mix. A sound in
    // another format than the mix's cannot be summed: it gets no output, and one log line says so.
    AudioOutputFactory inputFactory(int layerId);

    // The gain of a layer's sound (1 is the sound as decoded) and of the whole mix.
    void setLayerGain(int layerId, double gain);
    double layerGain(int layerId) const;
    // What the layer's options do to it (drift, now and then, placement), drawn from seed; set
    // before its player makes its input, it applies from the layer's first frame.
    void setLayerOptions(int layerId, const LayerOptions &options, quint64 seed);
    LayerOptions layerOptions(int layerId) const;
    // The layer is gone for good (its input, if any, leaves as its player goes): its gain too.
    void forgetLayer(int layerId);
    void setMasterGain(double gain);
    // The level of the whole mix from now on (the sleep fade; see AudioOutput::planLevel).
    void planLevel(const QList<GainSchedule::Point> &msFromNow);
    double masterGain() const { return m_masterGain; }
    // Whether the real output failed and was replaced by the portable one.
    bool fellBack() const { return m_fellBack; }

    MixDevice *device() { return &m_device; }
    int layerCount() const { return int(m_inputs.size()); }
    // The real output, once a layer has first played.
    AudioOutput *output() const { return m_output; }

private:
    friend class MixInput;
    void inputStarted(MixInput *input, bool paused);
    void inputPlaying(MixInput *input, bool playing);
    void inputFinished(MixInput *input);
    qint64 framesFor(qint64 ms) const;
    // Runs change with the mix frame a change of level should start from, then has the output
    // queue the changed samples again.
    void changeLevels(const std::function<void(qint64 fromFrame)> &change);
    // The first mix frame the output can still take back, or -1.
    qint64 changeableFrame() const;
    // Has the output queue the mix again from from (or the first frame it can) up to to, or to
    // what it read when to is negative.
    void requeue(qint64 from, qint64 to = -1);
    void catchUp(MixInput *input);
    // The mix frame being heard.
    qint64 heardFrame() const;
    void ensureOutput();
    void outputFailed();
    void updatePaused();

    AudioOutputFactory m_makeOutput;
    QAudioFormat m_format;
    MixDevice m_device;
    AudioOutput *m_output = nullptr;
    // The mix frame the output's stream started on.
    qint64 m_outputOrigin = 0;
    QList<MixInput *> m_inputs;
    QHash<int, double> m_gains;
    QHash<int, LayerMotion> m_motions;
    double m_masterGain = 1.0;
    // The last level plan, its positions frames of the mix, for an output made after it.
    QList<GainSchedule::Point> m_levelPlan;
    bool m_outputPaused = true;
    bool m_fellBack = false;
};

// A sound's output that is one layer of a MixOutput, for the layer its owner named. Its source is
// read by the mix from the frame it starts on; what it reports heard is counted from there.
class MixInput final : public AudioOutput {
    Q_OBJECT
public:
    MixInput(MixOutput *mix, int layerId, QObject *parent);
    ~MixInput() override;

    void start(QIODevice *source, bool paused) override;
    void pause() override;
    void resume() override;
    qint64 playedBytes() const override;
    void finish() override;

    // The owner's id of the layer, and the mix device's.
    int layerId() const { return m_layerId; }
    int deviceLayer() const { return m_layer; }
    bool isPlaying() const { return m_playing; }

private:
    friend class MixOutput;
    QPointer<MixOutput> m_mix;
    QPointer<QIODevice> m_source;
    // A joining layer's frames filled in and not yet queued again ([from, to) of the mix), and
    // when that was last done.
    qint64 m_pendingFrom = -1;
    qint64 m_pendingTo = -1;
    QElapsedTimer m_lastRequeue;
    int m_layerId = 0;
    int m_layer = 0;
    qint64 m_startFrame = 0;
    bool m_playing = false;
};
