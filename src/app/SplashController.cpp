#include "SplashController.h"

using namespace std::chrono_literals;

SplashController::SplashController(Clock *clock, QObject *parent) : QObject(parent), m_clock(clock) {}

void SplashController::startSplashAnimation()
{
    if (m_started)
        return;
    m_started = true;
    m_advance = m_clock->singleShot(4s, [this] { advanceSplash(); });
}

void SplashController::advanceSplash()
{
    emit mainContentRequested();
}
