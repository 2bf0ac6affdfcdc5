// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A real countdown on the system clock: how long from its first counted second to the end
// processing, against the chosen duration. Beside it, as the baseline, a plain one-second
// QTimer whose ticks are counted, the way a naive countdown would keep time.
//
// Usage: bench_timer_drift [seconds]   (default 120)

#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemClock.h"
#include "timer/TimerController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Notes when the count's lines are written.
class TimedConsole final : public Console {
public:
    explicit TimedConsole(const QElapsedTimer &since)
        : m_since(since)
    {
    }
    void printLine(const QString &line) override
    {
        const qint64 ns = m_since.nsecsElapsed();
        if (line == QLatin1String("1"))
            firstSecond = ns;
        if (line == TimerController::DoneOnTickLine) {
            end = ns;
            QCoreApplication::quit();
        }
    }
    std::optional<qint64> firstSecond;
    std::optional<qint64> end;

private:
    const QElapsedTimer &m_since;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 120;
    if (seconds <= 0 || seconds > 60 * 3600) {
        std::fprintf(stderr, "usage: bench_timer_drift [seconds]\n");
        return 2;
    }

    QElapsedTimer since;
    since.start();
    QTemporaryDir dir;
    SystemClock clock;
    TimedConsole console(since);
    KeyValueStore store(dir.filePath(QStringLiteral("settings.ini")));
    AppLifecycle lifecycle;
    MemoryNotificationCenter center(&clock, &lifecycle);
    TimerController timer(&clock, &console, &store, &lifecycle, &center);

    // The baseline: count the ticks of a default one-second timer.
    QTimer naive;
    naive.setInterval(1000);
    int naiveTicks = 0;
    qint64 naiveFirst = 0;
    qint64 naiveEnd = 0;
    QObject::connect(&naive, &QTimer::timeout, [&] {
        ++naiveTicks;
        if (naiveTicks == 1)
            naiveFirst = since.nsecsElapsed();
        if (naiveTicks == seconds + 1)
            naiveEnd = since.nsecsElapsed();
    });

    timer.setHours(seconds / 3600);
    timer.setMin(seconds % 3600 / 60);
    timer.setSecT(seconds % 60);
    timer.play();
    timer.selectTime();
    timer.play();
    naive.start();
    app.exec();
    // The naive counter may need a moment more.
    while (naiveEnd == 0 && since.nsecsElapsed() < qint64(seconds + 10) * 1000000000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);

    if (!console.firstSecond || !console.end) {
        std::printf("the countdown did not end\n");
        return 1;
    }
    const double measured = double(*console.end - *console.firstSecond) / 1e9;
    const double naiveMeasured = double(naiveEnd - naiveFirst) / 1e9;
    const double errorMs = (measured - seconds) * 1000;
    std::printf(
        "countdown of %d s: first counted second to end processing %.4f s (error %+.1f ms, goal within 50 ms)\n",
        seconds, measured, errorMs);
    std::printf("baseline, %d ticks of a default 1 s QTimer counted: %.4f s (error %+.1f ms)\n", seconds, naiveMeasured,
                (naiveMeasured - seconds) * 1000);
    std::printf("ratio: %.5f (measured / chosen duration, goal 1 +- %.5f)\n", measured / seconds, 0.05 / seconds);
    std::printf("result: %s\n", qAbs(errorMs) <= 50 ? "within goal" : "OUTSIDE GOAL");
    return 0;
}
