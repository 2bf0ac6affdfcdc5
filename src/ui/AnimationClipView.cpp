// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationClipView.h"

#include "VectorAnimation.h"
#include "WrapperAnimationView.h"

#include <QQmlEngine>

#include <algorithm>

// Turns the item's properties into commands for one inner player, created at completion. Setters
// before then only store values and emit signals, and completion applies them in a first update.
// From then on play and loop mode changes, a new parent and a return to frame -1 all lead to
// updateUIView, which picks between standing on a frame, playing and stopping. The player's
// callback feeds the result back through writePlay, which queues another update.
AnimationClipView::AnimationClipView(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(AnimationLoopModeKey::changes(), SIGNAL(changed()), this, SLOT(scheduleUpdate()));
}

AnimationClipView::~AnimationClipView() = default;

void AnimationClipView::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void AnimationClipView::setFilepath(const QString &path)
{
    if (m_filepath == path)
        return;
    m_filepath = path;
    emit filepathChanged();
}

void AnimationClipView::setAnimation(VectorAnimation *animation)
{
    if (m_animation == animation)
        return;
    m_animation = animation;
    emit animationChanged();
}

void AnimationClipView::setPlay(bool play)
{
    if (m_play == play)
        return;
    m_play = play;
    emit playChanged();
    if (isComponentComplete())
        updateUIView();
}

void AnimationClipView::setFrame(int frame)
{
    // Negative values all become -1, so going from -1 to -5 emits nothing.
    frame = std::max(frame, -1);
    if (m_frame == frame)
        return;
    m_frame = frame;
    emit frameChanged();
    if (!isComponentComplete() || !m_container)
        return;
    if (m_frame >= 0)
        m_container->showFrame(m_frame);
    else
        updateUIView();
}

void AnimationClipView::componentComplete()
{
    QQuickItem::componentComplete();
    // The container must exist first, since updateUIView returns at once without it.
    makeUIView();
    updateUIView();
}

void AnimationClipView::makeUIView()
{
    // A given animation wins over a name, and a name over a file path.
    VectorAnimation *animation = m_animation;
    if (!animation && (!m_name.isEmpty() || !m_filepath.isEmpty())) {
        m_ownAnimation = new VectorAnimation(this);
        if (!m_name.isEmpty())
            m_ownAnimation->setName(m_name);
        else
            m_ownAnimation->setFilepath(m_filepath);
        animation = m_ownAnimation;
    }
    m_container = new WrapperAnimationView(qmlEngine(this), animation, this);
    // Geometry changes before this point found no container, so the current size is copied here.
    m_container->setSize(size());
    emit containerChanged();
}

void AnimationClipView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_container)
        m_container->setSize(newGeometry.size());
}

void AnimationClipView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // A new parent may put the view under another loop mode setting.
    if (change == ItemParentHasChanged && isComponentComplete())
        scheduleUpdate();
}

void AnimationClipView::scheduleUpdate()
{
    if (m_updateScheduled || !isComponentComplete())
        return;
    m_updateScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the update runs, so a request raised during it queues another pass
            // instead of being dropped.
            m_updateScheduled = false;
            updateUIView();
        },
        Qt::QueuedConnection);
}

void AnimationClipView::updateUIView()
{
    if (!m_container)
        return;
    const AnimationLoopMode mode = AnimationLoopModeKey::resolve(this);
    if (!(mode == m_loopMode)) {
        m_loopMode = mode;
        emit loopModeChanged();
    }
    m_container->setLoopMode(m_loopMode);
    if (m_frame >= 0) {
        m_container->showFrame(m_frame);
    } else if (m_play) {
        // The callback may outlive the view, so it holds a guarded pointer.
        QPointer<AnimationClipView> self(this);
        m_container->play([self](bool finished) {
            if (self)
                self->writePlay(!finished);
        });
    } else {
        m_container->stop();
        // If stop() reports an interruption through the callback, play has just been written true;
        // this sets it back to false.
        writePlay(false);
    }
}

void AnimationClipView::writePlay(bool play)
{
    if (m_play == play)
        return;
    m_play = play;
    emit playChanged();
    // Queued rather than called directly, because this can run inside updateUIView.
    scheduleUpdate();
}
