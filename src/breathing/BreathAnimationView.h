// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <qqmlintegration.h>

class VectorAnimation;

// Shows one frame of a vector animation, chosen by its owner, and keeps every frame it has drawn.
//
// The breathing animation walks the same frames breath after breath. Qt Lottie paints a frame
// afresh each time it is shown, and its large fills are spread over Qt's painting threads, which
// costs more than the drawing itself; so each frame is drawn once, by Qt Lottie's own painting,
// into a picture kept here, and shown from that picture every later time. The pictures are kept
// up to a budget (CacheBudgetBytes): the 275 frames of a breath at 200 x 200 take 44 MB; past the
// budget a frame is drawn each time it is shown, as a plain player would. They go with the view,
// and when the screen's pixel ratio changes.
//
// The player (a LottieAnimation) is in no window: it only prepares frames. The view stands on
// the last picture until the next one is ready, so it never shows a blank picture.
class BreathAnimationView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VectorAnimation *animation READ animation WRITE setAnimation NOTIFY animationChanged)
    // The frame to show, or -1 for none.
    Q_PROPERTY(int frame READ frame WRITE setFrame NOTIFY frameChanged)
    // The frame whose picture is on screen (-1 before the first is ready).
    Q_PROPERTY(int shownFrame READ shownFrame NOTIFY shownFrameChanged)
    Q_PROPERTY(int cachedFrames READ cachedFrames NOTIFY shownFrameChanged)
public:
    static constexpr qint64 CacheBudgetBytes = 48LL * 1024 * 1024;

    explicit BreathAnimationView(QQuickItem *parent = nullptr);
    ~BreathAnimationView() override;

    VectorAnimation *animation() const { return m_animation; }
    void setAnimation(VectorAnimation *animation);
    int frame() const { return m_frame; }
    void setFrame(int frame);
    int shownFrame() const { return m_shownFrame; }
    int cachedFrames() const { return int(m_cache.size()); }
    qint64 cachedBytes() const { return m_cachedBytes; }

signals:
    void animationChanged();
    void frameChanged();
    void shownFrameChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    void createPlayer();
    void showWanted();
    void askPlayer(int frame);
    bool drawFromPlayer();
    void show(int frame, const QImage &picture);
    void clearCache();
    qreal pixelRatio() const;

    QPointer<VectorAnimation> m_animation;
    QQuickItem *m_player = nullptr;
    int m_firstFrame = 0;
    int m_lastFrame = 0;
    int m_frame = -1;
    // The frame last asked of the player, and whether it has been drawn since.
    int m_asked = -1;
    int m_shownFrame = -1;
    QImage m_shown;
    bool m_newPicture = false;
    QHash<int, QImage> m_cache;
    qint64 m_cachedBytes = 0;
    // Asks the player again until the frame it was sent to is prepared.
    QTimer m_retry;
    int m_retries = 0;
};
