#include "SystemClock.h"

#include <QTimer>

namespace {

class QTimerTask final : public ScheduledTask {
public:
    QTimerTask(std::chrono::milliseconds interval, bool repeating, Clock::Callback callback)
        : m_callback(std::move(callback))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(!repeating);
        m_timer.setInterval(interval);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Copy first: the callback may cancel this very task.
            auto callback = m_callback;
            callback();
        });
        m_timer.start();
    }
    void cancel() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    Clock::Callback m_callback;
};

} // namespace

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

TimerHandle SystemClock::singleShot(std::chrono::milliseconds delay, Callback callback)
{
    return TimerHandle(std::make_unique<QTimerTask>(delay, false, std::move(callback)));
}

TimerHandle SystemClock::repeating(std::chrono::milliseconds period, Callback callback)
{
    return TimerHandle(std::make_unique<QTimerTask>(period, true, std::move(callback)));
}
