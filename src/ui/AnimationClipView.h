// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationLoopMode.h"

#include <QPointer>
#include <QQuickItem>
#include <qqmlintegration.h>

#include "VectorAnimation.h"
#include "WrapperAnimationView.h"

// Puts one vector animation on screen and lets its owner start and stop it through `play`.
//
// The animation comes from `name` (one of the app's animations), `filepath`, or an already
// loaded `animation`; it is taken once, when the view is complete, and later changes are not
// handed to the player. A missing or unreadable animation gives an empty, transparent view.
// The view takes the size its parent gives it; the animation keeps its natural size inside,
// centred, and never extends beyond the view.
//
// At every update (completion, a change of `play`, of the loop mode in force, of the parent) the
// view hands the player the loop mode from AnimationLoopModeKey and then:
//  - while `play` is true, plays; when that playback stops, `play` is written back: false when
//    it ran to its end, true when it was interrupted;
//  - while `play` is false, stops and writes `play` back to false.
// Write-backs are made by the view itself, so an owner's binding on `play` stays in place and
// decides again whenever what it depends on changes (on a constant binding they change nothing).
// Each write-back that changes `play` is followed by a new update.
//
// Its owner may instead set `frame` (0 or more) to drive the animation itself: the view then
// stands on that frame, follows every change of it, and does not play; `play` is left as it is.
// Setting `frame` back to -1 hands the animation to `play` again.
class AnimationClipView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString filepath READ filepath WRITE setFilepath NOTIFY filepathChanged)
    Q_PROPERTY(VectorAnimation *animation READ animation WRITE setAnimation NOTIFY animationChanged)
    Q_PROPERTY(bool play READ play WRITE setPlay NOTIFY playChanged)
    Q_PROPERTY(int frame READ frame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(AnimationLoopMode loopMode READ loopMode NOTIFY loopModeChanged)
    Q_PROPERTY(WrapperAnimationView *container READ container NOTIFY containerChanged)
public:
    explicit AnimationClipView(QQuickItem *parent = nullptr);
    ~AnimationClipView() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString filepath() const { return m_filepath; }
    void setFilepath(const QString &path);
    VectorAnimation *animation() const { return m_animation; }
    void setAnimation(VectorAnimation *animation);

    // True unless the owner says otherwise: an animation created by name alone plays at once.
    bool play() const { return m_play; }
    void setPlay(bool play);

    int frame() const { return m_frame; }
    void setFrame(int frame);

    AnimationLoopMode loopMode() const { return m_loopMode; }
    WrapperAnimationView *container() const { return m_container; }

signals:
    void nameChanged();
    void filepathChanged();
    void animationChanged();
    void playChanged();
    void frameChanged();
    void loopModeChanged();
    void containerChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private slots:
    void scheduleUpdate();

private:
    void makeUIView();
    void updateUIView();
    void writePlay(bool play);

    QString m_name;
    QString m_filepath;
    QPointer<VectorAnimation> m_animation;
    VectorAnimation *m_ownAnimation = nullptr;
    bool m_play = true;
    int m_frame = -1;
    AnimationLoopMode m_loopMode;
    WrapperAnimationView *m_container = nullptr;
    bool m_updateScheduled = false;
};
