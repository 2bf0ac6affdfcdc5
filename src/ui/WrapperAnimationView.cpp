// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrapperAnimationView.h"

#include "VectorAnimation.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace {

// Qt Lottie's values for its loops and direction properties.
constexpr int LottieInfinite = -1;
constexpr int LottieForward = 1;
constexpr int LottieReverse = -1;
// Frames Qt Lottie renders ahead as soon as an animation is loaded (its default cache size).
constexpr int PrerenderedFrames = 2;

} // namespace

WrapperAnimationView::WrapperAnimationView(QQmlEngine *engine, VectorAnimation *animation, QQuickItem *parent)
    : QQuickItem(parent)
    , m_engine(engine)
{
    m_partialPass.setSingleShot(true);
    connect(&m_partialPass, &QTimer::timeout, this, [this] {
        if (!m_playing)
            return;
        QMetaObject::invokeMethod(m_animationView, "pause");
        complete(true);
    });
    if (animation && animation->isValid()) {
        m_naturalWidth = animation->naturalWidth();
        m_naturalHeight = animation->naturalHeight();
        m_passMs = animation->passMilliseconds();
        m_source = animation->source();
    }
    createPlayer(false);
}

void WrapperAnimationView::createPlayer(bool play)
{
    // Qt Lottie prerenders frames on a shared thread. When the playhead jumps onto frames that
    // thread has already cached (which start(), play(), pause() and stop() all do once it has
    // run ahead), it renders those frames again, fills its cache with frames nobody will ask
    // for, and the animation stalls for good. So a player is never rewound: every playback gets
    // a fresh player, and it starts just past the frames prerendered at load (never more than
    // the cache holds, two by default), which drops them instead.
    if (m_animationView) {
        m_animationView->setVisible(false);
        m_animationView->deleteLater();
    }
    QQmlComponent component(m_engine);
    component.setData("import Qt.labs.lottieqt\nLottieAnimation { autoPlay: false }", QUrl());
    QObject *created = component.beginCreate(qmlContext(parentItem()));
    m_animationView = qobject_cast<QQuickItem *>(created);
    if (!m_animationView) {
        qWarning("WrapperAnimationView: no vector animation player: %s", qPrintable(component.errorString()));
        delete created;
        return;
    }
    QQmlEngine::setObjectOwnership(m_animationView, QQmlEngine::CppOwnership);
    m_animationView->setParent(this);
    m_animationView->setParentItem(this);
    m_animationView->setTransformOrigin(QQuickItem::Center);
    m_animationView->setProperty("loops", passLoops());
    m_animationView->setProperty("direction", m_reversed ? LottieReverse : LottieForward);
    if (!m_source.isEmpty())
        m_animationView->setProperty("source", m_source);
    component.completeCreate();
    // Ready = 2 in LottieAnimation.Status.
    m_ready = !m_source.isEmpty() && m_animationView->property("status").toInt() == 2;
    layoutAnimationView();
    if (m_ready) {
        connect(m_animationView, SIGNAL(finished()), this, SLOT(passFinished()));
        if (play) {
            const int first = m_animationView->property("startFrame").toInt();
            const int last = m_animationView->property("endFrame").toInt();
            const int frame =
                m_reversed ? std::max(first, last - PrerenderedFrames) : std::min(last, first + PrerenderedFrames);
            QMetaObject::invokeMethod(m_animationView, "gotoAndPlay", Q_ARG(int, frame));
        }
    }
    emit animationViewChanged();
}

int WrapperAnimationView::passLoops() const
{
    switch (m_mode.kind()) {
    case AnimationLoopMode::Loop:
        return LottieInfinite;
    case AnimationLoopMode::Repeat:
    case AnimationLoopMode::RepeatBackwards:
        return std::max(1, int(std::ceil(m_mode.count())));
    default:
        return 1;
    }
}

WrapperAnimationView::~WrapperAnimationView()
{
    // The player dies with its container; a pending completion is dropped, never called on a
    // destroyed view.
    m_completion = nullptr;
}

void WrapperAnimationView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layoutAnimationView();
}

