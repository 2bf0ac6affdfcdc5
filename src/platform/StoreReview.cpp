// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StoreReview.h"

#include <QGuiApplication>
#include <QQuickWindow>

// Signals for a prompt only when the first top-level window is a Qt Quick one; later windows are
// not tried.
bool WindowStoreReview::requestReview()
{
    const QWindowList scenes = QGuiApplication::topLevelWindows();
    if (scenes.isEmpty() || !qobject_cast<QQuickWindow *>(scenes.constFirst()))
        return false;
    emit reviewPromptRequested();
    return true;
}
