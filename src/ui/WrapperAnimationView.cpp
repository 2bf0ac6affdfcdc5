#include "WrapperAnimationView.h"

#include "VectorAnimation.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <cmath>

namespace {

// Qt Lottie's values for its loops and direction properties.
constexpr int LottieInfinite = -1;
constexpr int LottieForward = 1;
constexpr int LottieReverse = -1;

} // namespace

WrapperAnimationView::WrapperAnimationView(QQmlEngine *engine, VectorAnimation *animation, QQuickItem *parent)
    : QQuickItem(parent)
{
    m_partialPass.setSingleShot(true);
    connect(&m_partialPass, &QTimer::timeout, this, [this] {
        if (!m_playing)
            return;
        QMetaObject::invokeMethod(m_animationView, "pause");
        complete(true);
    });

    QQmlComponent component(engine);
    component.setData("import Qt.labs.lottieqt\nLottieAnimation { autoPlay: false }", QUrl());
    QObject *created = component.create(qmlContext(parent));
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

    if (animation && animation->isValid()) {
        m_naturalWidth = animation->naturalWidth();
        m_naturalHeight = animation->naturalHeight();
        m_passMs = animation->passMilliseconds();
        m_animationView->setProperty("source", animation->source());
        // Ready = 2 in LottieAnimation.Status.
        m_ready = m_animationView->property("status").toInt() == 2;
        connect(m_animationView, SIGNAL(finished()), this, SLOT(passFinished()));
    }
    layoutAnimationView();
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
    if (!m_animationView)
        return;
    // Only endless looping is left to the player; every other mode is played one pass at a time.
    m_animationView->setProperty("loops", mode.kind() == AnimationLoopMode::Loop ? LottieInfinite : 1);
    if (mode.kind() == AnimationLoopMode::RepeatBackwards)
        m_reversed = true;
    else if (mode.kind() != AnimationLoopMode::AutoReverse)
        m_reversed = false;
    m_animationView->setProperty("direction", m_reversed ? LottieReverse : LottieForward);
}

void WrapperAnimationView::play(Completion completion)
{
    if (!m_ready)
        return;
    m_completion = std::move(completion);
    if (m_playing)
        return;
    setPlaying(true);
    m_passes = 0;
    m_reversed = m_mode.kind() == AnimationLoopMode::RepeatBackwards;
    if (counted() && !(m_mode.count() > 0)) {
        complete(true);
        return;
    }
    startPass();
}

void WrapperAnimationView::startPass()
{
    m_animationView->setProperty("direction", m_reversed ? LottieReverse : LottieForward);
    QMetaObject::invokeMethod(m_animationView, "start");
    if (counted()) {
        const double whole = std::floor(m_mode.count());
        const double part = m_mode.count() - whole;
        if (m_passes == int(whole) && part > 0)
            m_partialPass.start(int(std::lround(part * m_passMs)));
    }
}

void WrapperAnimationView::passFinished()
{
    if (!m_playing)
        return;
    switch (m_mode.kind()) {
    case AnimationLoopMode::PlayOnce:
        complete(true);
        return;
    case AnimationLoopMode::Loop:
        startPass();
        return;
    case AnimationLoopMode::AutoReverse:
        m_reversed = !m_reversed;
        startPass();
        return;
    case AnimationLoopMode::Repeat:
    case AnimationLoopMode::RepeatBackwards:
        ++m_passes;
        if (m_passes < std::ceil(m_mode.count()))
            startPass();
        else
            complete(true);
        return;
    }
}

void WrapperAnimationView::stop()
{
    const bool wasPlaying = m_playing;
    m_partialPass.stop();
    if (m_animationView)
        QMetaObject::invokeMethod(m_animationView, "stop");
    if (wasPlaying)
        complete(false);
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