void WrapperAnimationView::layoutAnimationView()
{
    if (!m_animationView)
        return;
    // The player paints the animation at its own size; the item keeps that size and is scaled
    // about its centre, so what shows is centred and fits inside the container.
    m_animationView->setSize(QSizeF(m_naturalWidth, m_naturalHeight));
    m_animationView->setPosition(QPointF((width() - m_naturalWidth) / 2, (height() - m_naturalHeight) / 2));
    qreal scale = 1;
    if (m_naturalWidth > 0 && m_naturalHeight > 0)
        scale = std::min({qreal(1), width() / m_naturalWidth, height() / m_naturalHeight});
    m_animationView->setScale(std::max(scale, qreal(0)));
}

bool WrapperAnimationView::counted() const
{
    return m_mode.kind() == AnimationLoopMode::Repeat || m_mode.kind() == AnimationLoopMode::RepeatBackwards;
}

void WrapperAnimationView::setLoopMode(const AnimationLoopMode &mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    // The running player takes the new repeat count at once; a change of direction waits for the
    // next pass.
    if (m_animationView)
        m_animationView->setProperty("loops", passLoops());
}

void WrapperAnimationView::play(Completion completion)
{
    if (!m_ready)
        return;
    m_completion = std::move(completion);
    if (m_playing)
        return;
    setPlaying(true);
    m_reversed = m_mode.kind() == AnimationLoopMode::RepeatBackwards;
    if (counted() && !(m_mode.count() > 0)) {
        complete(true);
        return;
    }
    startPass();
    if (counted() && std::floor(m_mode.count()) != m_mode.count())
        m_partialPass.start(int(std::lround(m_mode.count() * m_passMs)));
}

void WrapperAnimationView::startPass()
{
    createPlayer(true);
    if (m_shownFrame != -1) {
        m_shownFrame = -1;
        emit shownFrameChanged();
    }
}

void WrapperAnimationView::passFinished()
{
    if (!m_playing || sender() != m_animationView)
        return;
    if (m_mode.kind() == AnimationLoopMode::AutoReverse) {
        m_reversed = !m_reversed;
        startPass();
        return;
    }
    complete(true);
}

void WrapperAnimationView::stop()
{
    const bool wasPlaying = m_playing;
    m_partialPass.stop();
    // Pausing ends playback and keeps the current frame on screen; the next play starts over.
    if (m_animationView)
        QMetaObject::invokeMethod(m_animationView, "pause");
    if (wasPlaying)
        complete(false);
}

void WrapperAnimationView::showFrame(int frame)
{
    if (!m_ready)
        return;
    if (m_playing)
        stop();
    const int first = m_animationView->property("startFrame").toInt();
    const int last = m_animationView->property("endFrame").toInt();
    frame = std::clamp(frame, first, last);
    // Asking again for the frame on screen would wait for a frame the prerender thread has
    // already handed over and dropped, and would never come.
    if (frame == m_shownFrame)
        return;
    // The prerender thread keeps the frames after the last one asked for and renders ahead of
    // it, wrapping from the last frame to the first. Asking for an earlier frame while its cache
    // holds later ones would wait for ever (see createPlayer), so it is first sent to the last
    // frame, which drops every other: the earlier frame then either follows it in the wrap or
    // is rendered afresh. A new player's cache is unknown (it may have painted its first frame
    // already), so it is treated the same way. The detour is gotoAndPlay, stopped at once by
    // the gotoAndStop that follows: gotoAndStop would also wait for the last frame to be drawn
    // and, when it arrives, draw whatever frame is current then, ready or not (a blank picture).
    if ((m_shownFrame < 0 || frame < m_shownFrame) && m_shownFrame != last && frame != last)
        QMetaObject::invokeMethod(m_animationView, "gotoAndPlay", Q_ARG(int, last));
    QMetaObject::invokeMethod(m_animationView, "gotoAndStop", Q_ARG(int, frame));
    m_shownFrame = frame;
    emit shownFrameChanged();
}

void WrapperAnimationView::complete(bool finished)
{
    m_partialPass.stop();
    setPlaying(false);
    if (Completion completion = std::exchange(m_completion, nullptr))
        completion(finished);
}

void WrapperAnimationView::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged();
}
