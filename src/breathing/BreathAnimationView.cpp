// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BreathAnimationView.h"

#include "ui/VectorAnimation.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <memory>

namespace {

// The player prepares a frame in well under a millisecond; until then it is asked again this
// often, for at most a second (a frame that draws nothing at all is left as it is).
constexpr int RetryMs = 4;
constexpr int MaxRetries = 250;

// The picture node and the texture it shows, which it owns: an image node's own ownership of
// replaced textures is not the same in every Qt version.
class PictureNode : public QSGNode {
public:
    QSGImageNode *image = nullptr;
    std::unique_ptr<QSGTexture> texture;
};

bool isBlank(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        if (std::any_of(line, line + picture.width(), [](quint32 pixel) { return pixel != 0; }))
            return false;
    }
    return true;
}

} // namespace

BreathAnimationView::BreathAnimationView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_frame >= 0 && m_frame != m_shownFrame && !drawFromPlayer() && ++m_retries < MaxRetries)
            m_retry.start();
    });
}

BreathAnimationView::~BreathAnimationView() = default;

void BreathAnimationView::setAnimation(VectorAnimation *animation)
{
    if (m_animation == animation)
        return;
    m_animation = animation;
    emit animationChanged();
    if (isComponentComplete())
        createPlayer();
}

void BreathAnimationView::setFrame(int frame)
{
    frame = std::max(frame, -1);
    if (m_frame == frame)
        return;
    m_frame = frame;
    emit frameChanged();
    showWanted();
}

void BreathAnimationView::componentComplete()
{
    QQuickItem::componentComplete();
    createPlayer();
}

void BreathAnimationView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Pictures drawn for another pixel ratio would show blurred or coarse.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        clearCache();
        m_shownFrame = -1;
        showWanted();
    }
}

void BreathAnimationView::createPlayer()
{
    delete m_player;
    m_player = nullptr;
    m_asked = -1;
    clearCache();
    if (!m_animation || !m_animation->isValid() || !qmlEngine(this))
        return;
    QQmlComponent component(qmlEngine(this));
    component.setData("import Qt.labs.lottieqt\nLottieAnimation { autoPlay: false }", QUrl());
    QObject *created = component.beginCreate(qmlContext(this));
    auto *player = qobject_cast<QQuickItem *>(created);
    if (!player) {
        qWarning("BreathAnimationView: no vector animation player: %s", qPrintable(component.errorString()));
        delete created;
        return;
    }
    QQmlEngine::setObjectOwnership(player, QQmlEngine::CppOwnership);
    // Outside any window, so that the scene graph never paints it: each of its paints moves its
    // playhead on and drops the frame it painted.
    player->setParent(this);
    player->setProperty("source", m_animation->source());
    component.completeCreate();
    // Ready = 2 in LottieAnimation.Status; it loads at once from a local file or a resource.
    if (player->property("status").toInt() != 2 || !qobject_cast<QQuickPaintedItem *>(player)) {
        delete player;
        return;
    }
    m_player = player;
    m_firstFrame = player->property("startFrame").toInt();
    m_lastFrame = player->property("endFrame").toInt();
    showWanted();
}

void BreathAnimationView::showWanted()
{
    m_retry.stop();
    if (m_frame < 0 || !m_player || !isComponentComplete() || m_frame == m_shownFrame)
        return;
    const int frame = std::clamp(m_frame, m_firstFrame, m_lastFrame);
    if (const auto cached = m_cache.constFind(frame); cached != m_cache.constEnd()) {
        show(frame, *cached);
        return;
    }
    askPlayer(frame);
    m_retries = 0;
    if (!drawFromPlayer())
        m_retry.start();
}

void BreathAnimationView::askPlayer(int frame)
{
    // Qt Lottie prepares frames ahead of the last one asked for, on a thread of its own, keeps
    // those ahead and drops the rest, and prepares no more while it holds enough. Asked for an
    // earlier frame (or the same one again) while it holds later ones, it would never prepare it.
    // So it is first sent to the last frame, which drops every other; the frame wanted then
    // follows in its wrap or is prepared afresh. A new player's holdings are unknown, so it takes
    // the same way. The detour is gotoAndPlay, stopped at once by the gotoAndStop that follows.
    if ((m_asked < 0 || frame <= m_asked) && m_asked != m_lastFrame && frame != m_lastFrame)
        QMetaObject::invokeMethod(m_player, "gotoAndPlay", Q_ARG(int, m_lastFrame));
    QMetaObject::invokeMethod(m_player, "gotoAndStop", Q_ARG(int, frame));
    m_asked = frame;
}

bool BreathAnimationView::drawFromPlayer()
{
    if (!m_player || !m_animation)
        return false;
    const qreal ratio = pixelRatio();
    QImage picture((QSizeF(m_animation->naturalWidth(), m_animation->naturalHeight()) * ratio).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        // As the scene graph sets up the painter of a smooth painted item (Qt Lottie's are).
        if (m_player->smooth() || m_player->antialiasing())
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
        // The player draws the frame it was sent to when it has prepared it, and nothing before.
        static_cast<QQuickPaintedItem *>(m_player)->paint(&painter);
    }
    if (isBlank(picture))
        return false;
    const int frame = m_asked;
    if (m_cachedBytes + picture.sizeInBytes() <= CacheBudgetBytes) {
        m_cache.insert(frame, picture);
        m_cachedBytes += picture.sizeInBytes();
    }
    show(frame, picture);
    return true;
}

void BreathAnimationView::show(int frame, const QImage &picture)
{
    m_shown = picture;
    m_newPicture = true;
    update();
    if (m_shownFrame != frame) {
        m_shownFrame = frame;
        emit shownFrameChanged();
    }
}

void BreathAnimationView::clearCache()
{
    m_cache.clear();
    m_cachedBytes = 0;
}

qreal BreathAnimationView::pixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

QSGNode *BreathAnimationView::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (m_shown.isNull() || !window() || !m_animation) {
        delete node;
        return nullptr;
    }
    auto *root = static_cast<PictureNode *>(node);
    if (!root) {
        root = new PictureNode;
        root->image = window()->createImageNode();
        root->image->setOwnsTexture(false);
        root->image->setFiltering(QSGTexture::Linear);
        root->appendChildNode(root->image);
    }
    if (m_newPicture) {
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(m_shown));
        root->image->setTexture(texture.get());
        root->texture = std::move(texture);
        m_newPicture = false;
    }
    // The animation's own size, centred, scaled down to fit and never up.
    const qreal w = m_animation->naturalWidth();
    const qreal h = m_animation->naturalHeight();
    const qreal scale = std::min({qreal(1), width() / w, height() / h});
    root->image->setRect(QRectF((width() - w * scale) / 2, (height() - h * scale) / 2, w * scale, h * scale));
    return root;
}
