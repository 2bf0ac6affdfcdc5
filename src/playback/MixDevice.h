// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GainSchedule.h"
#include "LayerMotion.h"

#include <QIODevice>
#include <QMutex>

#include <vector>

// Several sounds heard as one: an output pulls 16-bit stereo frames from here, and each read
// pulls the same number of frames from every layer's source (a SampleLoop), sums them, each
// scaled by its own gain, then by the master gain, and limits the sum softly (SoftLimiter).
// A mix whose gains cannot pass full scale (one sound at full volume) is passed through exactly.
//
// Positions are frames of the mix as read (framesRead()); gains are GainSchedules on that
// timeline, so a ramp planned from framesRead() is in the next samples read. The output reads
// ahead of what is heard; so that a change is heard when it is made, each layer keeps what it
// read of its source for the last historyFrames, and render() mixes any of those frames again
// with the gains as they are now, for an output that rewrites what it has queued.
//
// Layers are added and changed on the owner's thread while the output reads on its own: the
// layers are behind a lock. A layer whose source is still decoding and has nothing yet is
// silent for that read; a read where no layer has anything returns nothing, and the next
// samples of any source wake the reader (readyRead).
class MixDevice final : public QIODevice {
    Q_OBJECT
public:
    static constexpr int channels = 2;
    static constexpr int frameBytes = channels * int(sizeof(qint16));
    static constexpr qint64 defaultHistoryFrames = 16 * 44100;
    // Frames mixed at a time (the sum of a block stays in the cache).
    static constexpr qint64 blockFrames = 1024;

    explicit MixDevice(qint64 historyFrames = defaultHistoryFrames, QObject *parent = nullptr);
    ~MixDevice() override;

    // Adds a source; its level rises from silence to gain over rampFrames. It joins at the next
    // frame read, or at fromFrame, a frame already read that an output can still take back: the
    // layer then lags, silent in the reads, until catchUp() has read its source up to them.
    // Its options move it as motion says from its first frame on. Answers the layer's id.
    int addLayer(QIODevice *source, double gain, qint64 rampFrames, qint64 fromFrame = -1,
                 const LayerMotion &motion = {});
    // Frames a lagging layer still has to read to reach the frames read (0 once it has).
    qint64 lagFrames(int id) const;
    // Reads what the lagging layer's source has, up to the frames read; answers the first frame
    // filled, or -1 when nothing was.
    qint64 catchUp(int id);
    // Moves a layer's level (or the master's) to gain over rampFrames from the frame given.
    void setLayerGain(int id, double gain, qint64 rampFrames, qint64 fromFrame);
    void setMasterGain(double gain, qint64 rampFrames, qint64 fromFrame);
    // What the layer's options do to it (LayerMotion), on the layer's timeline: frames since it
    // joined the mix. From fromFrame on, the old motion blends into the new over blendFrames.
    void setLayerMotion(int id, const LayerMotion &motion, qint64 fromFrame, qint64 blendFrames);
    // The mix frame the layer's timeline starts on.
    qint64 layerStart(int id) const;
    // Reads nothing more from the layer's source (it may go once this returns): it fades out
    // over fadeFrames from fromFrame (a frame an output can still take back; by default the
    // next one read), what that needs past the frames read is copied now, then the layer leaves.
    void detachLayer(int id, qint64 fadeFrames, qint64 fromFrame = -1);
    qint64 framesRead() const;
    int layerCount() const;

    // Mixes frames [from, from + frames) again into out with today's gains; frames no longer
    // kept (or not yet read) are silence. Answers the frames written.
    qint64 render(qint64 from, qint64 frames, char *out) const;

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Layer {
        int id = 0;
        QIODevice *source = nullptr;
        GainSchedule gain;
        // What the source gave, by mix frame (a ring of historyFrames frames).
        std::vector<qint16> history;
        // Frames of the copied tail still to read once detached, and where the layer ends.
        std::vector<qint16> tail;
        qsizetype tailRead = 0;
        qint64 endsAt = -1;
        // The mix frame up to which the history holds the source's samples; behind the frames
        // read while the layer lags.
        qint64 filledTo = 0;
        // Frames the last read took from it (the rest of that read is silence).
        qint64 pulled = 0;
        // The mix frame its motion's timeline starts on, its motion and the one it blends from.
        qint64 start = 0;
        LayerMotion motion;
        LayerMotion previousMotion;
        qint64 blendFrom = 0;
        qint64 blendFrames = 0;
        // The sound's pass once known (for a one-shot): its length and a start on the timeline.
        qint64 passFrames = -1;
        qint64 passStart = 0;
    };
    struct ChannelGains {
        float left = 1;
        float right = 1;
    };
    // What the layer's motion gives at mix frame m, and the next frame where that has a corner.
    static ChannelGains motionGains(const Layer &layer, qint64 m);
    static qint64 nextMotionCorner(const Layer &layer, qint64 m);
    // Whether the layer's motion does anything to mix frames from first on.
    static bool moves(const Layer &layer, qint64 first);
    // Tells a motion that wants it the length and start of the layer's sound's pass, once the
    // sound is known whole.
    void learnPass(Layer &layer);

    // The lock held. Reads up to frames of each layer into its history at m_framesRead and
    // answers how many frames the mix advances (0 when no layer had any).
    qint64 pullSources(qint64 frames);
    // Reads the layer's source into its history from mix frame at on; stops at a short read.
    qint64 fillFromSource(Layer &layer, qint64 at, qint64 frames);
    // Calls action(slot, span) for the runs of the ring that hold mix frames [first, first + frames).
    template<typename Action> void forEachRun(qint64 first, qint64 frames, Action action) const;
    qint64 renderLocked(qint64 from, qint64 frames, char *out) const;
    // Adds frames of the layer's history from mix frame first on, scaled by its gain, to sum.
    void sumLayer(const Layer &layer, qint64 first, qint64 frames, float *sum) const;
    // The same for a layer whose motion moves it: its gains follow the motion between corners.
    void sumMovingLayer(const Layer &layer, qint64 first, qint64 frames, float *sum) const;
    // Scales a block's sum by the master gain and brings it into 16 bits (limited unless exact).
    void convert(float *sum, qint64 first, qint64 frames, bool exact, qint16 *out) const;
    void dropEndedLayers();
    Layer *layer(int id);
    void wakeReader();

    mutable QMutex m_lock;
    std::vector<Layer> m_layers;
    GainSchedule m_master;
    qint64 m_historyFrames;
    qint64 m_framesRead = 0;
    int m_nextId = 1;
};
