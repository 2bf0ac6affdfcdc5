// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Layers of what plays: adding, removing and the volumes of sounds (Mixer), saved mixes played
// back and restored, and the one output all layers share (MixOutput).
#include "catalogue/CatalogueSounds.h"
#include "catalogue/SoundAddressRule.h"
#include "catalogue/SoundListModel.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "playback/AudioPlayer.h"
#include "playback/MixOutput.h"
#include "playback/Mixer.h"
#include "playback/SampleLoop.h"
#include "playback/VolumeCurve.h"

#include <QAudioFormat>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
class RecordingPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    using StreamingPlayer::StreamingPlayer;
    float rate() const override { return playing ? 1.0f : 0.0f; }
    void play() override { playing = true; }
    void pause() override { playing = false; }
    bool playing = false;
};

// The real output at the platform boundary: it records what the mix asks of it.
class RecordingOutput : public AudioOutput {
    Q_OBJECT
public:
    using AudioOutput::AudioOutput;
    void start(QIODevice *from, bool startPaused) override
    {
        source = from;
        paused = startPaused;
        ++starts;
    }
    void pause() override { paused = true; }
    void resume() override { paused = false; }
    qint64 playedBytes() const override { return heard; }
    QIODevice *source = nullptr;
    bool paused = true;
    int starts = 0;
    qint64 heard = 0;
};

// An output that takes back what it queued, as the PulseAudio one does: it reads frames of the
// mix into its queue and writes the rewrites it is asked for over them.
class QueueingOutput : public RecordingOutput {
    Q_OBJECT
public:
    using RecordingOutput::RecordingOutput;
    qint64 changeableFrame() override { return changeable; }
    void rewriteQueued(qint64 from, qint64 frames, const Render &render) override
    {
        const qint64 queued = queue.size() / 4 - from;
        frames = frames < 0 ? queued : qMin(frames, queued);
        render(from, frames, queue.data() + from * 4);
        rewritten += frames;
    }
    void queueFrames(qint64 frames)
    {
        const qsizetype at = queue.size();
        queue.resize(at + frames * 4);
        source->read(queue.data() + at, frames * 4);
    }
    QByteArray queue;
    qint64 changeable = 0;
    qint64 rewritten = 0;
};

QAudioFormat mixFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QStringList titles(const Mixer &mixer)
{
    QStringList titles;
    for (const QVariant &layer : mixer.layers())
        titles.append(layer.toMap().value(QStringLiteral("title")).toString());
    return titles;
}
class MixerTest : public QObject {
    Q_OBJECT

    // One app's worth of playback over a catalogue of eight sounds, s1..s8 ("Sound 1"...).
    struct Fixture {
        explicit Fixture(const QString &settingsFile)
            : store(settingsFile)
        {
            QList<Sound> sounds;
            for (int i = 1; i <= 8; ++i)
                sounds.append(Sound{QStringLiteral("s%1").arg(i), QStringLiteral("Sound %1").arg(i)});
            catalogue.append(sounds);
        }
        // Every player made, in order (the empty ones too).
        QList<QPointer<RecordingPlayer>> made;
        StreamingPlayerFactory factory = [this](const QUrl &url, const AudioOutputFactory &) {
            auto player = std::make_unique<RecordingPlayer>(url);
            made.append(player.get());
            return player;
        };
        KeyValueStore store;
        SavedMixes saved{&store};
        SoundAddressRule rule{QUrl(QStringLiteral("file:///sounds/"))};
        SoundListModel catalogue{&rule};
        MixOutput output{[](const QAudioFormat &, QObject *parent) { return new RecordingOutput(parent); }};
        CatalogueSounds sounds{&catalogue};
        AudioPlayer audio{factory, nullptr, nullptr, &output, &sounds};
        ManualClock clock;
        Mixer mixer{&audio, &saved, &clock};

