#pragma once

#include <QObject>
#include <qqmlintegration.h>
#include <QPointer>
#include <QUrl>
#include <QWindow>

// The store's review request. On the desktop the "scene" is the app's window: the request
// shows an in-app rating prompt on it (ReviewPromptDialog.qml listens to reviewPromptRequested),
// whose rating button opens the review address. Without a window the request cannot be made.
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

class WindowStoreReview final : public StoreReview {
    Q_OBJECT
public:
    using StoreReview::StoreReview;
    void setWindow(QWindow *window) { m_window = window; }
    bool requestReview() override;

private:
    QPointer<QWindow> m_window;
};
