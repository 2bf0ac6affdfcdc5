// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationLoopMode.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <qqmlintegration.h>

#include <functional>

class QQmlEngine;
class VectorAnimation;

// The container of an animation view: hosts the player's own view (a Qt Lottie LottieAnimation)
// at the animation's natural size, centred, scaled down uniformly when the container is smaller,
// so that it never extends beyond the container; never scaled up. With no animation it holds an
// empty player and draws nothing.
//
// It also drives the player: endless loops, whole repeats and backward play are the player's
// own; auto-reverse turns round at the end of each pass and a fractional repeat ends on a timer.
// Every playback ends in one completion call, with true when it ran to its end and false when it
// was stopped.
class WrapperAnimationView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AnimationClipView with its animation")
    Q_PROPERTY(QQuickItem *animationView READ animationView NOTIFY animationViewChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    // The frame last put on screen by showFrame(), or -1.
    Q_PROPERTY(int shownFrame READ shownFrame NOTIFY shownFrameChanged)
public:
    // Creates the player's view for the animation (absent or invalid: an empty player).
    WrapperAnimationView(QQmlEngine *engine, VectorAnimation *animation, QQuickItem *parent);
    ~WrapperAnimationView() override;

    QQuickItem *animationView() const { return m_animationView; }
    bool isPlaying() const { return m_playing; }

    using Completion = std::function<void(bool finished)>;
    // Takes effect for the running playback and the next ones.
    void setLoopMode(const AnimationLoopMode &mode);
    // Starts playing from the beginning, or, when already playing, continues and only replaces
    // the completion. Does nothing without an animation.
    void play(Completion completion);
    // Ends playback (the first frame stays on screen); a running playback completes with false.
    void stop();
    // Stands the animation still on one frame (clamped to the animation's own), ending any
    // playback. Any frame may follow any other, back or forth.
    void showFrame(int frame);
    int shownFrame() const { return m_shownFrame; }

signals:
    void playingChanged();
    void animationViewChanged();
    void shownFrameChanged();

private slots:
    void passFinished();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layoutAnimationView();
    void createPlayer(bool autoPlay);
    void startPass();
    int passLoops() const;
    void complete(bool finished);
    void setPlaying(bool playing);
    bool counted() const;

    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_animationView;
    qreal m_naturalWidth = 0;
    qreal m_naturalHeight = 0;
    double m_passMs = 0;
    QUrl m_source;
    bool m_ready = false;
    int m_shownFrame = -1;

    AnimationLoopMode m_mode;
    Completion m_completion;
    bool m_playing = false;
    bool m_reversed = false;
    QTimer m_partialPass;
};