        RecordingPlayer *player(int layer) const
        {
            return layer == 0 ? static_cast<RecordingPlayer *>(audio.player()) : nullptr;
        }
    };

private slots:
    void init() { m_path = m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)); }

    // The first sound added plays at once; more join it, up to six, each once.
    void soundsJoinWhatPlays()
    {
        Fixture f(m_path);
        QVERIFY(f.mixer.addSound(QStringLiteral("s1")));
        QVERIFY(f.audio.isPlaying());
        QCOMPARE(f.audio.player()->currentItem(), f.rule.audioAddress(QStringLiteral("Sound 1")));
        StreamingPlayer *first = f.audio.player();
        for (int i = 2; i <= 6; ++i)
            QVERIFY(f.mixer.addSound(QStringLiteral("s%1").arg(i)));
        QVERIFY(!f.mixer.canAdd());
        QVERIFY(!f.mixer.addSound(QStringLiteral("s7")));
        QCOMPARE(f.audio.player(), first); // joining never replaces the first sound
        QCOMPARE(f.mixer.count(), 6);

        Fixture g(m_dir.filePath(QStringLiteral("other.ini")));
        g.mixer.addSound(QStringLiteral("s1"));
        QVERIFY(!g.mixer.addSound(QStringLiteral("s1")));
        QVERIFY(!g.mixer.addSound(QStringLiteral("nope")));
        QCOMPARE(g.mixer.count(), 1);
    }

    // Play and pause act on every layer; the media controls call the mix by its sounds.
    void layersPlayAndPauseTogether()
    {
        Fixture f(m_path);
        f.mixer.addSound(QStringLiteral("s1"));
        f.mixer.addSound(QStringLiteral("s2"));
        f.mixer.addSound(QStringLiteral("s3"));
        QList<RecordingPlayer *> live;
        for (const QPointer<RecordingPlayer> &player : f.made) {
            if (player && !player->currentItem().isEmpty())
                live.append(player);
        }
        QCOMPARE(live.size(), 3);
        QVERIFY(std::all_of(live.cbegin(), live.cend(), [](const RecordingPlayer *p) { return p->playing; }));
        QCOMPARE(f.audio.pauseCommand(), RemoteCommandStatus::Success);
        QVERIFY(std::none_of(live.cbegin(), live.cend(), [](const RecordingPlayer *p) { return p->playing; }));
        QCOMPARE(f.audio.playCommand(), RemoteCommandStatus::Success);
        QVERIFY(std::all_of(live.cbegin(), live.cend(), [](const RecordingPlayer *p) { return p->playing; }));
        QCOMPARE(f.mixer.title(), QStringLiteral("Sound 1, Sound 2, Sound 3"));
        QCOMPARE(f.audio.session()->nowPlaying()->title, QStringLiteral("Sound 1, Sound 2, Sound 3"));
    }

    void volumesFollowTheSliderCurve()
    {
        Fixture f(m_path);
        f.mixer.addSound(QStringLiteral("s1"));
        f.mixer.setLayerVolume(0, 0.5);
        QCOMPARE(f.output.layerGain(f.audio.layers().at(0).id), VolumeCurve::gainForPosition(0.5));
        QCOMPARE(f.mixer.layers().at(0).toMap().value(QStringLiteral("volume")).toDouble(), 0.5);
        f.mixer.setMasterVolume(0.25);
        QCOMPARE(f.output.masterGain(), VolumeCurve::gainForPosition(0.25));
        f.mixer.setLayerVolume(0, 3.0);
        QCOMPARE(f.output.layerGain(f.audio.layers().at(0).id), 1.0);

        // The media controls' Volume is the master volume, both ways.
        QCOMPARE(f.audio.session()->volume(), 0.25);
        f.audio.session()->requestVolume(0.4);
        QCOMPARE(f.mixer.masterVolume(), 0.4);
        QCOMPARE(f.output.masterGain(), VolumeCurve::gainForPosition(0.4));
        f.audio.session()->requestVolume(-2);
        QCOMPARE(f.mixer.masterVolume(), 0.0);
    }

    // Removing the first sound hands its place to the next, which plays on uninterrupted.
    void removingLayers()
    {
        Fixture f(m_path);
        for (const char *id : {"s1", "s2", "s3"})
            f.mixer.addSound(QString::fromLatin1(id));
        f.mixer.removeLayer(1);
        QCOMPARE(titles(f.mixer), (QStringList{QStringLiteral("Sound 1"), QStringLiteral("Sound 3")}));
        f.mixer.removeLayer(0);
        QCOMPARE(titles(f.mixer), QStringList{QStringLiteral("Sound 3")});
        QCOMPARE(f.audio.player()->currentItem(), f.rule.audioAddress(QStringLiteral("Sound 3")));
        QVERIFY(f.player(0)->playing);
        QVERIFY(f.audio.isPlaying());
        f.mixer.removeLayer(0);
        QCOMPARE(f.mixer.count(), 0);
        QVERIFY(!f.audio.isPlaying());
        QVERIFY(!f.audio.hasSound());
    }

    // A card's remove control takes its sound out by id; each layer's gain is its own, by the
    // layer's id, and stays with it when it becomes the first.
    void removingBySoundKeepsEachLayersGain()
    {
        Fixture f(m_path);
        for (const char *id : {"s1", "s2", "s3"})
            f.mixer.addSound(QString::fromLatin1(id));
        f.mixer.setLayerVolume(1, 0.3);
        const int second = f.audio.layers().at(1).id;
        f.mixer.removeSound(QStringLiteral("s1"));
        f.mixer.removeSound(QStringLiteral("nope"));
        QCOMPARE(f.mixer.soundIds(), (QStringList{QStringLiteral("s2"), QStringLiteral("s3")}));
        QCOMPARE(f.audio.layers().at(0).id, second);
        QCOMPARE(f.output.layerGain(second), VolumeCurve::gainForPosition(0.3));
        QCOMPARE(f.output.layerGain(f.audio.layers().at(1).id), 1.0);
        QCOMPARE(f.audio.session()->nowPlaying()->title, QStringLiteral("Sound 2, Sound 3"));
    }

    // A sound opened on its own (from the grid) replaces the whole mix, as before mixes.
    void openingASoundReplacesTheMix()
    {
        Fixture f(m_path);
        f.mixer.addSound(QStringLiteral("s1"));
        f.mixer.addSound(QStringLiteral("s2"));
        f.audio.loadSound(f.rule.audioAddress(QStringLiteral("Sound 5")), QStringLiteral("Sound 5"), {});
        QCOMPARE(titles(f.mixer), QStringList{QStringLiteral("Sound 5")});
    }

    // A saved mix plays all its sounds at their volumes, in place of what played; its name is
    // the title. A sound that left the catalogue is named and the rest plays.
    void savedMixPlaysBack()
    {
        Fixture f(m_path);
        f.mixer.addSound(QStringLiteral("s1"));
        f.mixer.addSound(QStringLiteral("s2"));
        f.mixer.setLayerVolume(1, 0.3);
        QVERIFY(f.mixer.saveMix(QStringLiteral("Evening")));
        QCOMPARE(f.mixer.mixName(), QStringLiteral("Evening"));
        QCOMPARE(f.audio.session()->nowPlaying()->title, QStringLiteral("Evening"));
        f.audio.stop();
        QCOMPARE(f.mixer.mixName(), QString());

        QVERIFY(f.mixer.playMix(QStringLiteral("Evening")));
        QVERIFY(f.audio.isPlaying());
        QCOMPARE(titles(f.mixer), (QStringList{QStringLiteral("Sound 1"), QStringLiteral("Sound 2")}));
        QCOMPARE(f.mixer.layers().at(1).toMap().value(QStringLiteral("volume")).toDouble(), 0.3);
        QCOMPARE(f.mixer.title(), QStringLiteral("Evening"));
        QVERIFY(!f.mixer.playMix(QStringLiteral("Nothing")));

        SavedMixes(&f.store).save(Mix{QStringLiteral("Gone"),
                                      {MixLayer{QStringLiteral("s99"), QStringLiteral("Old rain"), 1.0},
                                       MixLayer{QStringLiteral("s4"), QStringLiteral("Sound 4"), 1.0}}});
        QSignalSpy missing(&f.mixer, &Mixer::missingSoundsChanged);
        QVERIFY(f.mixer.playMix(QStringLiteral("Gone")));
        QCOMPARE(f.mixer.missingSounds(), QStringList{QStringLiteral("Old rain")});
        QCOMPARE(titles(f.mixer), QStringList{QStringLiteral("Sound 4")});
        QCOMPARE(missing.size(), 1);
    }

    // What played last comes back at the next launch, paused.
    void lastMixIsRestoredPaused()
    {
        {
            Fixture f(m_path);
            f.mixer.addSound(QStringLiteral("s2"));
            f.mixer.addSound(QStringLiteral("s3"));
            f.mixer.setLayerVolume(0, 0.6);
        }
        Fixture f(m_path);
        QVERIFY(f.mixer.restoreLastMix());
        QVERIFY(!f.audio.isPlaying());
        QCOMPARE(titles(f.mixer), (QStringList{QStringLiteral("Sound 2"), QStringLiteral("Sound 3")}));
        QCOMPARE(f.output.layerGain(f.audio.layers().at(0).id), VolumeCurve::gainForPosition(0.6));
        QCOMPARE(f.audio.session()->nowPlaying()->title, QStringLiteral("Sound 2, Sound 3"));
        QCOMPARE(f.audio.playCommand(), RemoteCommandStatus::Success);
        // Every layer plays, the first as the others.
        for (const AudioPlayer::Layer &layer : f.audio.layers())
            QVERIFY(static_cast<RecordingPlayer *>(layer.player.get())->playing);
    }

    // A drag moves a slider by many steps: the preferences file is written once the slider has
    // rested, with where it rests, and a mixer that goes mid-drag (the app quits) keeps it too.
    void aDragWritesThePreferencesOnce()
    {
        Fixture f(m_path);
        f.mixer.addSound(QStringLiteral("s1"));
        f.mixer.addSound(QStringLiteral("s2"));
        QSignalSpy writes(&f.store, &KeyValueStore::valueChanged);
        for (int step = 1; step <= 20; ++step) {
            f.mixer.setLayerVolume(1, 1.0 - step * 0.02);
            f.clock.advance(Mixer::storeDelay / 10);
        }
        QCOMPARE(writes.size(), 0);
        f.clock.advance(Mixer::storeDelay);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(f.saved.lastMix()->layers.at(1).volume, 0.6);

        f.mixer.setLayerVolume(1, 0.25);
        f.mixer.storePendingVolumes(); // the app quits mid-drag
        QCOMPARE(f.saved.lastMix()->layers.at(1).volume, 0.25);
        f.clock.advance(Mixer::storeDelay);
        QCOMPARE(writes.size(), 2);
    }

    void renamingThePlayingMixRenamesTheTitle()
    {
        Fixture f(m_path);
        f.mixer.addSound(QStringLiteral("s1"));
        f.mixer.saveMix(QStringLiteral("A"));
        QVERIFY(f.mixer.renameMix(QStringLiteral("A"), QStringLiteral("B")));
        QCOMPARE(f.mixer.mixName(), QStringLiteral("B"));
        QCOMPARE(f.mixer.savedMixNames(), QStringList{QStringLiteral("B")});
        QVERIFY(f.mixer.removeMix(QStringLiteral("B")));
        QVERIFY(f.mixer.canUndoRemove());
        QVERIFY(f.mixer.undoRemoveMix());
        QCOMPARE(f.mixer.savedMixNames(), QStringList{QStringLiteral("B")});
    }

    // All layers share one real output, made once a layer plays; it plays while any layer plays.
    void layersShareOneOutput()
    {
        MixOutput mix([](const QAudioFormat &, QObject *parent) { return new RecordingOutput(parent); });
        // The samples outlive the players, whose outputs read them until they go.
        SampleLoop first;
        SampleLoop second;
        QObject firstPlayer;
        QObject secondPlayer;
        mix.setLayerGain(2, 0.5); // before its output exists
        AudioOutput *a = mix.inputFactory(1)(mixFormat(), &firstPlayer);
        AudioOutput *b = mix.inputFactory(2)(mixFormat(), &secondPlayer);
        a->start(&first, true);
        b->start(&second, true);
        // Nothing plays yet: no stream waits corked (one restored paused came back near silent).
        QVERIFY(!mix.output());
        QCOMPARE(mix.device()->layerCount(), 2);
        b->resume();
        auto *output = static_cast<RecordingOutput *>(mix.output());
        QVERIFY(output);
        QCOMPARE(output->starts, 1);
        QCOMPARE(output->source, mix.device());
        QVERIFY(!output->paused);
        a->resume();
        b->pause();
        QVERIFY(!output->paused);
        a->pause();
        QVERIFY(output->paused);
        b->finish();
        QCOMPARE(mix.device()->layerCount(), 1);
        QCOMPARE(mix.layerCount(), 1);
        // Another format cannot be summed, nor played around the gains: it gets no output.
        QAudioFormat mono = mixFormat();
        mono.setChannelCount(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused a sound in another format")));
        QCOMPARE(mix.inputFactory(3)(mono, &firstPlayer), nullptr);
    }

    // A sound that joins what is already queued is heard from where the output can still take
    // the queue back: as its decoder hands samples over, the frames it fills in are queued again,
    // and once it has caught up the queue holds the mix as a fresh read would give it. Only the
    // frames filled in are mixed again, not the whole queue each time.
    void joiningSoundIsQueuedAgainAsItArrives()
    {
        MixOutput mix([](const QAudioFormat &, QObject *parent) { return new QueueingOutput(parent); });
        SampleLoop playing;
        playing.setFrameBytes(4);
        const std::vector<qint16> steady(2000, 1000);
        playing.append(reinterpret_cast<const char *>(steady.data()), qint64(steady.size() * 2));
        playing.finish();
        QObject firstPlayer;
        QObject joiningPlayer;
        mix.inputFactory(1)(mixFormat(), &firstPlayer)->start(&playing, false);
        auto *output = static_cast<QueueingOutput *>(mix.output());
        output->queueFrames(44100); // a second queued
        output->changeable = 4410;

        SampleLoop joining;
        joining.setFrameBytes(4);
        auto *input = qobject_cast<MixInput *>(mix.inputFactory(2)(mixFormat(), &joiningPlayer));
        input->start(&joining, false);
        QCOMPARE(mix.device()->lagFrames(input->deviceLayer()), 44100 - 4410);
        const std::vector<qint16> piece(2 * 10000, 2000);
        for (int i = 0; i < 4; ++i) // the last piece catches up and is queued at once
            joining.append(reinterpret_cast<const char *>(piece.data()), qint64(piece.size() * 2));
        QCOMPARE(mix.device()->lagFrames(input->deviceLayer()), 0);

        QByteArray fresh(output->queue.size() - 4410 * 4, Qt::Uninitialized);
        mix.device()->render(4410, 44100 - 4410, fresh.data());
        QVERIFY(fresh == output->queue.sliced(4410 * 4));
        QCOMPARE(reinterpret_cast<const qint16 *>(output->queue.constData())[2 * 30000], qint16(3000));
        QCOMPARE(output->rewritten, 44100 - 4410);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_run = 0;
};

// The test class too has internal linkage, like the helpers it holds: in a unity build this file
// is not the main file, and a class with external linkage must not hold types of no linkage.
} // namespace

QTEST_MAIN(MixerTest)
#include "tst_mixer.moc"
