// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playback/CoverLoader.h"

#include <QQuickAsyncImageProvider>

// The views' covers, at "image://cover/<address, percent-encoded>": read by the cover loader
// (the covers' disk cache, size cap and timeout), decoded on the thread pool no larger than the
// view crops them to. A cover that cannot be had (a server away or too slow, a body too large
// or not a picture) is an ordinary event, not a fault of the view: it comes back as an empty
// picture, so its frame stays empty without a warning, and the loader's log says why.
class CoverImageProvider final : public QQuickAsyncImageProvider {
public:
    static constexpr const char *name = "cover";

    // loader lives on the interface thread and outlives the engine that owns this provider.
    explicit CoverImageProvider(NetworkCoverLoader &loader);

    // Called on the engine's image reader thread.
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    NetworkCoverLoader &m_loader;
};
