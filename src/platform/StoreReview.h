// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

// The store's review request. On the desktop it shows an in-app rating prompt on the app's
// window (ReviewPromptDialog.qml listens to reviewPromptRequested), whose rating button opens the
// review address. Without a window the request cannot be made.
class StoreReview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
public:
    using QObject::QObject;
    // False when there is no window to show the prompt on.
    virtual bool requestReview() = 0;

signals:
    void reviewPromptRequested();
};

// The desktop's scenes are the application's top-level windows: the request goes to the first
// one, which must be a Qt Quick window for the prompt to be drawn on.
class WindowStoreReview final : public StoreReview {
    Q_OBJECT
public:
    using StoreReview::StoreReview;
    bool requestReview() override;
};
