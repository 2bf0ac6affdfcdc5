#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <qqmlintegration.h>

// The splash's timed steps. It asks for the main content 4 seconds after the splash first
// appeared.
class SplashController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
public:
    SplashController(Clock *clock, QObject *parent = nullptr);

    // Called when the splash is first shown; later calls do nothing.
    Q_INVOKABLE void startSplashAnimation();
    void advanceSplash();

signals:
    void mainContentRequested();

private:
    Clock *m_clock;
    bool m_started = false;
    TimerHandle m_advance;
};
